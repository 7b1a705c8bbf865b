// The main window after start-up: its shape, its frames, its place on the screen, dragging and the end button.
#include <QtTest>
#include <memory>

#include "app/feature_menu.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/settings_panel.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/hand_panel.h"
#include "pictures/catalogue.h"
#include "support/drawing.h"
#include "support/started_window.h"

using tk::主視窗;
using tk::testing::hasBlackBorder;
using tk::testing::StartedWindow;

namespace {

const QList<QColor> kBlueRings{QColor(0, 19, 140), QColor(0, 29, 160), QColor(0, 61, 220), QColor(128, 128, 128)};
const QList<QColor> kDarkRings{QColor(38, 38, 38), QColor(38, 38, 38), QColor(38, 38, 38)};

// Every pixel of each ring, outermost first, except those inside `covered` (a control over the frame). Returns
// the first few mismatches as text, empty when all match.
QString ringMismatches(const QImage& image, const QList<QColor>& rings, const QRect& covered = {}) {
  QStringList wrong;
  const int w = image.width();
  const int h = image.height();
  for (int i = 0; i < rings.size(); ++i) {
    const QRect ring(QPoint(i, i), QPoint(w - 1 - i, h - 1 - i));
    QList<QPoint> points;
    for (int x = ring.left(); x <= ring.right(); ++x) points << QPoint(x, ring.top()) << QPoint(x, ring.bottom());
    for (int y = ring.top(); y <= ring.bottom(); ++y) points << QPoint(ring.left(), y) << QPoint(ring.right(), y);
    for (const QPoint& p : points) {
      if (covered.contains(p)) continue;
      const QColor got = image.pixelColor(p);
      if (got != rings[i] && wrong.size() < 5) {
        wrong << QStringLiteral("ring %1 at (%2,%3): %4 instead of %5")
                     .arg(i)
                     .arg(p.x())
                     .arg(p.y())
                     .arg(got.name(), rings[i].name());
      }
    }
  }
  return wrong.join(QStringLiteral("; "));
}

}  // namespace

class AppWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedWindow> started_;

  主視窗* startWindow(QSize screen = {1280, 1024}, QRect availableArea = {}) {
    started_ = std::make_unique<StartedWindow>(screen, availableArea);
    return started_->exposed ? started_->window.get() : nullptr;
  }

  template <typename T = QWidget>
  T* control(const QString& name) {
    return started_->window->findChild<T*>(name);
  }

 private slots:
  void cleanup() { started_.reset(); }

  void windowIsFixedFramelessAndNamed() {
    主視窗* w = startWindow();
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(791, 615));
    QCOMPARE(w->minimumSize(), QSize(791, 615));
    QCOMPARE(w->maximumSize(), QSize(791, 615));
    QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tirn Kelvora"));
    const QImage icon = w->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn =
        tk::pictures::picture(QStringLiteral("主視窗圖示")).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), QSize(32, 32));
    QCOMPARE(icon, drawn);
  }

  void firstViewIsTheMenu() {
    QVERIFY(startWindow());
    const QStringList panels{"功能選項窗", "姓名分析窗", "手相分析窗", "手相解說窗", "指紋解說窗",
                             "性格判斷窗", "理數判斷窗", "三才分析窗", "數理靈動窗", "設定視窗"};
    for (const QString& name : panels) {
      QWidget* panel = control(name);
      QVERIFY2(panel, qPrintable(name));
      QCOMPARE(!panel->isHidden(), name == QStringLiteral("功能選項窗"));
    }
    // The judgment and result panels all stand in the one result rectangle.
    for (const char* name : {"手相解說窗", "指紋解說窗", "性格判斷窗", "理數判斷窗", "三才分析窗", "數理靈動窗"}) {
      QCOMPARE(control(name)->geometry(), QRect(16, 376, 761, 225));
    }
    QCOMPARE(control("手相分析窗")->geometry(), QRect(16, 16, 720, 353));

    auto* end = control<tk::Image>("縮小");
    QVERIFY(!end->isHidden());
    QCOMPARE(end->geometry(), QRect(761, 0, 30, 30));
    QCOMPARE(end->Picture(), QStringLiteral("縮小圖凸"));
    for (const char* store : {"縮小圖凸", "縮小圖凹"}) {
      QVERIFY(control<tk::Image>(store)->isHidden());
      QCOMPARE(control<tk::Image>(store)->Picture(), QString::fromUtf8(store));
    }
    auto* timer = started_->window->findChild<QTimer*>(QStringLiteral("更新查詢"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isActive());
  }

  void windowHasTheBlueFrame() {
    主視窗* w = startWindow();
    QVERIFY(w);
    const QImage image = w->grab().toImage();
    QCOMPARE(image.size(), QSize(791, 615));
    // The end button lies over the top-right corner of the frame.
    const QString wrong = ringMismatches(image, kBlueRings, QRect(761, 0, 30, 30));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // Four rings exactly: the fifth pixel inwards is the window's own colour.
    QCOMPARE(image.pixelColor(4, 307), QColor(150, 98, 0));
    QCOMPARE(image.pixelColor(395, 4), QColor(150, 98, 0));
  }

  void panelsHaveTheDarkFrame_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QSize>("size");
    QTest::newRow("name section") << "姓名分析窗" << QSize(720, 345);
    QTest::newRow("menu") << "功能選項窗" << QSize(720, 545);
    QTest::newRow("hand section") << "手相分析窗" << QSize(720, 353);
    QTest::newRow("hand explanation") << "手相解說窗" << QSize(761, 225);
    QTest::newRow("fingerprint result") << "指紋解說窗" << QSize(761, 225);
  }

  void panelsHaveTheDarkFrame() {
    QFETCH(QString, panel);
    QFETCH(QSize, size);
    QVERIFY(startWindow());
    // Framed while hidden; the frame is there the first time the panel is shown.
    QWidget* p = control(panel);
    p->show();
    p->raise();
    const QImage image = p->grab().toImage();
    QCOMPARE(image.size(), size);
    const QString wrong = ringMismatches(image, kDarkRings);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(image.pixelColor(3, size.height() / 2), QColor(255, 250, 177));
  }

  // Centred on the screen while the window fits the area the desktop leaves to windows; when it does not, its
  // top-left corner stays on that area.
  void windowPlaceOnTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("area");     // left to windows; null for the whole screen
    QTest::addColumn<QPointF>("place");  // the exact place, which the window takes to the nearest pixel
    QTest::newRow("even margins") << QSize(1271, 1015) << QRect() << QPointF(240, 200);
    QTest::newRow("half-pixel margins") << QSize(1280, 1024) << QRect() << QPointF(244.5, 204.5);
    QTest::newRow("fits below a top panel") << QSize(1280, 700) << QRect(0, 60, 1280, 640) << QPointF(244.5, 42.5);
    QTest::newRow("smaller screen") << QSize(591, 415) << QRect() << QPointF(0, 0);
    QTest::newRow("smaller, half pixels") << QSize(640, 480) << QRect() << QPointF(0, 0);
    // 1366 × 768 at a scale of 1.5.
    QTest::newRow("lower screen") << QSize(911, 512) << QRect() << QPointF(60, 0);
    QTest::newRow("lower, below a top panel") << QSize(911, 512) << QRect(0, 27, 911, 485) << QPointF(60, 27);
    QTest::newRow("narrower, beside a left dock") << QSize(700, 1024) << QRect(64, 0, 636, 1024) << QPointF(64, 204.5);
  }

  void windowPlaceOnTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(QRect, area);
    QFETCH(QPointF, place);
    主視窗* w = startWindow(screen, area);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY2(qAbs(w->x() - place.x()) <= 0.5 && qAbs(w->y() - place.y()) <= 0.5,
             qPrintable(QStringLiteral("at (%1,%2)").arg(w->x()).arg(w->y())));
  }

  void leftDragOnTheBackgroundMovesTheWindow() {
    主視窗* w = startWindow();
    QVERIFY(w);
    const QPoint start = w->pos();

    started_->press(QPoint(5, 300));
    QCOMPARE(w->拖曳起點X, 75.0f);
    QCOMPARE(w->拖曳起點Y, 4500.0f);
    started_->move(QPoint(25, 330));
    QCOMPARE(w->pos(), start + QPoint(20, 30));
    // The pointer keeps its place in the window; no limit holds the window on the screen.
    started_->move(QPoint(5 - 2000, 300 - 1500));
    QCOMPARE(w->pos(), start + QPoint(20 - 2000, 30 - 1500));
    started_->release(QPoint(5 - 2000, 300 - 1500));

    // Without a button the window stays.
    const QPoint dropped = w->pos();
    started_->move(QPoint(100, 8));
    QCOMPARE(w->pos(), dropped);
  }

  void otherPressesDoNotDrag_data() {
    QTest::addColumn<QList<int>>("buttons");  // pressed in this order
    QTest::addColumn<QPoint>("at");
    QTest::newRow("right button") << QList<int>{Qt::RightButton} << QPoint(5, 300);
    QTest::newRow("left with right") << QList<int>{Qt::LeftButton, Qt::RightButton} << QPoint(5, 300);
    QTest::newRow("left on the menu") << QList<int>{Qt::LeftButton} << QPoint(22, 300);
  }

  void otherPressesDoNotDrag() {
    QFETCH(QList<int>, buttons);
    QFETCH(QPoint, at);
    主視窗* w = startWindow();
    QVERIFY(w);
    const QPoint start = w->pos();
    for (int b : buttons) started_->press(at, Qt::MouseButton(b));
    started_->move(at + QPoint(40, 25));
    QCOMPARE(w->pos(), start);
    for (int b : buttons) started_->release(at + QPoint(40, 25), Qt::MouseButton(b));
  }

  void endButtonShowsItsPressedLookThenEnds_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
  }

  void endButtonShowsItsPressedLookThenEnds() {
    QFETCH(int, button);
    主視窗* w = startWindow();
    QVERIFY(w);
    auto* end = control<tk::Image>("縮小");
    const QPoint onEnd(775, 15);
    started_->press(onEnd, Qt::MouseButton(button));
    QCOMPARE(end->Picture(), QStringLiteral("縮小圖凹"));
    QCOMPARE(started_->system.application.ends, 0);
    started_->release(onEnd, Qt::MouseButton(button));
    QCOMPARE(end->Picture(), QStringLiteral("縮小圖凸"));
    QCOMPARE(started_->system.application.ends, 1);
    // A press on the end button is not a press on the background.
    QCOMPARE(w->拖曳起點X, 0.0f);
  }

  // The panels stand as the design stacks them, front to back, whether built before the first frame or after it.
  void panelsKeepTheDesignsStacking() {
    主視窗* w = startWindow();
    QVERIFY(w);
    const QStringList designOrder{"設定視窗",   "指紋解說窗", "手相解說窗", "性格判斷窗", "數理靈動窗",
                                  "理數判斷窗", "三才分析窗", "功能選項窗", "姓名分析窗", "手相分析窗"};
    QStringList frontToBack;
    const QObjectList children = w->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
      if (designOrder.contains((*it)->objectName())) frontToBack << (*it)->objectName();
    }
    QCOMPARE(frontToBack, designOrder);
  }

  // A mistyped picture name would show nothing and say nothing: every image of both windows, the help window as
  // the user opens it included, names a picture of the catalogue and takes its size (a stretched one is as large
  // as its picture, so that it shows undistorted; with a border, a pixel larger on every side).
  void everyImageShowsAPictureOfTheCatalogue() {
    主視窗* w = startWindow();
    QVERIFY(w);
    started_->click(w->功能選項窗->說明設定);
    started_->click(w->設定視窗->使用說明);
    QVERIFY(w->說明);
    const QList<tk::Image*> images = w->findChildren<tk::Image*>();
    const QList<tk::Image*> helpImages = w->說明->findChildren<tk::Image*>();
    QVERIFY(images.size() > 40);
    QVERIFY(helpImages.size() >= 4);
    QStringList wrong;
    for (tk::Image* image : images + helpImages) {
      if (image->Picture().isEmpty()) continue;
      const QString shown = image->objectName() + ": " + image->Picture();
      if (!tk::pictures::contains(image->Picture())) {
        wrong << shown;
        continue;
      }
      const QSize size = tk::pictures::size(image->Picture());
      if (image->size() != size && !(image->size() == size + QSize(2, 2) && hasBlackBorder(image))) {
        wrong << shown + QStringLiteral(" %1×%2 in %3×%4")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(image->width())
                             .arg(image->height());
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    // Picture panels that show a drawing of their own, as the hand-reading tabs do.
    for (const tk::PicturePanel* panel : w->findChildren<tk::PicturePanel*>()) {
      if (panel->Picture().isEmpty()) continue;
      QVERIFY2(tk::pictures::contains(panel->Picture()), qPrintable(panel->objectName() + ": " + panel->Picture()));
    }
  }

  void handCloseButtonLeadsBackToTheMenu() {
    主視窗* w = startWindow();
    QVERIFY(w);
    // The hand-reading section as the menu opens it.
    w->功能選項窗->hide();
    w->手相分析窗->show();
    w->手相解說窗->show();
    w->指紋解說窗->show();
    auto* close = control<tk::Image>("關閉功能(1)");
    QVERIFY(close);
    QCOMPARE(close->parentWidget(), w->手相分析窗);
    QCOMPARE(close->geometry(), QRect(688, 12, 21, 21));
    started_->click(QPoint(16 + 698, 16 + 22));
    QVERIFY(w->手相分析窗->isHidden());
    QVERIFY(w->手相解說窗->isHidden());
    QVERIFY(w->指紋解說窗->isHidden());
    QVERIFY(!w->功能選項窗->isHidden());
  }
};

QTEST_MAIN(AppWindowTest)
#include "app_window_test.moc"
