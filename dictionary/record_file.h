#pragma once
// The record file of the user's own characters: "記錄資料/PG5.bat" under the program's folder, code page 950,
// one record per line: three fields between double quotes, separated by commas, ended by CR LF.
#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "dictionary/character_table.h"

namespace tk {

// The system calls that read and save the record file. Each passes straight to the system; a test derives from it
// to count what is read or to make a call fail part-way.
class FileLayer {
 public:
  virtual ~FileLayer() = default;
  virtual int open(const QByteArray& path, int flags, mode_t mode);
  virtual int fstat(int fd, struct stat* info);
  virtual ssize_t read(int fd, void* buffer, size_t size);
  virtual ssize_t pread(int fd, void* buffer, size_t size, off_t offset);
  virtual ssize_t write(int fd, const void* buffer, size_t size);
  virtual int fsync(int fd);
  virtual int ftruncate(int fd, off_t size);
  virtual int close(int fd);
  virtual int mkdir(const QByteArray& path, mode_t mode);
};

// The layer of the real program.
FileLayer& systemFileLayer();

// A file-size limit (the shell's ulimit -f) would end the program by SIGXFSZ in the middle of a save, before the
// save could cut its half line back out. Ignored, the signal leaves the write to fail with EFBIG, and the save is
// cut back and reported like one on a full disk. The program calls this once at start.
void ignoreFileSizeSignal();

QString 記錄資料夾路徑(const QString& 程式資料夾);  // <folder>/記錄資料
QString 自訂記錄檔路徑(const QString& 程式資料夾);  // <folder>/記錄資料/PG5.bat

// Start-up's step for the folder 記錄資料: made when missing, and then the program's folder synced, so that the
// folder's name outlasts a power cut as surely as the records saved into it. Nothing is reported: only a save needs
// the folder, and it reports its own failure.
void createRecordFolder(const QString& 程式資料夾, FileLayer& files = systemFileLayer());

// What the table's user rows were read from, and what this run's saves left in the file. A save compares it with
// the file as it now stands, so that the table it judges by is the one the next start will read. The main window
// keeps one beside 字庫; 讀取自訂記錄 fills it, 寫入自訂記錄 keeps it up to date.
struct RecordFileState {
  enum class Seen {
    NotYet,      // no read has filled it: the next save reads the file as it then stands
    NoFile,      // there was no file
    Read,        // the file below was read, to its end, to the bound or until the table was full
    Unreadable,  // a file was there but could not be read, or a read broke off: the next start may read more
  };
  Seen seen = Seen::NotYet;
  // The file as it was read (Seen::Read), from fstat of the descriptor it was read through.
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  qint64 modifiedNs = 0;

  // Bytes of a failed save that could not be cut back out: a broken line at the end of that file, which the next
  // save cuts out first.
  struct Leftover {
    dev_t device = 0;
    ino_t inode = 0;
    off_t offset = 0;
    off_t length = 0;
  };
  std::optional<Leftover> leftover;
  // A failed save left bytes whose place is no longer known: no further save of the run can be trusted.
  bool untrusted = false;
  // A save of this run made the file, and its name is not yet known to be on the disk.
  bool nameUnsynced = false;
};

// The bytes of one record's line, CR LF included; nothing when a field holds a double quote, CR or LF, or a
// character that code page 950 cannot hold.
std::optional<QByteArray> 自訂記錄行(const CharacterRow& 記錄);

// The longest line that can hold a record; a longer line is skipped as it is read, never held whole.
inline constexpr qsizetype kMaxRecordLineBytes = 64 * 1024;
// How much of the file start-up reads at most, more than 101 lines of the longest length. The saves write the 101
// records that the table keeps in a few kilobytes; a file that goes on past this bound holds something else, and
// start-up reads no further, however large the file.
inline constexpr qint64 kMaxRecordFileBytes = 8 * 1024 * 1024;

// The records of a whole file's bytes, one per line: a line's quoted fields (commas inside quotes kept), missing
// fields empty, extra fields ignored; a last line without CR LF counts; a line longer than kMaxRecordLineBytes is
// none.
std::vector<CharacterRow> 解析自訂記錄(const QByteArray& 檔案內容);

// Appends the records of the file to the table, read line by line, until the table is full or
// kMaxRecordFileBytes are read (a file that ends right there is read to its end, last line included); an
// unreadable file adds nothing and says nothing. Only a regular file is read: a FIFO, a device or a folder in its
// place counts as a file that cannot be opened. The state learns what the rows were read from; what earlier saves
// of the run left in the file it keeps.
void 讀取自訂記錄(CharacterTable& 字庫, RecordFileState& state, const QString& 程式資料夾,
                  FileLayer& files = systemFileLayer());

enum class RecordWriteResult {
  Written,       // on the disk, and the row appended to the table
  RefusedField,  // a field that the line cannot hold; nothing touched
  TableFull,     // the table, as the next start will read it, has no free row; the file left as it was
  Duplicate,     // the character is there already, as the next start will read the table; the file left as it was
  FileFull,      // the line would end past kMaxRecordFileBytes, where start-up stops; the file left as it was
  FileError,     // not saved; the state tells whether a broken line may be left in the file
};

// Saves one record: appends its line to the file, creating it when missing, and its row to the table. First it
// makes sure that the next start will read the line back: a save is refused, the file untouched, when start-up
// could not read the file, when a broken line that an earlier save left cannot be cut out, and when the table, as
// the next start will read it, is full or holds the character; the table is read again from the file when the file
// changed since it was read. A line end goes first when the last line lacks one or the last byte cannot be read.
// Written only when the whole line reached the disk (written and synced, and the folder synced when the save made
// the file); a failed write, sync or close cuts out this save's own bytes, and only them.
RecordWriteResult 寫入自訂記錄(CharacterTable& 字庫, RecordFileState& state, const QString& 程式資料夾,
                               const CharacterRow& 記錄, FileLayer& files = systemFileLayer());

}  // namespace tk
