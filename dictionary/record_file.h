#pragma once
// The record file of the user's own characters: "記錄資料/PG5.bat" under the program's folder, code page 950,
// one record per line: three fields between double quotes, separated by commas, ended by CR LF.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "dictionary/character_table.h"

namespace tk {

QString 記錄資料夾路徑(const QString& 程式資料夾);  // <folder>/記錄資料
QString 自訂記錄檔路徑(const QString& 程式資料夾);  // <folder>/記錄資料/PG5.bat

// The bytes of one record's line, CR LF included; nothing when a field holds a double quote, CR or LF, or a
// character that code page 950 cannot hold.
std::optional<QByteArray> 自訂記錄行(const CharacterRow& 記錄);

// The records of a whole file's bytes, one per line: a line's quoted fields (commas inside quotes kept), missing
// fields empty, extra fields ignored; a last line without CR LF counts.
std::vector<CharacterRow> 解析自訂記錄(const QByteArray& 檔案內容);

// Appends the records of the file to the table (the first that fit); an unreadable file adds nothing and says
// nothing.
void 讀取自訂記錄(CharacterTable& 字庫, const QString& 程式資料夾);

enum class RecordWriteResult { Written, RefusedField, FileError };

// Appends one record's line to the file, creating it when missing. Written only when the whole line reached the
// file; a refused record writes nothing.
RecordWriteResult 寫入自訂記錄(const QString& 程式資料夾, const CharacterRow& 記錄);

}  // namespace tk
