// The record file of the user's own characters: its exact bytes, the save's failures, and how the load reads it,
// including lines that the save never writes.
#include "dictionary/record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/character_table.h"

using namespace Qt::Literals::StringLiterals;

namespace tk {
namespace {

// Code page 950 bytes of the texts used below.
const QByteArray kZhui = "\xAB\x41";  // 隹
const QByteArray kFire = "\xA4\xF5";  // 火
const QByteArray kWood = "\xA4\xEC";  // 木
const QByteArray kOne = "\xA4\x40";   // 一, a built-in character (row 1)

QByteArray quoted(const QByteArray& a, const QByteArray& b, const QByteArray& c) {
  return "\"" + a + "\",\"" + b + "\",\"" + c + "\"\r\n";
}

// n lines "u0", "u1", ... with 5 strokes and 木.
QByteArray numberedRecords(int n) {
  QByteArray bytes;
  for (int i = 0; i < n; ++i) bytes += quoted("u" + QByteArray::number(i), "5", kWood);
  return bytes;
}

CharacterRow row(const QString& a, const QString& b, const QString& c) { return CharacterRow{a, b, c}; }

// A file of size bytes: the record a, 1, 木, a filler line too long to be a record (the reader skips it), its
// CR LF, and the last bytes.
QByteArray fileOfSize(qint64 size, const QByteArray& last = {}) {
  const QByteArray first = quoted("a", "1", kWood);
  return first + QByteArray(size - first.size() - 2 - last.size(), 'x') + "\r\n" + last;
}
const QByteArray kLastWithoutLineEnd = "\"b\",\"2\",\"" + kFire + "\"";

// Somebody else's write: another instance on the same folder, a hand edit.
void appendTo(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::Append));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void expectRow(const CharacterRow& have, const CharacterRow& want) {
  EXPECT_EQ(have.文字, want.文字);
  EXPECT_EQ(have.筆劃數, want.筆劃數);
  EXPECT_EQ(have.五行屬性, want.五行屬性);
}

// The system's files, watched: opens and reads are counted, reads can be handed out in small pieces and can break
// off; a disk can fill part-way through a write, a sync or a close can fail, a sync can be interrupted, a cut-back
// can fail, somebody else can append a line just before the save writes, and reading can be refused as for a
// write-only file (the tests may run as root, whom the file's mode does not stop).
class TestFiles : public FileLayer {
 public:
  qint64 bytesRead = 0;
  size_t readPiece = std::numeric_limits<size_t>::max();  // the most that one read hands out
  qint64 readFailsAfter = -1;                             // reads fail (EIO) once this many bytes are read
  qint64 roomLeft = -1;  // bytes that still fit on the disk; a write beyond them fails (noRoom); -1 for no end
  int noRoom = ENOSPC;   // ENOSPC for a full disk, EFBIG for a file-size limit
  bool fsyncFails = false;
  int syncInterruptions = 0;  // the next syncs that a signal interrupts (EINTR)
  bool truncateFails = false;
  int closeFailures = 0;  // the next closes that close the file but report EIO
  bool readingRefused = false;
  QByteArray othersLine;  // appended by somebody else right before the next write
  int opens = 0;
  int fsyncs = 0;       // of files
  int folderSyncs = 0;  // of folders
  std::vector<QByteArray> foldersOpened;

  int open(const QByteArray& path, int flags, mode_t mode) override {
    ++opens;
    if (flags & O_DIRECTORY) foldersOpened.push_back(path);
    if (readingRefused && (flags & O_ACCMODE) != O_WRONLY && !(flags & O_DIRECTORY)) {
      errno = EACCES;
      return -1;
    }
    return FileLayer::open(path, flags, mode);
  }
  ssize_t write(int fd, const void* buffer, size_t size) override {
    if (!othersLine.isEmpty()) {
      // Through the save's own descriptor, which appends as any other would: the file simply grows.
      const QByteArray line = std::exchange(othersLine, {});
      if (FileLayer::write(fd, line.constData(), line.size()) != line.size()) return -1;
    }
    if (roomLeft == 0) {
      errno = noRoom;
      return -1;
    }
    if (roomLeft > 0) size = std::min(size, static_cast<size_t>(roomLeft));
    const ssize_t written = FileLayer::write(fd, buffer, size);
    if (roomLeft > 0 && written > 0) roomLeft -= written;
    return written;
  }
  int fsync(int fd) override {
    if (syncInterruptions > 0) {
      --syncInterruptions;
      errno = EINTR;
      return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ++folderSyncs;
      return FileLayer::fsync(fd);
    }
    ++fsyncs;
    if (fsyncFails) {
      errno = EIO;
      return -1;
    }
    return FileLayer::fsync(fd);
  }
  int ftruncate(int fd, off_t size) override {
    if (truncateFails) {
      errno = EIO;
      return -1;
    }
    return FileLayer::ftruncate(fd, size);
  }
  int close(int fd) override {
    FileLayer::close(fd);
    if (closeFailures > 0) {
      --closeFailures;
      errno = EIO;
      return -1;
    }
    return 0;
  }

  ssize_t read(int fd, void* buffer, size_t size) override {
    if (readFailsAfter >= 0 && bytesRead >= readFailsAfter) {
      errno = EIO;
      return -1;
    }
    size = std::min(size, readPiece);
    if (readFailsAfter >= 0) size = std::min(size, static_cast<size_t>(readFailsAfter - bytesRead));
    const ssize_t got = FileLayer::read(fd, buffer, size);
    if (got > 0) bytesRead += got;
    return got;
  }
};

class RecordFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir().mkpath(記錄資料夾路徑(folder())));
  }
  QString folder() const { return dir_.path(); }
  QString recordFile() const { return 自訂記錄檔路徑(folder()); }

  void writeFile(const QByteArray& bytes) const {
    QFile file(recordFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  QByteArray fileBytes() const {
    QFile file(recordFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  std::unique_ptr<CharacterTable> load() const {
    auto table = std::make_unique<CharacterTable>();
    // A load that waits (on a FIFO) or never ends (on /dev/zero) ends the test program instead of hanging it.
    alarm(60);
    載入全部字庫(*table, folder());
    alarm(0);
    return table;
  }
  // The user's rows that the file gives through the layer, read into a table as the built-in rows leave it.
  std::vector<CharacterRow> readThrough(FileLayer& files) const {
    auto table = std::make_unique<CharacterTable>();
    table->set字庫總數(CharacterTable::kBuiltInRows);
    RecordFileState state;
    alarm(60);
    讀取自訂記錄(*table, state, folder(), files);
    alarm(0);
    std::vector<CharacterRow> rows;
    for (int r = CharacterTable::kBuiltInRows; r < table->字庫總數(); ++r) rows.push_back(table->row(r));
    return rows;
  }

  // A run as start-up begins it: the user's rows read, through the layer, into a table that holds no built-in
  // rows, and the state of the file they came from.
  void startUp(FileLayer& files = systemFileLayer()) {
    table_ = std::make_unique<CharacterTable>();
    table_->set字庫總數(CharacterTable::kBuiltInRows);
    state_ = RecordFileState{};
    讀取自訂記錄(*table_, state_, folder(), files);
  }
  // A save in the current run; the first save of a test starts one.
  RecordWriteResult save(const CharacterRow& record, FileLayer& files = systemFileLayer()) {
    if (!table_) startUp();
    return 寫入自訂記錄(*table_, state_, folder(), record, files);
  }
  const CharacterTable& table() const { return *table_; }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<CharacterTable> table_;
  RecordFileState state_;
};

// A save into a folder with a run of its own, whose state no read has filled.
RecordWriteResult saveInto(const QString& folder, const CharacterRow& record) {
  CharacterTable table;
  table.set字庫總數(CharacterTable::kBuiltInRows);
  RecordFileState state;
  return 寫入自訂記錄(table, state, folder, record);
}

TEST_F(RecordFolder, PathsLieUnderTheProgramsFolder) {
  EXPECT_EQ(記錄資料夾路徑(folder()), folder() + u"/記錄資料"_s);
  EXPECT_EQ(自訂記錄檔路徑(folder()), folder() + u"/記錄資料/PG5.bat"_s);
}

TEST(RecordLine, HasTheExactBytesOfTheFormat) {
  EXPECT_EQ(自訂記錄行(row(u"隹"_s, u"8"_s, u"火"_s)),
            QByteArray("\x22\xAB\x41\x22\x2C\x22\x38\x22\x2C\x22\xA4\xF5\x22\x0D\x0A", 15));
  EXPECT_EQ(自訂記錄行(row(u"隹"_s, u"8"_s, QString())),
            QByteArray("\x22\xAB\x41\x22\x2C\x22\x38\x22\x2C\x22\x22\x0D\x0A", 13));
  // The compatibility ideographs keep their own codes, apart from their unified look-alikes.
  EXPECT_EQ(自訂記錄行(row(QString(QChar(0xFA0C)), u"3"_s, QString())), quoted("\xC9\x4A", "3", ""));
  EXPECT_EQ(自訂記錄行(row(QString(QChar(0xFA0D)), u"13"_s, QString())), quoted("\xDD\xFC", "13", ""));
  EXPECT_EQ(自訂記錄行(row(QString(QChar(0x55C0)), u"13"_s, QString())), quoted("\xDC\xD1", "13", ""));
}

TEST_F(RecordFolder, RefusedFieldsWriteNothing) {
  const QString noCode = QString::fromUcs4(U"\U0001F600", 1);
  // A tag character is silently dropped by iconv: written, the field would read back as something else.
  const QString tag = QString::fromUcs4(U"\U000E0000", 1);
  const CharacterRow refused[] = {
      row(u"\""_s, u"8"_s, u"火"_s), row(u"隹"_s, u"8\r"_s, u"火"_s),     row(u"隹"_s, u"8"_s, u"火\n"_s),
      row(u"a\"b"_s, u"8"_s, u""_s), row(noCode, u"8"_s, u"火"_s),        row(u"隹"_s, u"8"_s, noCode),
      row(tag, u"8"_s, u"火"_s),     row(u"隹"_s, u"8"_s + tag, u"火"_s),
  };
  for (const CharacterRow& record : refused) {
    EXPECT_EQ(自訂記錄行(record), std::nullopt);
    EXPECT_EQ(save(record), RecordWriteResult::RefusedField);
    EXPECT_FALSE(QFile::exists(recordFile()));
  }
  writeFile(quoted(kZhui, "8", kFire));
  EXPECT_EQ(save(refused[0]), RecordWriteResult::RefusedField);
  EXPECT_EQ(fileBytes(), quoted(kZhui, "8", kFire));
}

TEST_F(RecordFolder, SavesAppendToTheFileAndReadBackExactly) {
  const CharacterRow saved[] = {
      row(u"隹"_s, u"8"_s, u"火"_s),
      row(u"兙"_s, u"8"_s, QString()),  // another character: the save refuses a second 隹
      row(QString(QChar(0xFA0C)), u"3"_s, u"土"_s),
      row(QString(QChar(0x5140)), u"3"_s, u"土"_s),
      row(QString(QChar(0xFA0D)), u"13"_s, u"土"_s),
      row(QString(QChar(0x55C0)), u"13"_s, u"水"_s),
      row(u"a,b"_s, u"0"_s, u"金"_s),
  };
  QByteArray expected;
  TestFiles files;
  for (const CharacterRow& record : saved) {
    ASSERT_EQ(save(record, files), RecordWriteResult::Written);
    expected += *自訂記錄行(record);
    ASSERT_EQ(fileBytes(), expected);
  }
  EXPECT_EQ(files.fsyncs, std::size(saved));  // each save is on the disk before it is reported written
  // The first save made the file: its name is on the disk too. No save read the file again for its own lines.
  EXPECT_EQ(files.folderSyncs, 1);
  EXPECT_EQ(files.foldersOpened, std::vector<QByteArray>{QFile::encodeName(記錄資料夾路徑(folder()))});
  EXPECT_EQ(files.bytesRead, 0);
  const auto table = load();
  ASSERT_EQ(table->字庫總數(), CharacterTable::kBuiltInRows + std::size(saved));
  for (size_t i = 0; i < std::size(saved); ++i) {
    SCOPED_TRACE(i);
    expectRow(table->row(CharacterTable::kBuiltInRows + static_cast<int>(i)), saved[i]);
  }
}

TEST_F(RecordFolder, ASaveStartsItsOwnLine) {
  const QByteArray noLineEnd = "\"a\",\"1\",\"" + kWood + "\"";
  const QByteArray zhui = quoted(kZhui, "8", kFire);
  const struct {
    const char* name;
    QByteArray before;
    bool writeOnly;  // since start-up read it; the last byte cannot be read: a line end goes first unless empty
    QByteArray after;
    int syncInterruptions = 0;
  } cases[] = {
      {"after a last line without line end", noLineEnd, false, noLineEnd + "\r\n" + zhui},
      {"after a last line with its line end", quoted("a", "1", kWood), false, quoted("a", "1", kWood) + zhui},
      {"write-only, after a last line without line end", noLineEnd, true, noLineEnd + "\r\n" + zhui},
      {"write-only, after a last line with its line end", quoted("a", "1", kWood), true,
       quoted("a", "1", kWood) + "\r\n" + zhui},
      {"write-only and empty", "", true, zhui},
      {"the sync interrupted once", quoted("a", "1", kWood), false, quoted("a", "1", kWood) + zhui, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.before);
    startUp();
    TestFiles files;
    files.readingRefused = c.writeOnly;
    files.syncInterruptions = c.syncInterruptions;
    ASSERT_TRUE(
        QFile::setPermissions(recordFile(), c.writeOnly ? QFile::WriteOwner : QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_EQ(save(row(u"隹"_s, u"8"_s, u"火"_s), files), RecordWriteResult::Written);
    ASSERT_TRUE(QFile::setPermissions(recordFile(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(fileBytes(), c.after);
    const auto table = load();
    const int before = c.before.isEmpty() ? 0 : 1;
    ASSERT_EQ(table->字庫總數(), CharacterTable::kBuiltInRows + before + 1);
    if (before) expectRow(table->row(12800), row(u"a"_s, u"1"_s, u"木"_s));
    expectRow(table->row(12800 + before), row(u"隹"_s, u"8"_s, u"火"_s));
  }
}

TEST_F(RecordFolder, AFailedSaveCutsTheFileBackToItsBytesBefore) {
  const QByteArray noLineEnd = "\"a\",\"1\",\"" + kWood + "\"";
  const QByteArray zhui = quoted(kZhui, "8", kFire);
  const QByteArray others = quoted("b", "2", kFire);
  const struct {
    const char* name;
    std::optional<QByteArray> before;  // nothing: no file yet
    void (*fail)(TestFiles&);
    QByteArray othersLine = {};  // somebody else's line, appended right before the save writes
    QByteArray ownLeft = {};     // what stays of the save's own bytes
    RecordWriteResult again = RecordWriteResult::Written;  // the same record saved again in the same run
  } cases[] = {
      {"the disk fills after 6 bytes", quoted("a", "1", kWood), [](TestFiles& f) { f.roomLeft = 6; }},
      {"the disk is full", quoted("a", "1", kWood), [](TestFiles& f) { f.roomLeft = 0; }},
      {"the disk fills after the line end put first", noLineEnd, [](TestFiles& f) { f.roomLeft = 2; }},
      {"a new file, the disk fills after 6 bytes", std::nullopt, [](TestFiles& f) { f.roomLeft = 6; }},
      {"a file-size limit after 6 bytes", quoted("a", "1", kWood),
       [](TestFiles& f) {
         f.roomLeft = 6;
         f.noRoom = EFBIG;
       }},
      {"the sync fails", quoted("a", "1", kWood), [](TestFiles& f) { f.fsyncFails = true; }},
      {"the close fails", noLineEnd, [](TestFiles& f) { f.closeFailures = 1; }},
      // The half line stays; the next save cuts it out before its own line, which then reads back with its
      // strokes rather than behind a row of the same character without them.
      {"the disk fills after 6 bytes and the cut-back fails",
       quoted("a", "1", kWood),
       [](TestFiles& f) {
         f.roomLeft = 6;
         f.truncateFails = true;
       },
       {},
       zhui.left(6)},
      {"somebody else's line comes, then the disk is full", quoted("a", "1", kWood),
       [](TestFiles& f) { f.roomLeft = 0; }, others},
      // The half line now lies where it cannot be told from the other's bytes: no further save is trusted.
      {"somebody else's line comes, then the disk fills after 6 bytes", quoted("a", "1", kWood),
       [](TestFiles& f) { f.roomLeft = 6; }, others, zhui.left(6), RecordWriteResult::FileError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(recordFile());
    if (c.before) writeFile(*c.before);
    startUp();
    TestFiles files;
    c.fail(files);
    files.othersLine = c.othersLine;
    ASSERT_EQ(save(row(u"隹"_s, u"8"_s, u"火"_s), files), RecordWriteResult::FileError);
    const QByteArray left = c.before.value_or(QByteArray()) + c.othersLine + c.ownLeft;
    EXPECT_EQ(fileBytes(), left);
    ASSERT_EQ(save(row(u"隹"_s, u"8"_s, u"火"_s)), c.again);
    if (c.again != RecordWriteResult::Written) {
      EXPECT_EQ(fileBytes(), left);
      continue;
    }
    // Nothing of the failed save stays behind: saved again, the record reads back whole, once, after the lines
    // that were there.
    const auto table = load();
    const int before = static_cast<int>(解析自訂記錄(c.before.value_or(QByteArray()) + c.othersLine).size());
    ASSERT_EQ(table->字庫總數(), CharacterTable::kBuiltInRows + before + 1);
    expectRow(table->row(12800 + before), row(u"隹"_s, u"8"_s, u"火"_s));
    EXPECT_EQ(table->lookup(u"隹"_s), 12800 + before);
  }
}

// The real limit, in a child process: without the signal ignored, the child would end by SIGXFSZ half-way
// through the line.
TEST_F(RecordFolder, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
  writeFile(quoted("a", "1", kWood));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ignoreFileSizeSignal();
    const rlim_t limit = static_cast<rlim_t>(quoted("a", "1", kWood).size() + 6);
    const rlimit fileSize{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(2);
    _exit(save(row(u"隹"_s, u"8"_s, u"火"_s)) == RecordWriteResult::FileError ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fileBytes(), quoted("a", "1", kWood));
}

// Start-up reads the file only up to its bound, so a save whose line would end past it is refused rather than
// reported done and lost at the next start; a refusal of its own, since neither room on the disk nor saving again
// helps.
TEST_F(RecordFolder, ASaveThatWouldEndPastTheReadBoundIsRefused) {
  const QByteArray zhui = quoted(kZhui, "8", kFire);
  const struct {
    const char* name;
    qint64 size;
    bool written;
  } cases[] = {
      {"a file past the bound", kMaxRecordFileBytes + 1000, false},
      {"a file right at the bound", kMaxRecordFileBytes, false},
      {"the line would end a byte past the bound", kMaxRecordFileBytes - zhui.size() + 1, false},
      {"the line ends right at the bound", kMaxRecordFileBytes - zhui.size(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray before = fileOfSize(c.size);
    writeFile(before);
    startUp();
    ASSERT_EQ(save(row(u"隹"_s, u"8"_s, u"火"_s)),
              c.written ? RecordWriteResult::Written : RecordWriteResult::FileFull);
    EXPECT_EQ(fileBytes(), c.written ? before + zhui : before);
    const auto table = load();
    ASSERT_EQ(table->字庫總數(), CharacterTable::kBuiltInRows + (c.written ? 2 : 1));
    if (c.written) expectRow(table->row(12801), row(u"隹"_s, u"8"_s, u"火"_s));
  }
}

// The limit and the duplicate check judge the table that the next start will read: when the file changed since
// the table's rows were read from it, the save reads it again first. A file that start-up could not read is not
// touched, since the next start would not read the record either.
TEST_F(RecordFolder, ASaveJudgesTheFileAsTheNextStartWillReadIt) {
  const QByteArray zhui = quoted(kZhui, "8", kFire);
  const struct {
    const char* name;
    QByteArray atStart;
    void (*since)(const QString& path);  // what somebody else did to the file after start-up; nothing: untouched
    RecordWriteResult result;
    QByteArray after;  // the file after the save
    bool unreadableAtStart = false;
  } cases[] = {
      {"unchanged since start-up", numberedRecords(100), nullptr, RecordWriteResult::Written,
       numberedRecords(100) + zhui},
      {"grown past 101 records since start-up", numberedRecords(100),
       [](const QString& path) { appendTo(path, quoted("v0", "1", "") + quoted("v1", "1", "")); },
       RecordWriteResult::TableFull, numberedRecords(100) + quoted("v0", "1", "") + quoted("v1", "1", "")},
      {"the character saved by somebody else since start-up", quoted("a", "1", kWood),
       [](const QString& path) { appendTo(path, quoted(kZhui, "9", "")); }, RecordWriteResult::Duplicate,
       quoted("a", "1", kWood) + quoted(kZhui, "9", "")},
      {"a full file emptied since start-up", numberedRecords(101),
       [](const QString& path) { ASSERT_TRUE(QFile::resize(path, 0)); }, RecordWriteResult::Written, zhui},
      {"a full file replaced since start-up", numberedRecords(101),
       [](const QString& path) {
         appendTo(path + u".new"_s, quoted("b", "2", ""));
         ASSERT_EQ(::rename(QFile::encodeName(path + u".new"_s).constData(), QFile::encodeName(path).constData()), 0);
       },
       RecordWriteResult::Written, quoted("b", "2", "") + zhui},
      {"a full file removed since start-up", numberedRecords(101),
       [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, RecordWriteResult::Written, zhui},
      {"unreadable at start-up", numberedRecords(3), nullptr, RecordWriteResult::FileError, numberedRecords(3), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.atStart);
    TestFiles atStart;
    atStart.readingRefused = c.unreadableAtStart;
    startUp(atStart);
    if (c.since) c.since(recordFile());
    TestFiles files;
    ASSERT_EQ(save(row(u"隹"_s, u"8"_s, u"火"_s), files), c.result);
    EXPECT_EQ(fileBytes(), c.after);
    if (!c.since) {
      EXPECT_EQ(files.bytesRead, 0);  // nothing read again
    }
    if (c.unreadableAtStart) {
      EXPECT_EQ(files.opens, 0);
      continue;
    }
    // The table is the one that the next start reads.
    const auto next = load();
    ASSERT_EQ(table().字庫總數(), next->字庫總數());
    for (int r = CharacterTable::kBuiltInRows; r < next->字庫總數(); ++r) expectRow(table().row(r), next->row(r));
  }
}

TEST(RecordWrite, AnUnwritablePlaceGivesFileError) {
  const CharacterRow record = row(u"隹"_s, u"8"_s, u"火"_s);
  {
    // The record folder is a plain file, so nothing can be created inside it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(記錄資料夾路徑(dir.path()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(saveInto(dir.path(), record), RecordWriteResult::FileError);
  }
  {
    // The record file's name is taken by a folder.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(自訂記錄檔路徑(dir.path())));
    EXPECT_EQ(saveInto(dir.path(), record), RecordWriteResult::FileError);
  }
  {
    // The folder is missing altogether.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(saveInto(dir.path(), record), RecordWriteResult::FileError);
    EXPECT_FALSE(QFile::exists(自訂記錄檔路徑(dir.path())));
  }
  {
    // A FIFO or a link to a device takes the file's place: neither is waited on, neither is written to, since
    // start-up would read neither.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(記錄資料夾路徑(dir.path())));
    const QString path = 自訂記錄檔路徑(dir.path());
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    alarm(60);
    EXPECT_EQ(saveInto(dir.path(), record), RecordWriteResult::FileError);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, path));
    EXPECT_EQ(saveInto(dir.path(), record), RecordWriteResult::FileError);
    alarm(0);
  }
}

// The folder's new name outlasts a power cut: the program's folder that holds it is synced once, when it is made.
TEST(RecordFolderAtStart, IsMadeWhenMissingAndItsNameSynced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TestFiles files;
  createRecordFolder(dir.path(), files);
  EXPECT_TRUE(QFileInfo(記錄資料夾路徑(dir.path())).isDir());
  EXPECT_EQ(files.folderSyncs, 1);
  EXPECT_EQ(files.foldersOpened, std::vector<QByteArray>{QFile::encodeName(dir.path())});
  createRecordFolder(dir.path(), files);
  EXPECT_EQ(files.folderSyncs, 1);
}

struct ReadCase {
  const char* name;
  enum Kind { NoFile, Bytes, LinkToBytes, FolderInItsPlace, FifoInItsPlace, LinkToDevice } kind;
  QByteArray content;
  int userRows;
  std::vector<std::pair<int, CharacterRow>> rows;  // rows to check, numbered from 12800
};

TEST_F(RecordFolder, LoadReadsOneRecordPerLine) {
  const ReadCase cases[] = {
      {"no file", ReadCase::NoFile, {}, 0, {}},
      {"empty file", ReadCase::Bytes, "", 0, {}},
      {"one record", ReadCase::Bytes, quoted(kZhui, "8", kFire), 1, {{0, row(u"隹"_s, u"8"_s, u"火"_s)}}},
      {"101 records fill the table",
       ReadCase::Bytes,
       numberedRecords(101),
       101,
       {{0, row(u"u0"_s, u"5"_s, u"木"_s)}, {100, row(u"u100"_s, u"5"_s, u"木"_s)}}},
      {"102 records: the first 101",
       ReadCase::Bytes,
       numberedRecords(102),
       101,
       {{0, row(u"u0"_s, u"5"_s, u"木"_s)}, {100, row(u"u100"_s, u"5"_s, u"木"_s)}}},
      {"last line without CR LF",
       ReadCase::Bytes,
       quoted("a", "1", kWood) + "\"b\",\"2\",\"" + kFire + "\"",
       2,
       {{1, row(u"b"_s, u"2"_s, u"火"_s)}}},
      {"empty element", ReadCase::Bytes, quoted(kZhui, "8", ""), 1, {{0, row(u"隹"_s, u"8"_s, QString())}}},
      {"malformed lines do not shift the records after them",
       ReadCase::Bytes,
       "\"a\",\"5\"\r\n\"b\",\"3\",\"" + kWood + "\",\"extra\"\r\n\"c\r\n" + quoted(kZhui, "8", kFire),
       4,
       {{0, row(u"a"_s, u"5"_s, QString())},
        {1, row(u"b"_s, u"3"_s, u"木"_s)},
        {2, row(u"c"_s, QString(), QString())},
        {3, row(u"隹"_s, u"8"_s, u"火"_s)}}},
      {"empty lines are no records",
       ReadCase::Bytes,
       "\r\n\n" + quoted("a", "1", "") + "\r\n\r\n" + quoted("b", "2", ""),
       2,
       {{1, row(u"b"_s, u"2"_s, QString())}}},
      {"a built-in character stays as saved",
       ReadCase::Bytes,
       quoted(kOne, "9", "\xA4\xF4"),
       1,
       {{0, row(u"一"_s, u"9"_s, u"水"_s)}}},
      {"a line over 64 KiB is skipped, the lines around it are read",
       ReadCase::Bytes,
       quoted("a", "1", "") + QByteArray(kMaxRecordLineBytes + 1, 'x') + "\r\n" + quoted("b", "2", ""),
       2,
       {{0, row(u"a"_s, u"1"_s, QString())}, {1, row(u"b"_s, u"2"_s, QString())}}},
      {"a line of 64 KiB is read",
       ReadCase::Bytes,
       QByteArray(kMaxRecordLineBytes, 'x') + "\r\n",
       1,
       {{0, row(QString(kMaxRecordLineBytes, u'x'), QString(), QString())}}},
      {"a long last line without line end is skipped too",
       ReadCase::Bytes,
       quoted("a", "1", "") + QByteArray(3 * kMaxRecordLineBytes, 'x'),
       1,
       {{0, row(u"a"_s, u"1"_s, QString())}}},
      {"a file of exactly the read bound: its last record, without line end, is read",
       ReadCase::Bytes,
       fileOfSize(kMaxRecordFileBytes, kLastWithoutLineEnd),
       2,
       {{1, row(u"b"_s, u"2"_s, u"火"_s)}}},
      {"a file a byte past the bound: the bound cuts its last record, which is dropped",
       ReadCase::Bytes,
       fileOfSize(kMaxRecordFileBytes + 1, kLastWithoutLineEnd),
       1,
       {{0, row(u"a"_s, u"1"_s, u"木"_s)}}},
      {"a link to a record file is read",
       ReadCase::LinkToBytes,
       quoted(kZhui, "8", kFire),
       1,
       {{0, row(u"隹"_s, u"8"_s, u"火"_s)}}},
      {"unreadable file", ReadCase::FolderInItsPlace, {}, 0, {}},
      {"a FIFO in its place is not waited on", ReadCase::FifoInItsPlace, {}, 0, {}},
      {"a link to /dev/zero in its place is not read", ReadCase::LinkToDevice, {}, 0, {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(recordFile());
    QDir(recordFile()).removeRecursively();
    const QString elsewhere = folder() + u"/elsewhere.bat"_s;
    QFile::remove(elsewhere);
    if (c.kind == ReadCase::Bytes) writeFile(c.content);
    if (c.kind == ReadCase::LinkToBytes) {
      QFile file(elsewhere);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(c.content), c.content.size());
      file.close();
      ASSERT_TRUE(QFile::link(elsewhere, recordFile()));
    }
    if (c.kind == ReadCase::FolderInItsPlace) {
      ASSERT_TRUE(QDir().mkpath(recordFile()));
    }
    if (c.kind == ReadCase::FifoInItsPlace) {
      ASSERT_EQ(mkfifo(QFile::encodeName(recordFile()).constData(), 0600), 0);
    }
    if (c.kind == ReadCase::LinkToDevice) {
      ASSERT_TRUE(QFile::link(u"/dev/zero"_s, recordFile()));
    }

    const auto table = load();
    ASSERT_EQ(table->字庫總數(), CharacterTable::kBuiltInRows + c.userRows);
    for (const auto& [offset, want] : c.rows) expectRow(table->row(CharacterTable::kBuiltInRows + offset), want);
    if (c.kind == ReadCase::FifoInItsPlace || c.kind == ReadCase::LinkToDevice) {
      // Not a byte is read from them.
      TestFiles files;
      EXPECT_TRUE(readThrough(files).empty());
      EXPECT_EQ(files.bytesRead, 0);
    }
    // Built-in rows come first: the lookup of a character that is also built in finds the built-in row.
    EXPECT_EQ(table->lookup(u"一"_s), 1);
    EXPECT_EQ(table->lookup(u"1"_s), 12799);
  }
}

TEST_F(RecordFolder, ReadingStopsOnceTheTableIsFullOrTheFileGoesOnTooLong) {
  {
    SCOPED_TRACE("10,000 records: the first 101, and little of the rest read");
    writeFile(numberedRecords(10000));
    TestFiles files;
    const std::vector<CharacterRow> rows = readThrough(files);
    ASSERT_EQ(rows.size(), 101u);
    expectRow(rows.back(), row(u"u100"_s, u"5"_s, u"木"_s));
    EXPECT_LT(files.bytesRead, numberedRecords(101).size() + 64 * 1024);
  }
  {
    SCOPED_TRACE("a record, then a gigabyte without a line end: the record, and no more than the bound read");
    writeFile(quoted("a", "1", ""));
    QFile file(recordFile());
    ASSERT_TRUE(file.resize(qint64{1} << 30));  // a sparse tail of zero bytes
    TestFiles files;
    const std::vector<CharacterRow> rows = readThrough(files);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(files.bytesRead, kMaxRecordFileBytes + 1);  // the bound, and one byte to learn that the file goes on
  }
}

TEST_F(RecordFolder, ReadingInSmallPiecesReadsTheSameRecords) {
  const QByteArray contents[] = {
      "\"a,b\",\"1\",\"c\"\r\n\"d\"\r\"e\"\n\r\n\r\"f\",\"2\"",
      numberedRecords(5) + QByteArray(kMaxRecordLineBytes + 1, 'x') + "\r\n" + QByteArray(kMaxRecordLineBytes, 'y') +
          "\r" + quoted(kZhui, "8", kFire),
  };
  for (const QByteArray& content : contents) {
    writeFile(content);
    const std::vector<CharacterRow> whole = 解析自訂記錄(content);
    for (const size_t piece : {size_t{1}, size_t{2}, size_t{7}}) {
      SCOPED_TRACE(piece);
      TestFiles files;
      files.readPiece = piece;
      const std::vector<CharacterRow> rows = readThrough(files);
      ASSERT_EQ(rows.size(), whole.size());
      for (size_t i = 0; i < rows.size(); ++i) expectRow(rows[i], whole[i]);
    }
  }
}

TEST_F(RecordFolder, AFailedReadKeepsTheWholeLinesBeforeIt) {
  writeFile(quoted("a", "1", "") + quoted("b", "2", "") + quoted("c", "3", ""));
  TestFiles files;
  files.readFailsAfter = quoted("a", "1", "").size() + quoted("b", "2", "").size() + 4;
  const std::vector<CharacterRow> rows = readThrough(files);
  ASSERT_EQ(rows.size(), 2u);
  expectRow(rows[1], row(u"b"_s, u"2"_s, QString()));
}

TEST_F(RecordFolder, AReloadReadsTheRecordsIntoTheSameRows) {
  writeFile(numberedRecords(3));
  auto table = load();
  載入全部字庫(*table, folder());
  ASSERT_EQ(table->字庫總數(), CharacterTable::kBuiltInRows + 3);
  expectRow(table->row(12802), row(u"u2"_s, u"5"_s, u"木"_s));
  EXPECT_TRUE(table->row(12803).文字.isEmpty());
}

TEST(RecordParse, OddLinesReadByTheirOwnRules) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::vector<CharacterRow> records;
  };
  const Case cases[] = {
      {"commas inside quotes are kept", "\"a,b\",\"1\",\"c\"", {row(u"a,b"_s, u"1"_s, u"c"_s)}},
      {"fields without quotes run to the comma, untrimmed", "a, 1 ,\"x\" \r\n", {row(u"a"_s, u" 1 "_s, u"x"_s)}},
      {"a quote inside an unquoted field is text", "a\"b,1", {row(u"a\"b"_s, u"1"_s, QString())}},
      {"text after a closing quote is ignored", "\"a\"junk,\"1\"x,\"2\"", {row(u"a"_s, u"1"_s, u"2"_s)}},
      {"a missing closing quote ends at the line end", "\"a,b\r\n\"c\"", {row(u"a,b"_s, {}, {}), row(u"c"_s, {}, {})}},
      {"a lone CR or LF ends a line too",
       "\"a\"\r\"b\"\n\"c\"",
       {row(u"a"_s, {}, {}), row(u"b"_s, {}, {}), row(u"c"_s, {}, {})}},
      {"an empty field between commas", ",,\"x\"", {row({}, {}, u"x"_s)}},
      {"bytes without a character decode as replacement", "\"\xFF\",\"1\"", {row(QString(QChar(0xFFFD)), u"1"_s, {})}},
      {"only line ends", "\r\n\r\n\n\r", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CharacterRow> got = 解析自訂記錄(c.bytes);
    ASSERT_EQ(got.size(), c.records.size());
    for (size_t i = 0; i < got.size(); ++i) expectRow(got[i], c.records[i]);
  }
}

}  // namespace
}  // namespace tk
