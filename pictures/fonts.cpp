#include "pictures/fonts.h"

#include <QFont>

namespace tk {

void installFontSubstitutions() {
  static const bool installed = [] {
    QFont::insertSubstitution(QStringLiteral("標楷體"), QStringLiteral("AR PL UKai TW"));
    QFont::insertSubstitution(QStringLiteral("新細明體"), QStringLiteral("AR PL UMing TW"));
    return true;
  }();
  (void)installed;
}

}  // namespace tk
