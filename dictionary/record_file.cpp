#include "dictionary/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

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
// short is dropped, as is a line cut by the bound. A file that ends right at the bound is read to its end. False
// when a read failed: the table may then hold fewer records than the next start reads.
bool readRecords(FileLayer& files, int fd, CharacterTable& 字庫) {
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
    if (got < 0) return false;
    if (got == 0) {
      lines.finish(take);
      return true;
    }
    total += got;
    if (!lines.feed(buffer.get(), buffer.get() + got, take)) return true;
  }
  // At the bound, one byte more tells whether the file ends there: then its last line, even without a line end,
  // is whole and counts; otherwise the bound cut it.
  char next = 0;
  ssize_t got = 0;
  do {
    got = files.read(fd, &next, 1);
  } while (got < 0 && errno == EINTR);
  if (got == 0) lines.finish(take);
  return got >= 0;
}

qint64 modifiedNs(const struct stat& info) {
  return qint64{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// The table's user rows are now those of this file as it stands.
void rememberRead(RecordFileState& state, const struct stat& info) {
  state.seen = RecordFileState::Seen::Read;
  state.device = info.st_dev;
  state.inode = info.st_ino;
  state.size = info.st_size;
  state.modifiedNs = modifiedNs(info);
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

// Counts in written what reached the file, also when a write fails part-way.
bool writeAll(FileLayer& files, int fd, const QByteArray& bytes, off_t& written) {
  const char* p = bytes.constData();
  size_t left = static_cast<size_t>(bytes.size());
  written = 0;
  while (left > 0) {
    const ssize_t n = files.write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
    written += n;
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

// The sync after the cut is only a help: the next record's own sync takes the file's new size to the disk with its
// line.
bool truncateTo(FileLayer& files, int fd, off_t size) {
  int result = 0;
  do {
    result = files.ftruncate(fd, size);
  } while (result < 0 && errno == EINTR);
  if (result != 0) return false;
  syncFile(files, fd);
  return true;
}

// A new name lasts a power cut only once the folder that holds it is on the disk.
bool syncFolder(FileLayer& files, const QByteArray& folder) {
  const int fd = files.open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool synced = syncFile(files, fd);
  files.close(fd);
  return synced;
}

// The record file as one save holds it: the descriptor, whether it reads, and what fstat last said of it. A
// missing file is no descriptor. The descriptor is closed when the save ends, unless the save closes it itself to
// learn the close's result.
class SavedFile {
 public:
  explicit SavedFile(FileLayer& files) : files_(files) {}
  ~SavedFile() {
    if (fd_ >= 0) files_.close(fd_);
  }
  SavedFile(const SavedFile&) = delete;
  SavedFile& operator=(const SavedFile&) = delete;

  // For reading too where the file allows it, to read it again and to see its last byte; without blocking, as the
  // reader: a FIFO in the file's place would otherwise wait for a reader for ever. With O_CREAT in extraFlags a
  // missing file is made. True also for a missing file that is not to be made; false when the file cannot be opened
  // or is not a regular file, the only kind that start-up reads.
  bool open(const QByteArray& path, int extraFlags) {
    constexpr int kFlags = O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd_ = files_.open(path, O_RDWR | kFlags | extraFlags, 0666);
    readable_ = fd_ >= 0;
    if (fd_ < 0 && errno == EACCES) fd_ = files_.open(path, O_WRONLY | kFlags | extraFlags, 0666);
    if (fd_ < 0) return errno == ENOENT && (extraFlags & O_CREAT) == 0;
    return refresh() && S_ISREG(info_.st_mode);
  }
  bool refresh() { return files_.fstat(fd_, &info_) == 0; }
  int close() { return files_.close(std::exchange(fd_, -1)); }

  bool there() const { return fd_ >= 0; }
  bool readable() const { return readable_; }
  int fd() const { return fd_; }
  const struct stat& info() const { return info_; }

 private:
  FileLayer& files_;
  int fd_ = -1;
  bool readable_ = false;
  struct stat info_ {};
};

// Cuts out the broken line that a failed save of this run left, before anything is judged or written: left, it
// would read at the next start as a row of its character without strokes, ahead of the same character saved now.
// Only when the file is the same and ends with that line alone; otherwise its place is lost, and the state says
// so. True when no such line is left.
bool mendLeftover(FileLayer& files, SavedFile& file, RecordFileState& state) {
  if (!state.leftover) return true;
  if (!file.there()) {  // it went with the file
    state.leftover.reset();
    return true;
  }
  const RecordFileState::Leftover left = *state.leftover;
  const struct stat& now = file.info();
  if (now.st_dev != left.device || now.st_ino != left.inode || now.st_size != left.offset + left.length) {
    state.leftover.reset();
    state.untrusted = true;
    return false;
  }
  if (!truncateTo(files, file.fd(), left.offset)) return false;
  state.leftover.reset();
  return file.refresh();
}

bool unchangedSinceRead(const RecordFileState& state, const SavedFile& file) {
  if (state.seen == RecordFileState::Seen::NoFile) return !file.there();
  if (state.seen != RecordFileState::Seen::Read || !file.there()) return false;
  const struct stat& now = file.info();
  return now.st_dev == state.device && now.st_ino == state.inode && now.st_size == state.size &&
         modifiedNs(now) == state.modifiedNs;
}

// Reads the user's rows again from the file as it now stands, as start-up does, so that the table's limit and the
// duplicate check judge what the next start will read. False, the table untouched, when the descriptor cannot
// read; false too when a read fails, and the next save reads again.
bool readAgain(FileLayer& files, SavedFile& file, CharacterTable& 字庫, RecordFileState& state) {
  if (file.there() && !file.readable()) return false;
  字庫.set字庫總數(CharacterTable::kBuiltInRows);
  state.seen = RecordFileState::Seen::NotYet;
  if (!file.there()) {
    state.seen = RecordFileState::Seen::NoFile;
    return true;
  }
  if (!readRecords(files, file.fd(), 字庫)) return false;
  rememberRead(state, file.info());
  return true;
}

// Cuts this save's own bytes back out of the file: a half record would read at the next start as a row of its
// character without strokes, ahead of the same character saved again. Only when the file is its size before plus
// these bytes: otherwise somebody else's bytes came too, and a cut would take them as well. When the bytes stay,
// the state remembers where they lie, or that their place is not known.
void cutBackOwnBytes(FileLayer& files, int fd, off_t before, off_t written, RecordFileState& state) {
  if (written == 0) return;
  struct stat now {};
  if (files.fstat(fd, &now) != 0 || now.st_size != before + written) {
    state.untrusted = true;
    return;
  }
  if (!truncateTo(files, fd, before)) {
    state.leftover = RecordFileState::Leftover{now.st_dev, now.st_ino, before, written};
  }
}

// A failed close took the descriptor with it: the save's bytes are cut back through the name, if it still is the
// same file.
void cutBackThroughName(FileLayer& files, const QByteArray& path, const struct stat& saved, off_t before,
                        RecordFileState& state) {
  const int fd = files.open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  struct stat now {};
  if (fd >= 0 && files.fstat(fd, &now) == 0 && now.st_dev == saved.st_dev && now.st_ino == saved.st_ino) {
    cutBackOwnBytes(files, fd, before, saved.st_size - before, state);
  } else {
    state.untrusted = true;
  }
  if (fd >= 0) files.close(fd);
}

// Appends the bytes and brings them to the disk, and with them the folder's entry while the file's name is new;
// then closes the file. On the disk before the save is reported done; until then a failure takes this save's own
// bytes back out.
bool appendDurably(FileLayer& files, SavedFile& file, const QByteArray& path, const QByteArray& folder,
                   const QByteArray& bytes, RecordFileState& state) {
  const off_t before = file.info().st_size;
  off_t written = 0;
  bool done = writeAll(files, file.fd(), bytes, written) && syncFile(files, file.fd());
  if (done && state.nameUnsynced) {
    done = syncFolder(files, folder);
    state.nameUnsynced = !done;
  }
  if (!done || !file.refresh()) {
    cutBackOwnBytes(files, file.fd(), before, written, state);
    return false;
  }
  const struct stat saved = file.info();
  if (file.close() != 0) {
    cutBackThroughName(files, path, saved, before, state);
    return false;
  }
  // The next save need not read the file again for this save's own line.
  rememberRead(state, saved);
  return true;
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

void 讀取自訂記錄(CharacterTable& 字庫, RecordFileState& state, const QString& 程式資料夾, FileLayer& files) {
  state.seen = RecordFileState::Seen::NotYet;
  if (字庫.字庫總數() >= CharacterTable::kRows) return;
  // Without blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
  const int fd =
      files.open(QFile::encodeName(自訂記錄檔路徑(程式資料夾)), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    state.seen = errno == ENOENT ? RecordFileState::Seen::NoFile : RecordFileState::Seen::Unreadable;
    return;
  }
  // Only a regular file is read: a FIFO, a device (/dev/zero through a link never ends) or a folder counts as a file
  // that cannot be opened. The test is made on the open file, so that nothing put in its place after a test by name
  // slips through.
  struct stat info {};
  if (files.fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && readRecords(files, fd, 字庫)) {
    rememberRead(state, info);
  } else {
    state.seen = RecordFileState::Seen::Unreadable;
  }
  files.close(fd);
}

RecordWriteResult 寫入自訂記錄(CharacterTable& 字庫, RecordFileState& state, const QString& 程式資料夾,
                               const CharacterRow& 記錄, FileLayer& files) {
  const std::optional<QByteArray> line = 自訂記錄行(記錄);
  if (!line) return RecordWriteResult::RefusedField;
  // A file that start-up could not read will not be read by the next start either, nor any record saved into it;
  // past a broken line whose place is lost, a record may read back as another.
  if (state.seen == RecordFileState::Seen::Unreadable || state.untrusted) return RecordWriteResult::FileError;

  const QByteArray path = QFile::encodeName(自訂記錄檔路徑(程式資料夾));
  SavedFile file(files);
  if (!file.open(path, 0) || !mendLeftover(files, file, state)) return RecordWriteResult::FileError;
  // Somebody else may have written the file since it was read: another instance on the same folder, a hand edit.
  if (!unchangedSinceRead(state, file) && !readAgain(files, file, 字庫, state)) return RecordWriteResult::FileError;
  if (字庫.字庫總數() >= CharacterTable::kRows) return RecordWriteResult::TableFull;
  if (字庫.lookup(記錄.文字)) return RecordWriteResult::Duplicate;

  if (!file.there()) {
    // Made only now that the record is to be written. Should somebody else have made it meanwhile and begun to
    // fill it, the save fails rather than judge it unread.
    if (!file.open(path, O_CREAT) || file.info().st_size != 0) return RecordWriteResult::FileError;
    state.nameUnsynced = true;
  }
  QByteArray bytes = *line;
  if (needsLineEndFirst(files, file.fd(), file.info().st_size)) bytes.prepend("\r\n");
  // Start-up reads no further than kMaxRecordFileBytes: a line that ends past the bound would be reported saved
  // and never read again. Such a file is left as it is.
  if (file.info().st_size + bytes.size() > kMaxRecordFileBytes) return RecordWriteResult::FileFull;
  const QByteArray folder = QFile::encodeName(記錄資料夾路徑(程式資料夾));
  if (!appendDurably(files, file, path, folder, bytes, state)) return RecordWriteResult::FileError;
  字庫.append(記錄.文字, 記錄.筆劃數, 記錄.五行屬性);
  return RecordWriteResult::Written;
}

}  // namespace tk
