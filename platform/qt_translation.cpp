#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tk {

bool installQtTranslation() {
  // Installed once for the whole application: a second install of the same translator would put it in the list
  // twice and send every widget another LanguageChange.
  static const bool installed = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
      return true;
    delete translator;
    return false;
  }();
  return installed;
}

}  // namespace tk
