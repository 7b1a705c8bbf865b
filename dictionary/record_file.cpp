#include "dictionary/record_file.h"

#include <QDir>
#include <QFile>

#include "platform/codepage950.h"

namespace tk {
namespace {

// How a line of the record file reads. The save writes every line as three quoted fields ended by CR LF; the rules
// below also give a sensible reading of a line that somebody edited by hand, and they keep every fault inside its
// own line, so that one odd line never shifts the records after it:
// - A line ends at CR LF, at LF or at a lone CR. An empty line is no record.
// - A field that begins with a double quote is the text up to the next double quote, commas included. Whatever
//   stands between its closing quote and the next comma is ignored. Without a closing quote the field runs to the
//   end of the line.
// - A field that does not begin with a double quote is its text up to the next comma or the end of the line, as it
//   stands: nothing is trimmed.
// - The first three fields are 文字, 筆劃數 and 五行屬性; a missing field is empty, further fields are ignored.
// The structure is found on the bytes before they are decoded: in code page 950 the second byte of a double-byte
// character lies in 40-7E or A1-FE, so it can never be a double quote, a comma, CR or LF.
constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCr = '\r';
constexpr char kLf = '\n';

CharacterRow recordOfLine(const char* begin, const char* end) {
  QString fields[3];
  int field = 0;
  const char* p = begin;
  while (field < 3) {
    const char* textBegin = p;
    const char* textEnd = nullptr;
    if (p < end && *p == kQuote) {
      textBegin = p + 1;
      textEnd = std::find(textBegin, end, kQuote);
      p = std::find(textEnd, end, kComma);
    } else {
      textEnd = std::find(p, end, kComma);
      p = textEnd;
    }
    fields[field++] = cp950::decode(QByteArray(textBegin, textEnd - textBegin));
    if (p == end) break;
    ++p;  // past the comma
  }
  return CharacterRow{fields[0], fields[1], fields[2]};
}

// Calls take(record) for each record of the bytes, in order, until it returns false.
template <typename Take>
void forEachRecord(const QByteArray& bytes, Take take) {
  const char* p = bytes.constData();
  const char* const end = p + bytes.size();
  while (p < end) {
    const char* lineEnd = p;
    while (lineEnd < end && *lineEnd != kCr && *lineEnd != kLf) ++lineEnd;
    if (lineEnd > p && !take(recordOfLine(p, lineEnd))) return;
    p = lineEnd;
    if (p < end && *p == kCr) ++p;
    if (p < end && *p == kLf) ++p;
  }
}

// Whether the file's last line lacks its line end, as after a hand edit or a write that was cut short.
bool endsInsideLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  char last = kLf;
  if (size <= 0 || !file.seek(size - 1) || file.read(&last, 1) != 1) return false;
  return last != kLf && last != kCr;
}

}  // namespace

QString 記錄資料夾路徑(const QString& 程式資料夾) { return QDir(程式資料夾).filePath(QStringLiteral("記錄資料")); }

QString 自訂記錄檔路徑(const QString& 程式資料夾) {
  return QDir(記錄資料夾路徑(程式資料夾)).filePath(QStringLiteral("PG5.bat"));
}

std::optional<QByteArray> 自訂記錄行(const CharacterRow& 記錄) {
  QByteArray line;
  for (const QString* field : {&記錄.文字, &記錄.筆劃數, &記錄.五行屬性}) {
    // There is no escape: a quote or a line end inside a field would break the line apart when it is read back.
    if (field->contains(QLatin1Char(kQuote)) || field->contains(QLatin1Char(kCr)) ||
        field->contains(QLatin1Char(kLf))) {
      return std::nullopt;
    }
    const std::optional<QByteArray> bytes = cp950::encode(*field);
    // A field that takes no bytes but is not empty would read back as the empty field.
    if (!bytes || (bytes->isEmpty() && !field->isEmpty())) return std::nullopt;
    if (!line.isEmpty()) line += kComma;
    line += kQuote;
    line += *bytes;
    line += kQuote;
  }
  line += "\r\n";
  return line;
}

std::vector<CharacterRow> 解析自訂記錄(const QByteArray& 檔案內容) {
  std::vector<CharacterRow> records;
  forEachRecord(檔案內容, [&records](CharacterRow&& record) {
    records.push_back(std::move(record));
    return true;
  });
  return records;
}

void 讀取自訂記錄(CharacterTable& 字庫, const QString& 程式資料夾) {
  QFile file(自訂記錄檔路徑(程式資料夾));
  if (!file.open(QIODevice::ReadOnly)) return;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    // The read broke off: keep the whole lines read so far, not a record cut short by the failure.
    const qsizetype lastLineEnd = std::max(bytes.lastIndexOf(kLf), bytes.lastIndexOf(kCr));
    bytes.truncate(lastLineEnd + 1);
  }
  file.close();
  forEachRecord(bytes,
                [&字庫](CharacterRow&& record) { return 字庫.append(record.文字, record.筆劃數, record.五行屬性); });
}

RecordWriteResult 寫入自訂記錄(const QString& 程式資料夾, const CharacterRow& 記錄) {
  const std::optional<QByteArray> line = 自訂記錄行(記錄);
  if (!line) return RecordWriteResult::RefusedField;
  const QString path = 自訂記錄檔路徑(程式資料夾);
  QByteArray bytes = *line;
  // Without its own line end the last line would run into this record, and the reader would lose one of the two.
  if (endsInsideLine(path)) bytes.prepend("\r\n");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return RecordWriteResult::FileError;
  if (file.write(bytes) != bytes.size() || !file.flush()) return RecordWriteResult::FileError;
  file.close();
  return file.error() == QFileDevice::NoError ? RecordWriteResult::Written : RecordWriteResult::FileError;
}

}  // namespace tk
