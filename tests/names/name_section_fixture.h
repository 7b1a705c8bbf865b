#pragma once
// A started main window with the name section open, and the ways a user reaches it: pointer events through the
// window (so rings and covers take what lies under them), keys and typed characters into a box.
#include <QAbstractItemView>
#include <QtTest>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "app/settings_panel.h"
#include "names/name_panel.h"
#include "support/started_window.h"

namespace tk::testing {

class NameSection : public StartedWindow {
 public:
  NameSection() : panel(window->姓名分析窗) {}

  // Opens the name section from the menu, as the user does.
  bool open() {
    if (!exposed) return false;
    click(window->功能選項窗->功能選項[0]);
    return panel->isVisible();
  }

  // A point of the name section given in twips within the section.
  QPoint inSection(double x, double y) const { return in(panel, x, y); }

  // Types one character or key text into a box, replacing what it holds as the box's own focus selection does.
  static void type(TextBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, {});
  }

  // Chooses an item from the list of the combo box, as the user does: the list opens and the item is taken.
  static void choose(ComboBox* combo, const QString& item) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(combo->findText(item), 0));
    QTest::keyClick(view, Qt::Key_Return);
  }

  // Chooses a sex and fills the four boxes through their texts, each raising its Change.
  void enterName(const QStringList& boxes, int sex = 0) {
    click(panel->男女選項[sex]);
    for (int i = 0; i < 4; ++i) panel->字[i]->setText(boxes.value(i));
  }

  NamePanel* panel = nullptr;
};

}  // namespace tk::testing
