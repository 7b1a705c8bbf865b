#pragma once
// The character table 字庫 with its row count 字庫總數: 12,901 rows of three text cells. Rows 0 to 12799 are built
// in (the 23 loading blocks), rows 12800 to 12900 take the user's own characters.
#include <QString>
#include <optional>
#include <vector>

namespace tk {

struct CharacterRow {
  QString 文字;      // the character
  QString 筆劃數;    // the stroke count as decimal text
  QString 五行屬性;  // 木, 火, 土, 金, 水 or empty
};

class CharacterTable {
 public:
  static constexpr int kRows = 12901;         // rows 0 .. 12900
  static constexpr int kBuiltInRows = 12800;  // rows 0 .. 12799
  static constexpr int kMarkerRow = 12793;    // its 文字 cell is empty until the table is loaded

  const CharacterRow& row(int r) const { return rows_[static_cast<size_t>(r)]; }
  CharacterRow& row(int r) { return rows_[static_cast<size_t>(r)]; }

  // The number of rows in use, which is also the next free row.
  qint16 字庫總數() const { return count_; }
  void set字庫總數(qint16 count) { count_ = count; }

  // The first row r < 字庫總數 (taken once) whose 文字 equals the text exactly, code unit by code unit.
  std::optional<int> lookup(const QString& text) const;

  // Writes the three texts into row 字庫總數 and counts it; false, writing nothing, when all 12,901 rows are used.
  bool append(const QString& 文字, const QString& 筆劃數, const QString& 五行屬性);

  // The test of 字庫載入檢查: the marker cell holds its character once the blocks have run.
  bool isLoaded() const { return !row(kMarkerRow).文字.isEmpty(); }

 private:
  // On the heap: 12,901 rows of three texts are 0.9 MB, too much for the stack of the window that owns them.
  std::vector<CharacterRow> rows_ = std::vector<CharacterRow>(kRows);
  qint16 count_ = 0;
};

// The 23 loading blocks, in the order 載入全部字庫 runs them. Each copies its constant rows into the table and does
// nothing else; only 載入字庫W sets 字庫總數, to 12800, as its last step.
void 載入字庫A(CharacterTable& 字庫);
void 載入字庫B(CharacterTable& 字庫);
void 載入字庫C(CharacterTable& 字庫);
void 載入字庫D(CharacterTable& 字庫);
void 載入字庫E(CharacterTable& 字庫);
void 載入字庫F(CharacterTable& 字庫);
void 載入字庫G(CharacterTable& 字庫);
void 載入字庫H(CharacterTable& 字庫);
void 載入字庫I(CharacterTable& 字庫);
void 載入字庫J(CharacterTable& 字庫);
void 載入字庫K(CharacterTable& 字庫);
void 載入字庫L(CharacterTable& 字庫);
void 載入字庫M(CharacterTable& 字庫);
void 載入字庫N(CharacterTable& 字庫);
void 載入字庫O(CharacterTable& 字庫);
void 載入字庫P(CharacterTable& 字庫);
void 載入字庫Q(CharacterTable& 字庫);
void 載入字庫R(CharacterTable& 字庫);
void 載入字庫S(CharacterTable& 字庫);
void 載入字庫T(CharacterTable& 字庫);
void 載入字庫U(CharacterTable& 字庫);
void 載入字庫V(CharacterTable& 字庫);
void 載入字庫W(CharacterTable& 字庫);

struct RecordFileState;

// Runs the 23 blocks in order, then reads the record file under the program's folder when it exists; the state
// learns what the user's rows were read from (RecordFileState in record_file.h).
void 載入全部字庫(CharacterTable& 字庫, RecordFileState& state, const QString& 程式資料夾);
// The same for a table whose saves keep no state (the tests and the benchmarks). A save with a state that no read
// filled judges the file as it then stands.
void 載入全部字庫(CharacterTable& 字庫, const QString& 程式資料夾);

}  // namespace tk
