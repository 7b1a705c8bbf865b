// Start-up: what the Load event has done by the time the window first shows, and the single instance of the
// real program.
#include <QtTest>

#include "app/main_window.h"
#include "dictionary/record_file.h"
#include "support/fake_services.h"

using tk::主視窗;
using tk::testing::FakeSystem;

namespace {

// What the program folder and the window hold at the moment the window is first shown.
struct StateAtShow {
  int shows = 0;
  bool strayFilePresent = false;
  bool recordFolderPresent = false;
  bool tableLoaded = false;
  qint16 rowCount = 0;
  bool frameless = false;
  QString caption;
};

class ShowWatcher : public QObject {
 public:
  ShowWatcher(主視窗* window, const tk::Services& services) : window_(window), services_(services) {
    window->installEventFilter(this);
  }
  StateAtShow state;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show && ++state.shows == 1) {
      state.strayFilePresent = QFileInfo::exists(services_.strayFile);
      state.recordFolderPresent = QFileInfo(tk::記錄資料夾路徑(services_.programFolder)).isDir();
      state.tableLoaded = window_->字庫.isLoaded();
      state.rowCount = window_->字庫.字庫總數();
      state.frameless = window_->windowFlags().testFlag(Qt::FramelessWindowHint);
      state.caption = window_->windowTitle();
    }
    return false;
  }

 private:
  主視窗* window_;
  tk::Services services_;
};

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString builtProgram() {
  // <build>/tests/app/<this test> beside <build>/app/tirn-kelvora
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../app/tirn-kelvora"));
}

}  // namespace

class AppStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void loadFinishesItsStepsBeforeTheWindowShows_data() {
    QTest::addColumn<bool>("strayFile");
    QTest::addColumn<bool>("recordFile");
    QTest::addColumn<qint16>("rows");
    QTest::newRow("fresh folder") << false << false << qint16(12800);
    QTest::newRow("stray file and a user's character") << true << true << qint16(12801);
  }

  void loadFinishesItsStepsBeforeTheWindowShows() {
    QFETCH(bool, strayFile);
    QFETCH(bool, recordFile);
    QFETCH(qint16, rows);
    FakeSystem fake;
    const tk::Services services = fake.services();
    const QString recordFolder = tk::記錄資料夾路徑(services.programFolder);
    if (strayFile) QVERIFY(writeFile(services.strayFile, "left over"));
    QByteArray recordBytes;
    if (recordFile) {
      QVERIFY(QDir().mkpath(recordFolder));
      // Saved into a table without the built-in rows: the file then holds a record of 吉, as a hand edit can.
      tk::CharacterTable table;
      table.set字庫總數(tk::CharacterTable::kBuiltInRows);
      tk::RecordFileState state;
      QCOMPARE(tk::寫入自訂記錄(table, state, services.programFolder, {"吉", "6", "木"}),
               tk::RecordWriteResult::Written);
      QFile file(tk::自訂記錄檔路徑(services.programFolder));
      QVERIFY(file.open(QIODevice::ReadOnly));
      recordBytes = file.readAll();
    }

    主視窗 window(services);
    // Making the window touches nothing on disk and shows nothing.
    QCOMPARE(QFileInfo::exists(services.strayFile), strayFile);
    QCOMPARE(QFileInfo::exists(recordFolder), recordFile);
    QVERIFY(!window.isVisible());

    ShowWatcher watcher(&window, services);
    window.Load();
    QVERIFY(window.isVisible());
    QCOMPARE(watcher.state.shows, 1);
    QVERIFY(!watcher.state.strayFilePresent);
    QVERIFY(watcher.state.recordFolderPresent);
    QVERIFY(watcher.state.tableLoaded);
    QCOMPARE(watcher.state.rowCount, rows);
    QVERIFY(watcher.state.frameless);
    QCOMPARE(watcher.state.caption, QStringLiteral("Tirn Kelvora"));

    // The record folder is made, never filled, by start-up; a record file present is only read.
    const QStringList inFolder = QDir(recordFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    if (recordFile) {
      QCOMPARE(inFolder, QStringList{QStringLiteral("PG5.bat")});
      QFile file(tk::自訂記錄檔路徑(services.programFolder));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), recordBytes);
      QCOMPARE(window.字庫.row(12800).文字, QStringLiteral("吉"));
    } else {
      QVERIFY(inFolder.isEmpty());
    }
  }

  void startUpGoesOnWhenItsFileStepsFail() {
    FakeSystem fake;
    const tk::Services services = fake.services();
    // A folder where the stray file would be cannot be removed as a file, and a file named like the record
    // folder keeps the folder from being made.
    QVERIFY(QDir().mkpath(services.strayFile));
    const QString recordFolder = tk::記錄資料夾路徑(services.programFolder);
    QVERIFY(writeFile(recordFolder, "not a folder"));

    主視窗 window(services);
    window.Load();
    QVERIFY(window.isVisible());
    QVERIFY(window.字庫.isLoaded());
    QCOMPARE(window.字庫.字庫總數(), qint16(12800));
    QVERIFY(QFileInfo(services.strayFile).isDir());
    QVERIFY(QFileInfo(recordFolder).isFile());
    QVERIFY(fake.messageBox.messages.isEmpty());
  }

  void aSecondStartTouchesNothing() {
    const QString built = builtProgram();
    QVERIFY2(QFileInfo(built).isExecutable(), qPrintable(QStringLiteral("build tirn-kelvora first: ") + built));

    QTemporaryDir programFolder;
    QTemporaryDir runtimeFolder;  // made with the owner-only rights a runtime folder needs
    const QString program = programFolder.filePath(QStringLiteral("tirn-kelvora"));
    QVERIFY(QFile::copy(built, program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(built)));
    const QString recordFolder = tk::記錄資料夾路徑(programFolder.path());
    const QString lockPath = runtimeFolder.filePath(QStringLiteral("tirn-kelvora.lock"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // The first instance starts and makes its record folder; it is then killed, leaving its lock file behind.
    {
      QProcess first;
      first.setProcessEnvironment(environment);
      first.start(program, {});
      QVERIFY(first.waitForStarted(5000));
      QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recordFolder).isDir(), 10000);
      QCOMPARE(first.state(), QProcess::Running);
      first.kill();
      QVERIFY(first.waitForFinished(5000));
    }
    QVERIFY(QDir(recordFolder).removeRecursively());

    // The killed instance's lock does not block: this test takes it, as a running instance would hold it.
    tk::SingleInstanceLock running(lockPath);
    QVERIFY(running.tryLock());

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(recordFolder));
  }
};

QTEST_MAIN(AppStartupTest)
#include "app_startup_test.moc"
