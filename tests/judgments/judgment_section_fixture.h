#pragma once
// A started main window with the name section and its four judgment panels, and the steps the judgment tests
// share: a name entered so that the cover lifts off the judgment buttons, the captions name entry leaves for the
// judgments to read (the five grids, the sex), and the stacking of the main window's panels.
#include <QtTest>
#include <array>

#include "judgments/numerology_panel.h"
#include "judgments/personality_panel.h"
#include "judgments/spirit_panel.h"
#include "judgments/three_talent_panel.h"
#include "names/name_section_fixture.h"

namespace tk::testing {

// The sex as the hidden options 性別(0) and 性別(1) hold it; None clears both.
enum class Sex { None, Man, Woman };

class JudgmentSection : public NameSection {
 public:
  // Opens the name section from the menu and enters the name (a sex click, then the four boxes): whether the cover
  // has lifted off the four judgment buttons.
  bool openWithName(const QStringList& boxes, int sex = 0) {
    if (!open()) return false;
    enterName(boxes, sex);
    return panel->遮掩二->isHidden();
  }
  // The same, then a click on a judgment button through the window: whether the button's panel shows.
  bool openJudgment(const QStringList& boxes, const QWidget* button, const QWidget* judgmentPanel) {
    if (!openWithName(boxes)) return false;
    click(button);
    return judgmentPanel->isVisible();
  }

  // The grid labels of the name section in the order 天格, 人格, 地格, 總格, 外格.
  std::array<Label*, 5> grids() const { return {panel->天格, panel->人格, panel->地格, panel->總格, panel->外格}; }
  // Gives the five grids the captions, as name entry leaves them; a missing caption is empty.
  void setGrids(const QStringList& captions) {
    const std::array<Label*, 5> labels = grids();
    for (int i = 0; i < 5; ++i) labels[i]->setCaption(captions.value(i));
  }
  // Sets the hidden sex options, 性別(0) first.
  void choose(Sex sex) {
    panel->性別[0]->setValue(sex == Sex::Man);
    panel->性別[1]->setValue(sex == Sex::Woman);
  }

  // A control of the main window by its name.
  template <typename T = QWidget>
  T* find(const char* name) const {
    return window->findChild<T*>(QString::fromUtf8(name));
  }
  // The panel in front of all others of the main window.
  QWidget* front() const {
    const QObjectList children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
      auto* widget = qobject_cast<QWidget*>(*it);
      if (widget && !widget->isWindow()) return widget;
    }
    return nullptr;
  }
  // A panel's place among the main window's children, back to front.
  int stackPlace(const QWidget* widget) const { return window->children().indexOf(const_cast<QWidget*>(widget)); }

  PersonalityPanel* personality = window->性格判斷窗;
  NumerologyPanel* numerology = window->理數判斷窗;
  ThreeTalentPanel* threeTalent = window->三才分析窗;
  SpiritPanel* spirit = window->數理靈動窗;
};

}  // namespace tk::testing

Q_DECLARE_METATYPE(tk::testing::Sex)
