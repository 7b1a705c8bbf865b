/*
 * Gathers the pictures of thirteen sheets into one table, built on the first call of any function
 * here and kept for the rest of the run. Lookups by name go through an index into that table. Only
 * asking for a picture draws it; size, presence and name queries read the entries alone.
 */
#include "pictures/catalogue.h"

#include <QHash>
#include <utility>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

namespace {

struct Catalogue {
  std::vector<PictureEntry> entries;
  // Holds positions in entries, not pointers, so it stays valid while the vector grows.
  QHash<QString, qsizetype> index;
  // One drawing of a picture for each device pixel ratio it was asked at.
  QHash<std::pair<QString, qreal>, QPixmap> drawn;
};

Catalogue& catalogue() {
  static Catalogue all = [] {
    Catalogue c;
    for (PictureSheet (*sheet)() :
         {mainWindowPictures, nameSectionPictures, menuPictures, settingsPictures, helpPictures, threeTalentPictures,
          numerologyPictures, personalityPictures, handSectionPictures, handShapePictures, nailPictures,
          fingerprintPictures, messageBoxPictures}) {
      for (PictureEntry& entry : sheet()) {
        Q_ASSERT_X(!c.index.contains(entry.name), "pictures", "a picture name is listed twice");
        // Must precede the push: the size before it is the new entry's position (0 for the first),
        // and the name is still unmoved.
        c.index.insert(entry.name, static_cast<qsizetype>(c.entries.size()));
        c.entries.push_back(std::move(entry));
      }
    }
    return c;
  }();
  return all;
}

const PictureEntry* find(const QString& name) {
  const Catalogue& c = catalogue();
  const auto at = c.index.constFind(name);
  return at == c.index.constEnd() ? nullptr : &c.entries[static_cast<size_t>(*at)];
}

}  // namespace

QPixmap picture(const QString& name, qreal ratio) {
  Catalogue& c = catalogue();
  const std::pair key{name, ratio};
  if (const auto cached = c.drawn.constFind(key); cached != c.drawn.constEnd()) return *cached;
  const PictureEntry* entry = find(name);
  // Returns before the insert below, so unknown names never fill the cache.
  if (!entry) return {};
  // Lives through the draw call, which is itself passed only the design size.
  const detail::DrawingRatio scope(ratio);
  const QPixmap drawn = QPixmap::fromImage(entry->draw(entry->size));
  c.drawn.insert(key, drawn);
  return drawn;
}

QSize size(const QString& name) {
  const PictureEntry* entry = find(name);
  return entry ? entry->size : QSize();
}

bool contains(const QString& name) { return find(name) != nullptr; }

QStringList names() {
  QStringList all;
  for (const PictureEntry& entry : catalogue().entries) all << entry.name;
  return all;
}

}  // namespace tk::pictures
