#include "hand/fingerprint_reading_panel.h"

#include "app/main_window.h"
#include "hand/tables/fingerprint_combination_table.h"
#include "platform/builders.h"

namespace tk {

namespace {

// From line to line about 1.25 times the character size: a quarter of a character between the lines of a reading,
// which touch at the font's own spacing.
constexpr int kLargePitch = 20;  // 16-pixel characters
constexpr int kSmallPitch = 16;  // 13-pixel characters

}  // namespace

FingerprintReadingPanel::FingerprintReadingPanel(主視窗* window) : ResultPanel(window, QStringLiteral("指紋解說窗")) {
  指紋解說表 = makeImage(this, QStringLiteral("指紋解說表"), -1, {120, 120, 11205, 3165}, QStringLiteral("指紋解說表"));

  // Each label stands in its row of the table, opaque, so that a text never shows through another.
  const LabelLook largeLook{.backColor = palette::kPanelYellow, .linePitch = kLargePitch};
  const LabelLook smallLook{.backColor = palette::kPanelYellow, .linePitch = kSmallPitch};
  const QFont large = designFont(新細明體, 12);
  const QFont small = designFont(新細明體, 9.75);
  詩曰解說 = makeLabel(this, QStringLiteral("詩曰解說"), -1, {1080, 240, 15, 15}, large, {}, largeLook);
  // At that pitch three lines fill the row of 性格, and two those of 婚姻 and 運勢, with as much room above their ink
  // as below it.
  性格解說 = makeLabel(this, QStringLiteral("性格解說"), -1, {1080, 615, 15, 15}, small, {}, smallLook);
  婚姻解說 = makeLabel(this, QStringLiteral("婚姻解說"), -1, {1080, 1395, 15, 15}, small, {}, smallLook);
  運勢解說 = makeLabel(this, QStringLiteral("運勢解說"), -1, {1080, 1935, 15, 15}, small, {}, smallLook);
  健康解說 = makeLabel(this, QStringLiteral("健康解說"), -1, {1080, 2510, 15, 15}, large, {}, largeLook);
  職業解說 = makeLabel(this, QStringLiteral("職業解說"), -1, {1080, 2910, 15, 15}, large, {}, largeLook);
}

void FingerprintReadingPanel::指紋分析解說(const QString& 拇指, const QString& 食指, const QString& 中指,
                                           const QString& 無名指, const QString& 小指) {
  const std::optional<指紋組合解說> 解說 = 指紋組合查詢(指紋組合鍵(拇指, 食指, 中指, 無名指, 小指));
  if (!解說) return;
  詩曰解說->setCaption(解說->詩曰.toString());
  性格解說->setCaption(解說->性格.toString());
  婚姻解說->setCaption(解說->婚姻.toString());
  運勢解說->setCaption(解說->運勢.toString());
  健康解說->setCaption(解說->健康.toString());
  職業解說->setCaption(解說->職業.toString());
}

void FingerprintReadingPanel::clearReading() {
  for (Label* text : {詩曰解說, 性格解說, 婚姻解說, 運勢解說, 健康解說, 職業解說}) text->setCaption(QString());
}

}  // namespace tk
