/*
 * Holds three overlapping explanation controls and switches between them. A tab switch calls
 * hideExplanations and then bringOut, and the hovers that follow write into or show their own
 * control, showing the panel first if it is hidden.
 */
#include "hand/hand_explanation_panel.h"

#include "app/main_window.h"
#include "hand/tables/nail_text.h"
#include "platform/builders.h"

namespace tk {

namespace {

// The ten-line hand details must end inside the red frame: 19 pixels a line, not the Kai face's own spacing.
constexpr int kExplanationPitch = 19;

}  // namespace

HandExplanationPanel::HandExplanationPanel(主視窗* window) : ResultPanel(window, QStringLiteral("手相解說窗")) {
  addInnerFrame(QStringLiteral("手相解說框"));
  addCornerSquares(0);

  const QFont explanationFont = designFont(標楷體, 14.25);
  手相解說 = makeLabel(this, QStringLiteral("手相解說"), -1, {240, 240, 15, 15}, explanationFont,
                       QStringLiteral("【手】"), {.linePitch = kExplanationPitch});

  指甲解說 = makeMultiLineTextBox(this, QStringLiteral("指甲解說"), -1, {240, 360, 10935, 2655},
                                  designFont(新細明體, 12), 指甲解說文字());
  指甲解說->setFrameShape(QFrame::NoFrame);
  QPalette palette = 指甲解說->palette();
  // The local variable shares its name with the namespace, but a name before :: is looked up among
  // namespaces and types, so the constants are still found. The changed copy takes effect at
  // setPalette.
  palette.setColor(QPalette::Base, palette::kPanelYellow);
  palette.setColor(QPalette::Text, palette::kText);
  指甲解說->setPalette(palette);
  指甲解說->hide();

  指紋解說 = makeLabel(this, QStringLiteral("指紋解說"), -1, {240, 240, 15, 15}, explanationFont,
                       QStringLiteral("指紋解說"), {.linePitch = kExplanationPitch});
}

// Leaves the label's own visibility alone, unlike showPattern, and so counts on bringOut having
// shown it.
void HandExplanationPanel::showHandShape(const QString& description) {
  if (isHidden()) show();
  手相解說->setCaption(description);
}

void HandExplanationPanel::clearHandShape() { 手相解說->setCaption(QString()); }

void HandExplanationPanel::showNailText() {
  if (isHidden()) show();
  if (指甲解說->isHidden()) 指甲解說->show();
}

void HandExplanationPanel::showPattern(const QString& explanation) {
  if (isHidden()) show();
  if (指紋解說->isHidden()) 指紋解說->show();
  指紋解說->setCaption(explanation);
}

void HandExplanationPanel::clearPattern() { 指紋解說->setCaption(QString()); }

void HandExplanationPanel::hideExplanations() {
  // The element type is spelled out because the list mixes Label and MultiLineTextBox pointers,
  // from which no common type is deduced.
  for (QWidget* explanation : std::initializer_list<QWidget*>{手相解說, 指甲解說, 指紋解說}) explanation->hide();
}

void HandExplanationPanel::bringOut(QWidget* explanation) {
  explanation->show();
  explanation->raise();
}

}  // namespace tk
