// The user's own characters: the panel's enabling rule, its key filter, the duplicate check, and the save into
// the table and the record file with its failures.
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QFile>
#include <QtTest>

#include "dictionary/record_file.h"
#include "name_section_fixture.h"

using tk::NamePanel;
using tk::testing::NameSection;

namespace {

// The name section with the panel of the user's own characters open.
struct OwnCharacters : NameSection {
  bool openPanel() {
    if (!open()) return false;
    click(panel->新增功能);
    return panel->自訂文字->isVisible();
  }
  QByteArray recordFile() {
    QFile file(tk::自訂記錄檔路徑(system.services().programFolder));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  bool recordFileExists() { return QFile::exists(tk::自訂記錄檔路徑(system.services().programFolder)); }

  // Saves 隹 with 8 strokes, as the user does, when the save cannot succeed: the one message it gives has the
  // title and says the character was not saved.
  void saveRefused(const QString& title) {
    NameSection::choose(panel->新筆劃, QStringLiteral("8畫"));
    NameSection::type(panel->新增字, QStringLiteral("隹"));
    click(panel->新增儲存);
    QCOMPARE(system.messageBox.messages.size(), 1);
    QCOMPARE(system.messageBox.messages[0].title, title);
    QVERIFY(system.messageBox.messages[0].text.contains(QStringLiteral("沒有儲存")));
  }
};

const QString k隹 = QStringLiteral("隹");  // not in the built-in table
const QString k兙 = QStringLiteral("兙");  // not in the built-in table
const QString kOutside = QString::fromUcs4(U"\U00020000", 1);

}  // namespace

class NamesOwnCharactersTest : public QObject {
  Q_OBJECT

 private slots:
  // Two saves, the duplicate check on a saved character, name entry finding it, and the next start reading it.
  void saveRoundTrip() {
    OwnCharacters s;
    QVERIFY(s.openPanel());
    NamePanel* p = s.panel;
    QVERIFY(!s.window->字庫.lookup(k隹) && !s.window->字庫.lookup(k兙));

    NameSection::choose(p->新筆劃, QStringLiteral("8畫"));
    QCOMPARE(p->新筆劃->Tag(), QStringLiteral("8"));
    NameSection::type(p->新增字, k隹);
    s.click(p->新屬性[1]);
    QVERIFY(p->新增儲存->isEnabled());
    s.click(p->新增儲存);

    QCOMPARE(s.window->字庫.字庫總數(), 12801);
    const tk::CharacterRow& row = s.window->字庫.row(12800);
    QCOMPARE(row.文字 + row.筆劃數 + row.五行屬性, QStringLiteral("隹8火"));
    QCOMPARE(s.recordFile(), QByteArray::fromHex("22AB41222C2238222C22A4F5220D0A"));
    QCOMPARE(p->新筆劃->Text(), QStringLiteral("筆劃"));
    QCOMPARE(p->新筆劃->Tag(), QStringLiteral("8"));
    QCOMPARE(p->新增字->Text(), QString());
    for (const tk::OptionButton* option : p->新屬性) QVERIFY(!option->Value());
    QVERIFY(!p->新增儲存->isEnabled());

    // Without an element; the list's largest count.
    NameSection::choose(p->新筆劃, QStringLiteral("31畫"));
    QCOMPARE(p->新筆劃->Tag(), QStringLiteral("31"));
    NameSection::type(p->新增字, k兙);
    s.click(p->新增儲存);
    QCOMPARE(s.recordFile(), QByteArray::fromHex("22AB41222C2238222C22A4F5220D0A"
                                                 "22A259222C223331222C22220D0A"));
    QVERIFY(s.system.messageBox.messages.isEmpty());

    // A saved character is refused like a built-in one.
    NameSection::type(p->新增字, k隹);
    QCOMPARE(s.system.messageBox.messages.size(), 1);
    QCOMPARE(s.system.messageBox.messages[0].title, QStringLiteral("重複提示"));
    QCOMPARE(s.system.messageBox.messages[0].text, QStringLiteral("程式內或記錄檔案內，已經有此 [隹] 字，無法新增"));
    QCOMPARE(p->新增字->Text(), QString());
    QVERIFY(!p->新增儲存->isEnabled());

    s.click(p->男女選項[0]);
    NameSection::type(p->字[1], k隹);
    QCOMPARE(p->筆劃[1]->Caption() + p->五行[1]->Caption() + p->陰陽[1]->Caption(), QStringLiteral("8火陰"));

    tk::主視窗 next(s.system.services());
    next.Load();
    QCOMPARE(next.字庫.字庫總數(), 12802);
    QCOMPARE(next.字庫.lookup(k隹), std::optional<int>(12800));
    QCOMPARE(next.字庫.row(12801).文字 + next.字庫.row(12801).筆劃數 + next.字庫.row(12801).五行屬性,
             QStringLiteral("兙31"));
  }

  void builtInCharacterIsRefused() {
    OwnCharacters s;
    QVERIFY(s.openPanel());
    NameSection::choose(s.panel->新筆劃, QStringLiteral("4畫"));
    NameSection::type(s.panel->新增字, QStringLiteral("王"));
    QCOMPARE(s.system.messageBox.messages.size(), 1);
    QCOMPARE(s.system.messageBox.messages[0].text, QStringLiteral("程式內或記錄檔案內，已經有此 [王] 字，無法新增"));
    QCOMPARE(s.panel->新增字->Text(), QString());
    QVERIFY(!s.panel->新增儲存->isEnabled());
    QVERIFY(!s.recordFileExists());
  }

  void saveEnabling_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("strokes");  // empty: no count chosen
    QTest::addColumn<bool>("enabled");
    QTest::newRow("character, no count") << k隹 << "" << false;
    QTest::newRow("count, no character") << ""
                                         << "8畫" << false;
    QTest::newRow("character, then count") << k隹 << "8畫" << true;
    QTest::newRow("outside code page 950") << kOutside << "8畫" << false;
  }

  void saveEnabling() {
    QFETCH(QString, typed);
    QFETCH(QString, strokes);
    QFETCH(bool, enabled);
    OwnCharacters s;
    QVERIFY(s.openPanel());
    if (!typed.isEmpty()) NameSection::type(s.panel->新增字, typed);
    QVERIFY(!s.panel->新增儲存->isEnabled());
    if (!strokes.isEmpty()) NameSection::choose(s.panel->新筆劃, strokes);
    QCOMPARE(s.panel->新增儲存->isEnabled(), enabled);
    QVERIFY(s.system.messageBox.messages.isEmpty());
  }

  // Whatever the route, only a double-byte character (or "?" for one outside code page 950) reaches the box.
  void keyFilter_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    for (const char* key : {"1", "a", " ", ",", "\""}) QTest::addRow("key %s", key) << "key" << key << "";
    QTest::newRow("key 隹") << "key" << k隹 << k隹;
    QTest::newRow("key outside code page 950") << "key" << kOutside << "?";
    // An input method's full-width forms and symbols would be saved as characters: they are refused.
    for (const char* form : {"，", "。", "「", "１", "Ａ", "\u3000", "ㄅ"}) {
      QTest::addRow("key %s", form) << "key" << QString::fromUtf8(form) << "";
    }
    QTest::newRow("paste") << "paste" << QStringLiteral("a,1 \"，１隹") << k隹;
    QTest::newRow("input method") << "input method" << QStringLiteral("1,「隹」") << k隹;
  }

  void keyFilter() {
    QFETCH(QString, route);
    QFETCH(QString, input);
    QFETCH(QString, after);
    OwnCharacters s;
    QVERIFY(s.openPanel());
    tk::TextBox* box = s.panel->新增字;
    box->setFocus();
    if (route == "key") {
      NameSection::type(box, input);
    } else if (route == "paste") {
      QGuiApplication::clipboard()->setText(input);
      QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(input);
      QApplication::sendEvent(box, &commit);
    }
    QCOMPARE(box->Text(), after);
  }

  void backspaceDeletes() {
    OwnCharacters s;
    QVERIFY(s.openPanel());
    NameSection::type(s.panel->新增字, k隹);
    QTest::keyClick(s.panel->新增字, Qt::Key_Backspace);
    QCOMPARE(s.panel->新增字->Text(), QString());
  }

  // A full table gets a message and neither the row nor the record; the panel keeps what was entered.
  void fullTable() {
    OwnCharacters s;
    QVERIFY(s.openPanel());
    for (int i = 0; i < 101; ++i) QVERIFY(s.window->字庫.append(QString::number(i), "1", ""));
    s.saveRefused(QStringLiteral("字庫已滿"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.window->字庫.字庫總數(), 12901);
    QVERIFY(!s.recordFileExists());
    QCOMPARE(s.panel->新增字->Text(), k隹);
    QVERIFY(s.panel->新增儲存->isEnabled());
  }

  // Another instance on the same folder saved the character after this one started: the save reads the file again
  // and refuses it as the duplicate check does, rather than let the other's record shadow this one at the next
  // start.
  void characterSavedElsewhereSinceStartUp() {
    OwnCharacters s;
    QVERIFY(s.openPanel());
    const QByteArray others = QByteArray::fromHex("22AB41222C2239222C22220D0A");  // 隹, 9 strokes
    QFile file(tk::自訂記錄檔路徑(s.system.services().programFolder));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(others) == others.size());
    file.close();

    NameSection::choose(s.panel->新筆劃, QStringLiteral("8畫"));
    NameSection::type(s.panel->新增字, k隹);
    QVERIFY(s.system.messageBox.messages.isEmpty());
    s.click(s.panel->新增儲存);
    QCOMPARE(s.system.messageBox.messages.size(), 1);
    QCOMPARE(s.system.messageBox.messages[0].title, QStringLiteral("重複提示"));
    QCOMPARE(s.system.messageBox.messages[0].text, QStringLiteral("程式內或記錄檔案內，已經有此 [隹] 字，無法新增"));
    QCOMPARE(s.panel->新增字->Text(), QString());
    QVERIFY(!s.panel->新增儲存->isEnabled());
    QCOMPARE(s.recordFile(), others);
    QCOMPARE(s.window->字庫.lookup(k隹), std::optional<int>(12800));  // the table is the file's again
  }

  // The failures that have messages of their own, each saying first what was not saved: the table full, a file
  // that cannot be written, the file at the size start-up reads, and a broken line that a failed save left, which
  // the next save cuts out first, or whose place is lost, so that no save is made again.
  void saveFailureMessages_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");  // %1: the record file
    QTest::newRow("the table full") << "table full" << QStringLiteral("字庫已滿")
                                    << QStringLiteral(
                                           "自訂文字最多可存 101 個，現已存滿，無法再新增。\r\n「隹」字沒有儲存。");
    QTest::newRow("a file that cannot be written")
        << "not writable" << QStringLiteral("儲存失敗")
        << QStringLiteral(
               "無法寫入記錄檔案 "
               "%1\r\n「隹」字沒有儲存。\r\n請確認「記錄資料」資料夾存在、磁碟可以寫入，然後重新儲存。");
    QTest::newRow("the file at its largest size")
        << "largest size" << QStringLiteral("記錄檔案已滿")
        << QStringLiteral("記錄檔案 %1 已達 8 MB 的大小上限，無法再加入記錄。\r\n「隹」字沒有儲存。");
    QTest::newRow("a broken line left")
        << "broken line left" << QStringLiteral("儲存失敗")
        << QStringLiteral(
               "無法寫入記錄檔案 "
               "%1\r\n「隹」字沒有儲存。\r\n請確認「記錄資料」資料夾存在、磁碟可以寫入，然後重新儲存。\r\n"
               "記錄檔案的最後可能留有一行不完整的記錄，下次儲存時會先把它去除。");
    QTest::newRow("a broken line whose place is lost")
        << "broken line lost" << QStringLiteral("儲存失敗")
        << QStringLiteral(
               "無法寫入記錄檔案 %1\r\n「隹」字沒有儲存。\r\n記錄檔案內可能留有一行不完整的記錄，且已無法確定它的位置。"
               "為免下次啟動時讀錯記錄，本次執行期間不再儲存自訂文字。");
  }

  void saveFailureMessages() {
    QFETCH(QString, failure);
    QFETCH(QString, title);
    QFETCH(QString, text);
    OwnCharacters s;
    QVERIFY(s.openPanel());
    const QString path = tk::自訂記錄檔路徑(s.system.services().programFolder);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray before = QByteArray::fromHex("2261222C2231222C22220D0A");  // a, 1 stroke
    if (failure == "table full") {  // 101 records, which the save reads as the file changed since start-up
      for (int i = 0; i < 100; ++i) before += "\"" + QByteArray::number(i) + "\",\"1\",\"\"\r\n";
    }
    QVERIFY(file.write(before) == before.size());
    if (failure == "largest size") QVERIFY(file.resize(tk::kMaxRecordFileBytes));  // a tail of zero bytes
    file.close();
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    if (failure == "not writable") QVERIFY(QFile::remove(path) && QDir().mkpath(path));  // a folder in its place
    if (failure == "broken line left") {
      // As after a save whose cut-back failed; this save cannot open the file (a folder took its place), so the
      // line is still to be cut out.
      s.window->recordFileState.leftover = tk::RecordFileState::Leftover{info.st_dev, info.st_ino, info.st_size, 6};
      QVERIFY(QFile::remove(path) && QDir().mkpath(path));
    }
    if (failure == "broken line lost") {
      // The file no longer ends with the line that the failed save left.
      s.window->recordFileState.leftover = tk::RecordFileState::Leftover{info.st_dev, info.st_ino, info.st_size, 6};
    }
    const QByteArray bytes = s.recordFile();

    s.saveRefused(title);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.system.messageBox.messages[0].text, text.arg(path));
    QCOMPARE(s.recordFile(), bytes);
    QVERIFY(!s.window->字庫.lookup(k隹));
    QCOMPARE(s.panel->新增字->Text(), k隹);
  }

  // A record that cannot be written gets a message saying nothing was saved, and adds no row.
  void writeFailure() {
    OwnCharacters s;
    QVERIFY(s.openPanel());
    const QString folder = tk::記錄資料夾路徑(s.system.services().programFolder);
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);  // a file where the folder should be: neither the folder nor the record can be made
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    s.saveRefused(QStringLiteral("儲存失敗"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.window->字庫.字庫總數(), 12800);
    QVERIFY(!s.window->字庫.lookup(k隹));
    QCOMPARE(s.panel->新增字->Text(), k隹);
  }
};

QTEST_MAIN(NamesOwnCharactersTest)
#include "names_own_characters_test.moc"
