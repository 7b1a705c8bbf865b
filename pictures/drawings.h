#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The drawing of each picture of the catalogue, at the size the window design gives it.
namespace tk::pictures::detail {

// The main window: its icon, the end button, the close button.
QImage drawWindowIcon();
QImage drawEndButton(bool pressed);
QImage drawCloseButton();

// Words on the panel background, as the image buttons of the name section and the menu show them.
QImage drawWords(int width, int height, const QString& words, const QColor& colour);
// The red ring that marks the chosen button of the name section.
QImage drawSelectionRing();
// The radical table of the user's own characters.
QImage drawRadicalTable();

// The menu's pie chart.
QImage drawPieChart();

// The settings panel: the three looks of the exit button, the open button and the web-page chooser.
enum class DoorLook { Closed, Opening, Pressed };
QImage drawExitDoor(DoorLook look);
QImage drawOpenButton(bool pressed);
QImage drawChooserBackground();
// The overlay of choice 0, 1 or 2: the background's own pixels with the choice's circle left empty.
QImage drawChooserOverlay(int choice);

// The help window: the four name boxes as the user fills them for each name layout (0, 1 or 2).
QImage drawEntryExample(int layout);

}  // namespace tk::pictures::detail
