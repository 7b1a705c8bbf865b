#include "app/web_links.h"

#include <QUrl>

#include "app/main_window.h"

namespace tk {

QString 繁體中文網網址(const QString& site) { return site + QStringLiteral("/5T/5t.htm"); }

QString 問題留言版網址(const QString& site) { return site + QStringLiteral("/txt.htm"); }

void 開啟網頁於瀏覽器(主視窗* window, const QString& address) {
  const Services& s = window->services();
  if (s.browser->open(QUrl(address))) return;
  // The page did not open: say so rather than leave the user waiting for a browser that never comes.
  s.messageBox->critical(
      window, QStringLiteral("無法開啟網頁"),
      QStringLiteral("無法開啟網頁 ") + address + QStringLiteral("\r\n請確認電腦已設定預設的網頁瀏覽器。"));
}

}  // namespace tk
