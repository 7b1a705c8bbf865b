#include "dictionary/character_table.h"

#include <QFileInfo>
#include <algorithm>

#include "dictionary/builtin_runs.h"
#include "dictionary/record_file.h"

namespace tk {
namespace {

// The cell texts point straight at these constants and at the blocks' own character data (QString::fromRawData):
// filling the table then allocates nothing and copies no text, so the whole fill stays well inside start-up.
constexpr char16_t kStrokeTexts[31][3] = {u"0",  u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"10",
                                          u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19", u"20", u"21",
                                          u"22", u"23", u"24", u"25", u"26", u"27", u"28", u"29", u"30"};

constexpr char16_t kElementTexts[5][2] = {u"木", u"火", u"土", u"金", u"水"};

QString strokeText(std::uint8_t strokes) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(kStrokeTexts[strokes]), strokes < 10 ? 1 : 2);
}

QString elementText(Element element) {
  if (element == Element::None) return QString();
  return QString::fromRawData(reinterpret_cast<const QChar*>(kElementTexts[static_cast<int>(element)]), 1);
}

}  // namespace

void writeRuns(CharacterTable& table, std::span<const BuiltInRun> runs) {
  for (const BuiltInRun& run : runs) {
    const QString strokes = strokeText(run.strokes);
    const QString element = elementText(run.element);
    int r = run.firstRow;
    for (const char16_t& unit : run.characters) {
      CharacterRow& row = table.row(r++);
      row.文字 = QString::fromRawData(reinterpret_cast<const QChar*>(&unit), 1);
      row.筆劃數 = strokes;
      row.五行屬性 = element;
    }
  }
}

std::optional<int> CharacterTable::lookup(const QString& text) const {
  // Nobody asks for the empty text; should it come, it must not find the unwritten row 12724.
  const qsizetype size = text.size();
  if (size == 0) return std::nullopt;
  const int bound = std::clamp<int>(count_, 0, kRows);
  const QChar* wanted = text.constData();
  const QChar firstUnit = wanted[0];
  // A plain scan from row 0, so that the first of two equal rows wins and a built-in row comes before a user's row.
  // Comparing the size and the first code unit first keeps the scan of all rows (the worst case, "1" in row 12799)
  // quick.
  for (int r = 0; r < bound; ++r) {
    const QString& cell = rows_[static_cast<size_t>(r)].文字;
    if (cell.size() != size) continue;
    const QChar* have = cell.constData();
    if (have[0] != firstUnit) continue;
    if (std::equal(have + 1, have + size, wanted + 1)) return r;
  }
  return std::nullopt;
}

bool CharacterTable::append(const QString& 文字, const QString& 筆劃數, const QString& 五行屬性) {
  if (count_ < 0 || count_ >= kRows) return false;
  CharacterRow& row = rows_[static_cast<size_t>(count_)];
  row.文字 = 文字;
  row.筆劃數 = 筆劃數;
  row.五行屬性 = 五行屬性;
  ++count_;
  return true;
}

void 載入全部字庫(CharacterTable& 字庫, RecordFileState& state, const QString& 程式資料夾) {
  載入字庫A(字庫);
  載入字庫B(字庫);
  載入字庫C(字庫);
  載入字庫D(字庫);
  載入字庫E(字庫);
  載入字庫F(字庫);
  載入字庫G(字庫);
  載入字庫H(字庫);
  載入字庫I(字庫);
  載入字庫J(字庫);
  載入字庫K(字庫);
  載入字庫L(字庫);
  載入字庫M(字庫);
  載入字庫N(字庫);
  載入字庫O(字庫);
  載入字庫P(字庫);
  載入字庫Q(字庫);
  載入字庫R(字庫);
  載入字庫S(字庫);
  載入字庫T(字庫);
  載入字庫U(字庫);
  載入字庫V(字庫);
  載入字庫W(字庫);
  if (QFileInfo::exists(自訂記錄檔路徑(程式資料夾))) {
    讀取自訂記錄(字庫, state, 程式資料夾);
  } else {
    state.seen = RecordFileState::Seen::NoFile;
  }
}

void 載入全部字庫(CharacterTable& 字庫, const QString& 程式資料夾) {
  RecordFileState unkept;
  載入全部字庫(字庫, unkept, 程式資料夾);
}

}  // namespace tk
