// Qt's own texts in Traditional Chinese: loaded after the first frame, they give the message boxes' button and the
// text boxes' context menu in Chinese and leave the program's own texts as they are. A program of its own: the
// translation, once installed, stays for the whole process.
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "names/name_panel.h"
#include "support/started_window.h"

using tk::主視窗;
using tk::testing::FakeSystem;
using tk::testing::StartedWindow;

namespace {

QString okText() { return QCoreApplication::translate("QPlatformTheme", "OK"); }

// Every text the program puts on the window and its panels: the design's properties of each control, the texts
// of Qt's own widgets and the items of the lists.
QStringList programTexts(const QWidget* window) {
  QStringList texts{window->windowTitle()};
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    for (const char* property : {"Caption", "Text", "Tag", "Picture"}) {
      const QVariant value = w->property(property);
      if (value.isValid()) texts << name + '.' + property + '=' + value.toString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << name + ".text=" + button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(w)) {
      for (int i = 0; i < list->count(); ++i) texts << name + ".item=" + list->itemText(i);
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) texts << name + ".placeholder=" + line->placeholderText();
    if (!w->toolTip().isEmpty()) texts << name + ".toolTip=" + w->toolTip();
  }
  return texts;
}

// Records what the window and its panels show at the moment the translation is installed, before any widget has
// handled the LanguageChange that the install sends, and what Qt's texts were at the window's first paint.
class TranslationWatch : public QObject {
 public:
  explicit TranslationWatch(主視窗* window) : window_(window) {
    window->installEventFilter(this);
    qApp->installEventFilter(this);
  }
  QString okAtFirstPaint;
  QStringList textsAtInstall;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint && okAtFirstPaint.isNull()) okAtFirstPaint = okText();
    if (watched == qApp && event->type() == QEvent::LanguageChange && textsAtInstall.isEmpty())
      textsAtInstall = programTexts(window_);
    return false;
  }

 private:
  主視窗* window_;
};

}  // namespace

class AppTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: no other test of this program has loaded the translation yet.
  void loadedAfterTheFirstFrameAndLeavesTheProgramsTexts() {
    QCOMPARE(okText(), QStringLiteral("OK"));
    tk::setApplicationFont();
    FakeSystem fake;
    主視窗 window(fake.services());
    TranslationWatch watch(&window);
    window.Load();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.姓名分析窗 != nullptr);  // the panels the window builds right after its first frame
    QCOMPARE(watch.okAtFirstPaint, QStringLiteral("OK"));
    QCOMPARE(okText(), QStringLiteral("確定"));

    // Every widget has handled the LanguageChange: none of the program's texts has changed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(watch.textsAtInstall.size() > 100);
    QCOMPARE(programTexts(&window), watch.textsAtInstall);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }

  void messageBoxButtonReadsChinese() {
    StartedWindow s;
    QString button;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      QVERIFY(box->button(QMessageBox::Ok));
      button = box->button(QMessageBox::Ok)->text();
      box->button(QMessageBox::Ok)->click();
    });
    tk::systemMessageBox().critical(s.window.get(), QStringLiteral("查無此字"),
                                    QStringLiteral("非常抱歉 本軟體不支援簡體字 ! 請輸入繁體字"));
    QCOMPARE(button, QStringLiteral("確定"));
  }

  // The right click on a name box, as the user makes it: the menu speaks Chinese, and its paste still types.
  void contextMenuSpeaksChineseAndItsPasteTypes() {
    StartedWindow s;
    QVERIFY(s.exposed);
    tk::NamePanel* names = s.window->姓名分析窗;
    s.click(s.window->功能選項窗->功能選項[0]);
    s.click(names->男女選項[0]);
    tk::TextBox* box = names->字[1];
    QVERIFY(box->isVisible());
    QGuiApplication::clipboard()->setText(QStringLiteral("王"));

    s.click(box, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QCOMPARE(texts, QStringList({"復原(&U)", "重做(&R)", "剪下(&T)", "複製(&C)", "貼上(&P)", "刪除", "全部選擇"}));

    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(box->Text(), QStringLiteral("王"));
  }
};

QTEST_MAIN(AppTranslationTest)
#include "app_translation_test.moc"
