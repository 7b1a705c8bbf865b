#include "dictionary/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>

#include "platform/codepage950.h"

namespace tk {
namespace {

// How a line of the record file reads. The save writes every line as three quoted fields ended by CR LF; the rules
// below also give a sensible reading of a line that somebody edited by hand, and they keep every fault inside its
// own line, so that one odd line never shifts the records after it:
// - A line ends at CR LF, at LF or at a lone CR. An empty line is no record, nor is a line longer than
//   kMaxRecordLineBytes (no save writes one; it is skipped without being held whole).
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

// Cuts bytes that come in pieces into lines and hands on each line that can hold a record. Every CR and every LF
// ends a line: CR LF then leaves an empty line between them, which holds no record, so the lines are those of the
// rules above however the pieces fall. At most kMaxRecordLineBytes of a line are held.
class LineSplitter {
 public:
  // Calls take(begin, end) for each non-empty line that the bytes complete, until it returns false; false then.
  template <typename Take>
  bool feed(const char* p, const char* const end, Take take) {
    while (p < end) {
      const char* const lineEnd = std::find_if(p, end, [](char c) { return c == kCr || c == kLf; });
      if (!overLong_ && pending_.size() + (lineEnd - p) > kMaxRecordLineBytes) {
        overLong_ = true;
        pending_.clear();
      }
      if (lineEnd == end) {
        if (!overLong_) pending_.append(p, lineEnd - p);  // the line goes on in the next piece
        return true;
      }
      if (!overLong_) {
        if (pending_.isEmpty()) {
          if (lineEnd > p && !take(p, lineEnd)) return false;
        } else {
          pending_.append(p, lineEnd - p);
          const bool more = take(pending_.cbegin(), pending_.cend());
          pending_.clear();
          if (!more) return false;
        }
      }
      overLong_ = false;
      p = lineEnd + 1;
    }
    return true;
  }

  // The end of the file ends the last line too: a last record without CR LF counts.
  template <typename Take>
  void finish(Take take) {
    if (!overLong_ && !pending_.isEmpty()) take(pending_.cbegin(), pending_.cend());
    pending_.clear();
  }

 private:
  QByteArray pending_;     // the start of a line that an earlier piece began
  bool overLong_ = false;  // the current line is over the bound: the rest of it is dropped
};

// Appends the records of the open file to the table until the table is full, the file ends, a read fails or
// kMaxRecordFileBytes are read. A failed read ends the reading with the whole lines before it: the line it cut
// short is dropped, as is a line cut by the bound. A file that ends right at the bound is read to its end.
void readRecords(FileLayer& files, int fd, CharacterTable& 字庫) {
  auto take = [&字庫](const char* begin, const char* end) {
    const CharacterRow record = recordOfLine(begin, end);
    return 字庫.append(record.文字, record.筆劃數, record.五行屬性) && 字庫.字庫總數() < CharacterTable::kRows;
  };
  constexpr size_t kPiece = 64 * 1024;
  const auto buffer = std::make_unique<char[]>(kPiece);
  LineSplitter lines;
  qint64 total = 0;
  while (total < kMaxRecordFileBytes) {
    const ssize_t got = files.read(fd, buffer.get(), std::min<size_t>(kPiece, kMaxRecordFileBytes - total));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return;
    if (got == 0) {
      lines.finish(take);
      return;
    }
    total += got;
    if (!lines.feed(buffer.get(), buffer.get() + got, take)) return;
  }
  // At the bound, one byte more tells whether the file ends there: then its last line, even without a line end,
  // is whole and counts; otherwise the bound cut it.
  char next = 0;
  ssize_t got = 0;
  do {
    got = files.read(fd, &next, 1);
  } while (got < 0 && errno == EINTR);
  if (got == 0) lines.finish(take);
}

// Whether the record must begin with a line end: the file's last line lacks its own, as after a hand edit, and
// would run into the record, and the reader would lose one of the two. When the last byte cannot be read (a file
// that is writable only) the line end goes first anyway: an empty line is no record. An empty file needs none.
bool needsLineEndFirst(FileLayer& files, int fd, off_t size) {
  if (size == 0) return false;
  char last = 0;
  ssize_t got = 0;
  do {
    got = files.pread(fd, &last, 1, size - 1);
  } while (got < 0 && errno == EINTR);
  return got != 1 || (last != kCr && last != kLf);
}

bool writeAll(FileLayer& files, int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  size_t left = static_cast<size_t>(bytes.size());
  while (left > 0) {
    const ssize_t written = files.write(fd, p, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    p += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// A signal during the sync says nothing of the disk: it is tried again, as an interrupted write is.
bool syncFile(FileLayer& files, int fd) {
  int result = 0;
  do {
    result = files.fsync(fd);
  } while (result < 0 && errno == EINTR);
  return result == 0;
}

// A new name lasts a power cut only once the folder that holds it is on the disk.
bool syncFolder(FileLayer& files, const QByteArray& folder) {
  const int fd = files.open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool synced = syncFile(files, fd);
  files.close(fd);
  return synced;
}

// Cuts the open file back to its size before the save, so that a failed save leaves none of its bytes behind: a
// half record would be a row without strokes at the next start and would make the character a duplicate.
void cutBack(FileLayer& files, int fd, off_t size) {
  int result = 0;
  do {
    result = files.ftruncate(fd, size);
  } while (result < 0 && errno == EINTR);
  if (result == 0) syncFile(files, fd);
}

}  // namespace

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

int FileLayer::open(const QByteArray& path, int flags, mode_t mode) { return ::open(path.constData(), flags, mode); }
int FileLayer::fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
ssize_t FileLayer::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
ssize_t FileLayer::pread(int fd, void* buffer, size_t size, off_t offset) { return ::pread(fd, buffer, size, offset); }
ssize_t FileLayer::write(int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); }
int FileLayer::fsync(int fd) { return ::fsync(fd); }
int FileLayer::ftruncate(int fd, off_t size) { return ::ftruncate(fd, size); }
int FileLayer::close(int fd) { return ::close(fd); }
int FileLayer::mkdir(const QByteArray& path, mode_t mode) { return ::mkdir(path.constData(), mode); }

FileLayer& systemFileLayer() {
  static FileLayer layer;
  return layer;
}

QString 記錄資料夾路徑(const QString& 程式資料夾) { return QDir(程式資料夾).filePath(QStringLiteral("記錄資料")); }

QString 自訂記錄檔路徑(const QString& 程式資料夾) {
  return QDir(記錄資料夾路徑(程式資料夾)).filePath(QStringLiteral("PG5.bat"));
}

void createRecordFolder(const QString& 程式資料夾, FileLayer& files) {
  if (files.mkdir(QFile::encodeName(記錄資料夾路徑(程式資料夾)), 0777) == 0) {
    syncFolder(files, QFile::encodeName(程式資料夾));
  }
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
  auto take = [&records](const char* begin, const char* end) {
    records.push_back(recordOfLine(begin, end));
    return true;
  };
  LineSplitter lines;
  lines.feed(檔案內容.cbegin(), 檔案內容.cend(), take);
  lines.finish(take);
  return records;
}

void 讀取自訂記錄(CharacterTable& 字庫, const QString& 程式資料夾, FileLayer& files) {
  if (字庫.字庫總數() >= CharacterTable::kRows) return;
  // Without blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
  const int fd =
      files.open(QFile::encodeName(自訂記錄檔路徑(程式資料夾)), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return;
  // Only a regular file is read: a FIFO, a device (/dev/zero through a link never ends) or a folder counts as a file
  // that cannot be opened. The test is made on the open file, so that nothing put in its place after a test by name
  // slips through.
  struct stat info {};
  if (files.fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) readRecords(files, fd, 字庫);
  files.close(fd);
}

RecordWriteResult 寫入自訂記錄(const QString& 程式資料夾, const CharacterRow& 記錄, FileLayer& files) {
  const std::optional<QByteArray> line = 自訂記錄行(記錄);
  if (!line) return RecordWriteResult::RefusedField;
  const QByteArray path = QFile::encodeName(自訂記錄檔路徑(程式資料夾));
  // Without blocking, as the reader: a FIFO in the file's place would otherwise wait for a reader for ever. For
  // reading too where the file allows it, to see its last byte.
  constexpr int kFlags = O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = files.open(path, O_RDWR | kFlags, 0666);
  if (fd < 0 && errno == EACCES) fd = files.open(path, O_WRONLY | kFlags, 0666);
  if (fd < 0) return RecordWriteResult::FileError;
  // Only into a regular file, the only kind that start-up reads.
  struct stat before {};
  if (files.fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) {
    files.close(fd);
    return RecordWriteResult::FileError;
  }

  QByteArray bytes = *line;
  if (needsLineEndFirst(files, fd, before.st_size)) bytes.prepend("\r\n");
  // Start-up reads no further than kMaxRecordFileBytes: a line that ends past the bound would be reported saved
  // and never read again. Such a file is left as it is.
  if (before.st_size + bytes.size() > kMaxRecordFileBytes) {
    files.close(fd);
    return RecordWriteResult::FileFull;
  }
  // On the disk before the save is reported done; until then a failure takes every byte of it back out.
  if (!writeAll(files, fd, bytes) || !syncFile(files, fd)) {
    cutBack(files, fd, before.st_size);
    files.close(fd);
    return RecordWriteResult::FileError;
  }
  if (files.close(fd) == 0) return RecordWriteResult::Written;

  // The close failed and took the descriptor with it: cut back through the name, if it still is the same file.
  fd = files.open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd >= 0) {
    struct stat now {};
    if (files.fstat(fd, &now) == 0 && now.st_dev == before.st_dev && now.st_ino == before.st_ino) {
      cutBack(files, fd, before.st_size);
    }
    files.close(fd);
  }
  return RecordWriteResult::FileError;
}

}  // namespace tk
