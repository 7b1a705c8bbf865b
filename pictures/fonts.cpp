#include "pictures/fonts.h"

#include <QGuiApplication>

namespace tk {

QFont designFont(const QString& face, double points, FontWeight weight) {
  QString family = face;
  if (face == 標楷體) family = QStringLiteral("AR PL UKai TW");
  if (face == 新細明體) family = QStringLiteral("AR PL UMing TW");
  QFont font(family);
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setBold(weight == FontWeight::Bold);
  // Chinese text needs no shaping: the characters stand one after another at their advances.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
  // The AR PL faces' hinting instructions make every glyph three times as dear to load (for its advance as much as
  // for its picture) and change little at these sizes with antialiasing.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void setApplicationFont() { QGuiApplication::setFont(designFont(新細明體, 12)); }

}  // namespace tk
