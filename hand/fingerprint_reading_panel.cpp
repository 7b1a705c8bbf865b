#include "hand/fingerprint_reading_panel.h"

#include "app/main_window.h"
#include "hand/tables/fingerprint_combination_table.h"
#include "platform/builders.h"

namespace tk {

FingerprintReadingPanel::FingerprintReadingPanel(主視窗* window)
    : PicturePanel(window, QStringLiteral("指紋解說窗"), -1, {240, 5640, 11415, 3375}) {
  setBackColor(palette::kPanelYellow);
  hide();

  指紋解說表 = makeImage(this, QStringLiteral("指紋解說表"), -1, {120, 120, 11205, 3165}, QStringLiteral("指紋解說表"));

  // Each label stands in its row of the table, opaque, so that a text never shows through another.
  const LabelLook look{.backColor = palette::kPanelYellow};
  const QFont large = designFont(新細明體, 12);
  const QFont small = designFont(新細明體, 9.75);
  詩曰解說 = makeLabel(this, QStringLiteral("詩曰解說"), -1, {1080, 240, 15, 15}, large, {}, look);
  性格解說 = makeLabel(this, QStringLiteral("性格解說"), -1, {1080, 660, 15, 15}, small, {}, look);
  婚姻解說 = makeLabel(this, QStringLiteral("婚姻解說"), -1, {1080, 1410, 15, 15}, small, {}, look);
  運勢解說 = makeLabel(this, QStringLiteral("運勢解說"), -1, {1080, 1950, 15, 15}, small, {}, look);
  健康解說 = makeLabel(this, QStringLiteral("健康解說"), -1, {1080, 2510, 15, 15}, large, {}, look);
  職業解說 = makeLabel(this, QStringLiteral("職業解說"), -1, {1080, 2910, 15, 15}, large, {}, look);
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

}  // namespace tk
