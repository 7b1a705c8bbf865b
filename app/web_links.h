#pragma once
// Opening the maker's web pages in the system's browser, through the browser service (no shell).
#include <QString>

namespace tk {

class 主視窗;

// The three pages, formed from the site's address (scheme and host, no trailing slash).
QString 繁體中文網網址(const QString& site);  // site + "/5T/5t.htm"
QString 問題留言版網址(const QString& site);  // site + "/txt.htm"
// The home page is the site's address itself.

// Opens the address; when the browser cannot be started, a critical message says so.
void 開啟網頁於瀏覽器(主視窗* window, const QString& address);

}  // namespace tk
