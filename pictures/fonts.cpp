#include "pictures/fonts.h"

#include <QGuiApplication>

namespace tk {

QFont designFont(const QString& face, double points, bool bold) {
  QString family = face;
  if (face == 標楷體) family = QStringLiteral("AR PL UKai TW");
  if (face == 新細明體) family = QStringLiteral("AR PL UMing TW");
  QFont font(family);
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void setApplicationFont() { QGuiApplication::setFont(designFont(新細明體, 12)); }

}  // namespace tk
