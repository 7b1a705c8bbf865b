#include "pictures/catalogue.h"

#include <QHash>
#include <functional>
#include <vector>

#include "pictures/drawings.h"
#include "pictures/fonts.h"
#include "pictures/painting.h"

namespace tk::pictures {

namespace {

using namespace detail;

struct Entry {
  QString name;
  std::function<QImage()> draw;
};

std::function<QImage()> words(int width, int height, const char* text, const QColor& colour) {
  return [=] { return drawWords(width, height, QString::fromUtf8(text), colour); };
}

const std::vector<Entry>& entries() {
  static const std::vector<Entry> table = [] {
    const QColor black(0, 0, 0);
    std::vector<Entry> all{
        {QStringLiteral("主視窗圖示"), drawWindowIcon},
        {QStringLiteral("縮小圖凸"), [] { return drawEndButton(false); }},
        {QStringLiteral("縮小圖凹"), [] { return drawEndButton(true); }},
        {QStringLiteral("男圖暗"), words(58, 22, "男 性", black)},
        {QStringLiteral("男圖亮"), words(58, 22, "男 性", kWordRed)},
        {QStringLiteral("女圖暗"), words(58, 22, "女 性", black)},
        {QStringLiteral("女圖亮"), words(58, 22, "女 性", kWordRed)},
        {QStringLiteral("選一黑"), words(93, 22, "性格判斷", black)},
        {QStringLiteral("選一紅"), words(93, 22, "性格判斷", kWordRed)},
        {QStringLiteral("選二黑"), words(93, 22, "理數吉凶", black)},
        {QStringLiteral("選二紅"), words(93, 22, "理數吉凶", kWordRed)},
        {QStringLiteral("選三黑"), words(93, 22, "三才吉凶", black)},
        {QStringLiteral("選三紅"), words(93, 22, "三才吉凶", kWordRed)},
        {QStringLiteral("選四黑"), words(93, 22, "數理分析", black)},
        {QStringLiteral("選四紅"), words(93, 22, "數理分析", kWordRed)},
        {QStringLiteral("新增圖黑"), words(93, 22, "新增文字", black)},
        {QStringLiteral("新增圖紅"), words(93, 22, "新增文字", kWordRed)},
        {QStringLiteral("說明圖黑"), words(93, 21, "使用說明", black)},
        {QStringLiteral("說明圖紅"), words(93, 21, "使用說明", kWordRed)},
        {QStringLiteral("男女選框"), drawSelectionRing},
        {QStringLiteral("關閉功能"), drawCloseButton},
        {QStringLiteral("自訂文字.Image1"), drawRadicalTable},
        {QStringLiteral("Image11"), drawPieChart},
        {QStringLiteral("小離開(0)"), [] { return drawExitDoor(DoorLook::Closed); }},
        {QStringLiteral("小離開(1)"), [] { return drawExitDoor(DoorLook::Opening); }},
        {QStringLiteral("小離開(2)"), [] { return drawExitDoor(DoorLook::Pressed); }},
        {QStringLiteral("開啟網頁"), [] { return drawOpenButton(false); }},
        {QStringLiteral("Image2(2)"), drawChooserBackground},
    };
    for (int i = 0; i < 3; ++i) {
      all.push_back({QStringLiteral("網頁選擇(%1)").arg(i), [i] { return drawChooserOverlay(i); }});
    }
    for (int i = 0; i < 3; ++i) {
      all.push_back({QStringLiteral("說明視窗.Image1(%1)").arg(i), [i] { return drawEntryExample(i); }});
    }
    return all;
  }();
  return table;
}

const Entry* find(const QString& name) {
  for (const Entry& entry : entries()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

QPixmap picture(const QString& name) {
  static QHash<QString, QPixmap> cache;
  if (const auto cached = cache.constFind(name); cached != cache.constEnd()) return *cached;
  const Entry* entry = find(name);
  if (!entry) return {};
  installFontSubstitutions();
  const QPixmap drawn = QPixmap::fromImage(entry->draw());
  cache.insert(name, drawn);
  return drawn;
}

bool contains(const QString& name) { return find(name) != nullptr; }

QStringList names() {
  QStringList all;
  for (const Entry& entry : entries()) all << entry.name;
  return all;
}

}  // namespace tk::pictures
