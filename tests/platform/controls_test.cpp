// The design's own control kinds: twips, names, where pointer events go, Click, and what panels, images and labels
// paint.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "pictures/catalogue.h"
#include "pictures/fonts.h"
#include "platform/builders.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_panel.h"
#include "platform/shape.h"
#include "platform/twips.h"

using namespace tk;

namespace {

// A window with a child panel holding an image, and a label on the window itself, each with spies on its events.
struct PointerScene {
  // Declared first because the panel and the label take its address as their parent. The children
  // are made with new and are deleted along with the window.
  PicturePanel window{nullptr, QStringLiteral("窗"), -1, {}};
  PicturePanel* panel = new PicturePanel(&window, QStringLiteral("面板"), -1, {});
  Image* image = new Image(panel, QStringLiteral("圖"), 2, {});
  Label* label = new Label(&window, QStringLiteral("字"), -1, {});

  PointerScene() {
    // Places are given in twips, 15 to the pixel, hence the factors: the window is 400 by 300
    // pixels.
    window.setPlace({0, 0, 400 * 15, 300 * 15});
    panel->setPlace({50 * 15, 50 * 15, 100 * 15, 100 * 15});  // window pixels 50..149
    image->setPlace({10 * 15, 10 * 15, 30 * 15, 30 * 15});    // window pixels 60..89
    label->setPlace({200 * 15, 20 * 15, 60 * 15, 20 * 15});
    label->setCaption(QStringLiteral("連結"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }
  // Events sent to the native window reach whichever widget lies at the position, which is what
  // these tests examine. It exists only once the window has been shown.
  QWindow* handle() { return window.windowHandle(); }
};

}  // namespace

// Checks the controls from the outside: the geometry they report, the signals they raise and the
// pixels they paint. Pointer tests show a window, send events to its native handle and count
// signals on the control and on its containers, so that an event that went astray is seen as well
// as one that was lost. Painting tests need no visible window: they grab the widget into an image
// and compare single pixels chosen just inside and just outside an edge.
class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // Twips are divided by 15 and rounded to the nearest pixel: 7 / 15 = 0.47 gives 0, 8 / 15 = 0.53
  // gives 1, and 5930 / 15 = 395.33 gives 395.
  void twipsBecomePixels_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 1;
    QTest::newRow("below half") << 7.0 << 0;
    QTest::newRow("above half") << 8.0 << 1;
    QTest::newRow("design width") << 11865.0 << 791;
    QTest::newRow("not whole") << 5930.0 << 395;
    QTest::newRow("negative") << -15.0 << -1;
  }
  void twipsBecomePixels() {
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(px(twips), pixels);
  }

  void placesReadBackInTwips() {
    // Left, top, width and height are converted one by one: 240 / 15 = 16, 5640 / 15 = 376, 11415
    // / 15 = 761, 3375 / 15 = 225.
    QCOMPARE(pxRect(240, 5640, 11415, 3375), QRect(16, 376, 761, 225));
    QCOMPARE(tk::twips(3), 45.0);

    PicturePanel area(nullptr, QStringLiteral("姓名分析"), -1, {});
    area.setPlace({2640, 150, 5930, 4875});
    QCOMPARE(area.geometry(), QRect(176, 10, 395, 325));
    // The design's figures read back although 5930 twips is no whole number of pixels.
    QCOMPARE(area.Width(), 5930);
    QCOMPARE(area.property("Left").toInt(), 2640);
    // Setting one figure must leave the others as they were given. A width worked out again from
    // the pixels would be 395 × 15 = 5925, not 5930.
    area.setTop(360);
    QCOMPARE(area.Top(), 360);
    QCOMPARE(area.Width(), 5930);
    // Sized another way, it reads its pixels.
    area.resize(100, 20);
    // resize bypasses the twips, so the width now comes from the pixels: 100 × 15 = 1500. The
    // position was not touched and keeps its figure.
    QCOMPARE(area.Width(), 1500);
    QCOMPARE(area.Left(), 2640);
  }

  void namesOfControlsAndArrayElements() {
    QWidget container;
    // The labels are declared after their container, so they are destroyed first and leave it
    // before it deletes its children.
    Label plain(&container, QStringLiteral("天格"), -1, {});
    Label element(&container, QStringLiteral("筆劃"), 3, {});
    QCOMPARE(plain.objectName(), QStringLiteral("天格"));
    // An index of -1 stands for a control outside any array: its name then carries no number.
    QCOMPARE(controlIndex(&plain), -1);
    QCOMPARE(element.objectName(), QStringLiteral("筆劃(3)"));
    QCOMPARE(element.property("Index").toInt(), 3);
    QCOMPARE(controlIndex(&element), 3);
    // A search by name needs the whole element name, with the index in parentheses.
    QCOMPARE(container.findChild<Label*>(QStringLiteral("筆劃(3)")), &element);
  }

  // Clicks in turn on the image, the label, the panel and the window, and checks after each that
  // no container beneath has heard it.
  void clickReachesTheControlOnly() {
    PointerScene s;
    QSignalSpy imageDown(s.image, &Control::MouseDown), imageUp(s.image, &Control::MouseUp),
        imageClick(s.image, &Control::Click);
    QSignalSpy panelDown(s.panel, &Control::MouseDown), panelClick(s.panel, &Control::Click);
    QSignalSpy windowDown(&s.window, &Control::MouseDown), windowClick(&s.window, &Control::Click);
    QSignalSpy labelClick(s.label, &Control::Click);

    // The image starts at window pixel (60, 60), so this is (5, 6) within it, reported in twips as
    // 5 × 15 = 75 and 6 × 15 = 90.
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, QPoint(65, 66));  // image pixel (5, 6)
    QCOMPARE(imageDown.count(), 1);
    // In the arguments of the pointer signals, 0 is the button and 2 and 3 are x and y, relative
    // to the control that raises the signal.
    QCOMPARE(imageDown[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(imageDown[0][2].toDouble(), 75.0);
    QCOMPARE(imageDown[0][3].toDouble(), 90.0);
    QCOMPARE(imageUp.count(), 1);
    QCOMPARE(imageClick.count(), 1);
    // Counts are never negative, so a sum of zero means that each of them is zero.
    QCOMPARE(panelDown.count() + panelClick.count() + windowDown.count() + windowClick.count(), 0);

    // A label swallows its clicks as well, and the bare surface of a container is the container's.
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, QPoint(210, 25));
    QCOMPARE(labelClick.count(), 1);
    QCOMPARE(windowClick.count(), 0);
    // Inside the panel, which covers 50..149, but outside the image, which covers 60..89.
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, QPoint(120, 120));
    QCOMPARE(panelClick.count(), 1);
    QCOMPARE(windowClick.count(), 0);
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, QPoint(300, 250));
    QCOMPARE(windowClick.count(), 1);
    // Still the one click from the start: none of the later clicks went to the image.
    QCOMPARE(imageClick.count(), 1);
  }

  // Moves the pointer over the image, the panel, the label and the window in turn. Each move must
  // raise MouseMove on the control beneath it and on no container.
  void moveGoesToTheControlUnderThePointer() {
    PointerScene s;
    QSignalSpy imageMove(s.image, &Control::MouseMove), panelMove(s.panel, &Control::MouseMove),
        windowMove(&s.window, &Control::MouseMove), labelMove(s.label, &Control::MouseMove);

    QTest::mouseMove(s.handle(), QPoint(70, 70));
    QCOMPARE(imageMove.count(), 1);
    // For a move, argument 0 is the set of buttons held down, empty here.
    QCOMPARE(imageMove[0][0].value<Qt::MouseButtons>(), Qt::NoButton);
    QCOMPARE(panelMove.count() + windowMove.count(), 0);

    QTest::mouseMove(s.handle(), QPoint(130, 130));  // panel's bare surface
    QCOMPARE(panelMove.count(), 1);
    QCOMPARE(windowMove.count(), 0);

    QTest::mouseMove(s.handle(), QPoint(220, 30));
    QCOMPARE(labelMove.count(), 1);
    QCOMPARE(windowMove.count(), 0);

    QTest::mouseMove(s.handle(), QPoint(300, 250));
    QCOMPARE(windowMove.count(), 1);
    // The window's own coordinates in twips: 300 × 15 = 4500 and 250 × 15 = 3750.
    QCOMPARE(windowMove[0][2].toDouble(), 4500.0);
    QCOMPARE(windowMove[0][3].toDouble(), 3750.0);

    // A move with the button held carries the button.
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, QPoint(70, 70));
    QTest::mouseMove(s.handle(), QPoint(72, 72));
    QCOMPARE(imageMove.last()[0].value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::LeftButton));
    // Ends the press, so that no button is left down for the tests that follow.
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(72, 72));
  }

  // Whatever the kind, a press, a move, a release or a double click over a control never reaches its container, and
  // over a shape or a line the container takes them itself.
  void pointerEventsStopAtEveryKindOfControl_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"PicturePanel", "Image", "Image without picture", "Label", "TextBox", "MultiLineTextBox",
                             "OptionButton", "ComboBox", "CommandButton", "Shape", "Line"}) {
      QTest::newRow(kind) << QString::fromUtf8(kind);
    }
  }
  // Each row builds one kind of control in a fresh window, where the kind also serves as the
  // control's name. The same gestures are sent to all, and only the window's signals are counted.
  void pointerEventsStopAtEveryKindOfControl() {
    QFETCH(QString, kind);
    PicturePanel window(nullptr, QStringLiteral("窗"), -1, {0, 0, 300 * 15, 200 * 15});
    // Covers window pixels 20..139 across and 20..79 down, so the point (80, 50) used below is its
    // middle.
    const Place place{20 * 15, 20 * 15, 120 * 15, 60 * 15};
    const QFont font = designFont(新細明體, 12);
    bool reaches = false;
    if (kind == "PicturePanel") makePanel(&window, kind, -1, place, Qt::white);
    if (kind == "Image")
      makeImage(&window, kind, -1, place, QStringLiteral("說明視窗.Image1(0)"), PictureSize::Stretched);
    // An empty picture name leaves nothing to paint, yet the image must still keep the pointer
    // events from the window.
    if (kind == "Image without picture") makeImage(&window, kind, -1, place, QString());
    if (kind == "Label") makeLabel(&window, kind, -1, place, font, QStringLiteral("連結"), {.autoSize = false});
    if (kind == "TextBox") makeTextBox(&window, kind, -1, place, font, 1);
    if (kind == "MultiLineTextBox") makeMultiLineTextBox(&window, kind, -1, place, font, QStringLiteral("甲\r\n乙"));
    if (kind == "OptionButton") makeOptionButton(&window, kind, -1, place, font, QStringLiteral("木"));
    if (kind == "ComboBox") makeComboBox(&window, kind, -1, place, font)->addItem(QStringLiteral("1畫"));
    if (kind == "CommandButton") makeCommandButton(&window, kind, -1, place, font, QStringLiteral("新增儲存"));
    if (kind == "Shape") {
      // The pointer is not kept: the window, as the parent, owns the shape.
      new Shape(&window, kind, -1, place, {.borderWidth = 3, .fillColor = Qt::red});
      reaches = true;
    }
    if (kind == "Line") {
      // The figures are two end points, not a place with a size: a level line from (20, 50) to
      // (140, 50) in pixels, which passes right under the test point.
      new Line(&window, kind, -1, 20 * 15, 50 * 15, 140 * 15, 50 * 15, 3, Qt::red);
      reaches = true;
    }
    // The spies are on the window only, as the question is what gets through the control, not what
    // the control itself raises.
    QSignalSpy down(&window, &Control::MouseDown), move(&window, &Control::MouseMove), up(&window, &Control::MouseUp),
        click(&window, &Control::Click);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWindow* handle = window.windowHandle();
    const QPoint over(80, 50);
    QTest::mouseMove(handle, over);
    QTest::mousePress(handle, Qt::LeftButton, {}, over);
    // Moved by two pixels with the button down, so that a drag over the control is covered as well
    // as a plain move.
    QTest::mouseMove(handle, over + QPoint(2, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, over + QPoint(2, 0));
    QTest::mouseDClick(handle, Qt::RightButton, {}, over);
    QApplication::processEvents();
    // A combo box or a button may open its popup; it must be gone before the next row.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    const qsizetype total = down.count() + move.count() + up.count() + click.count();
    if (reaches) {
      // Each signal is tested by itself, since a sum above zero would hide one that is missing.
      QVERIFY(down.count() > 0 && move.count() > 0 && up.count() > 0 && click.count() > 0);
    } else {
      QCOMPARE(total, 0);
    }
  }

  // The counts run on through the whole test, so each expected number includes the events of the
  // earlier steps.
  void clickNeedsLeftPressAndReleaseOverTheSameControl() {
    PointerScene s;
    QSignalSpy down(s.image, &Control::MouseDown), up(s.image, &Control::MouseUp), click(s.image, &Control::Click);
    QSignalSpy windowClick(&s.window, &Control::Click), windowUp(&s.window, &Control::MouseUp);

    // Released off the control: MouseUp (to the pressed control), no Click anywhere.
    QTest::mousePress(s.handle(), Qt::LeftButton, {}, QPoint(70, 70));
    QTest::mouseMove(s.handle(), QPoint(300, 250));
    QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, QPoint(300, 250));
    // The image was pressed, so it gets the release although the pointer is then over the window,
    // and the window hears nothing of it.
    QCOMPARE(up.count(), 1);
    QCOMPARE(click.count(), 0);
    QCOMPARE(windowClick.count() + windowUp.count(), 0);

    // The right button gives MouseDown and MouseUp, never Click.
    QTest::mouseClick(s.handle(), Qt::RightButton, {}, QPoint(70, 70));
    // One from the left press above and one from the right press.
    QCOMPARE(down.count(), 2);
    QCOMPARE(down.last()[0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(up.last()[0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(click.count(), 0);

    // A double click is one click: its second press and release raise nothing.
    QTest::mouseDClick(s.handle(), Qt::LeftButton, {}, QPoint(70, 70));
    // One more of each than before: of the two presses and two releases in a double click, only
    // the first pair is raised.
    QCOMPARE(down.count(), 3);
    QCOMPARE(up.count(), 3);
    QCOMPARE(click.count(), 1);
    // And the next click is a click again.
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, QPoint(70, 70), 600);
    QCOMPARE(click.count(), 2);
  }

  void panelPaintsRingsBeneathItsControls() {
    // All the colours differ, so a pixel's colour tells which ring, background or child painted
    // it.
    const QColor back(255, 250, 177), outer(0, 19, 140), middle(0, 29, 160), inner(0, 61, 220), child(10, 200, 10);
    PicturePanel panel(nullptr, QStringLiteral("主視窗"), -1, {});
    panel.setPlace({0, 0, 100 * 15, 80 * 15});
    panel.setBackColor(back);
    // Listed from the outside in. Each ring is one pixel wide, so three rings leave the background
    // to start at pixel 3.
    panel.setFrameRings({outer, middle, inner});
    PicturePanel* corner = new PicturePanel(&panel, QStringLiteral("角"), -1, {});
    // Covers columns 90..99 and rows 0..9, over the panel's top right corner, where the child must
    // hide the rings.
    corner->setPlace({90 * 15, 0, 10 * 15, 10 * 15});
    corner->setBackColor(child);

    // grab paints the panel and its children into a pixmap, so the panel need not be shown.
    QImage shot = panel.grab().toImage();
    struct Expected {
      QPoint at;
      QColor color;
    };
    // The panel is 100 by 80, so its last pixel is (99, 79) and the innermost ring ends at (97,
    // 77). Pixel (89, 0), just left of the child, is the outer ring again.
    const QList<Expected> expected = {
        {{0, 0}, outer},  {{50, 0}, outer},   {{0, 79}, outer},   {{99, 79}, outer}, {{99, 40}, outer},
        {{1, 1}, middle}, {{50, 78}, middle}, {{98, 40}, middle}, {{2, 2}, inner},   {{97, 77}, inner},
        {{3, 3}, back},   {{50, 40}, back},   {{96, 76}, back},   {{95, 5}, child},  {{99, 0}, child},
        {{89, 0}, outer}, {{89, 1}, middle},
    };
    for (const Expected& e : expected)
      QVERIFY2(shot.pixelColor(e.at) == e.color, qPrintable(QString("pixel %1,%2").arg(e.at.x()).arg(e.at.y())));

    // The rings follow the panel's size at each paint.
    panel.resize(60, 50);
    shot = panel.grab().toImage();
    QCOMPARE(shot.pixelColor(59, 49), outer);
    QCOMPARE(shot.pixelColor(58, 48), middle);
    QCOMPARE(shot.pixelColor(57, 47), inner);
    QCOMPARE(shot.pixelColor(56, 46), back);
  }

  // Shapes and lines are painted by their container, with the border centred on the outline, so it
  // reaches outside the place given. The pixels tested lie on both sides of each border.
  void panelPaintsDecoration() {
    const QColor back(255, 250, 177), red(192, 0, 0);
    PicturePanel panel(nullptr, QStringLiteral("姓名分析窗"), -1, {});
    panel.setPlace({0, 0, 100 * 15, 100 * 15});
    panel.setBackColor(back);
    // pixels 10..29, border 9..10, 29..30
    new Shape(&panel, QStringLiteral("Shape3"), 0, {10 * 15, 10 * 15, 20 * 15, 20 * 15},
              {.borderWidth = 2, .borderColor = red});
    // pixels 50..69, border 49..51, 68..70
    new Shape(&panel, QStringLiteral("Shape3"), 1, {50 * 15, 10 * 15, 20 * 15, 20 * 15},
              {.borderWidth = 3, .borderColor = red});
    new Line(&panel, QStringLiteral("Line1"), 0, 50 * 15, 60 * 15, 90 * 15, 60 * 15, 3, red);  // centred on row 60
    const QImage shot = panel.grab().toImage();
    // The corner pixels (9, 9) and (30, 30) must be red too: the border's corners are square, not
    // rounded or cut.
    QCOMPARE(shot.pixelColor(9, 9), red);
    QCOMPARE(shot.pixelColor(10, 20), red);
    QCOMPARE(shot.pixelColor(11, 20), back);
    QCOMPARE(shot.pixelColor(30, 30), red);
    QCOMPARE(shot.pixelColor(29, 29), red);
    QCOMPARE(shot.pixelColor(28, 28), back);
    QCOMPARE(shot.pixelColor(31, 31), back);
    QCOMPARE(shot.pixelColor(8, 8), back);
    // Columns 48 and 52 lie just outside the left border at 49..51, and columns 67 and 71 just
    // outside the right one at 68..70.
    QCOMPARE(shot.pixelColor(49, 20), red);
    QCOMPARE(shot.pixelColor(51, 20), red);
    QCOMPARE(shot.pixelColor(52, 20), back);
    QCOMPARE(shot.pixelColor(48, 20), back);
    QCOMPARE(shot.pixelColor(70, 20), red);
    QCOMPARE(shot.pixelColor(71, 20), back);
    QCOMPARE(shot.pixelColor(67, 20), back);
    // Three pixels centred on row 60 are rows 59, 60 and 61; rows 57 and 63 must be background.
    QCOMPARE(shot.pixelColor(70, 59), red);
    QCOMPARE(shot.pixelColor(70, 60), red);
    QCOMPARE(shot.pixelColor(70, 61), red);
    QCOMPARE(shot.pixelColor(70, 63), back);
    QCOMPARE(shot.pixelColor(70, 57), back);
  }

  void imageShowsItsCataloguePicture() {
    // A picture with a pixel inside an opaque patch of one colour, so that a stretched copy shows it whatever the
    // scaling.
    QString name;
    QImage picture;
    // A negative x means that no patch has been found yet, and it is also what ends the two
    // scanning loops.
    QPoint solid(-1, -1);
    for (const QString& candidate : pictures::names()) {
      const QImage image = pictures::picture(candidate).toImage();
      // The scan leaves out the outermost rows and columns, so that all eight neighbours of a
      // pixel lie within the image.
      for (int y = 1; y + 1 < image.height() && solid.x() < 0; ++y) {
        for (int x = 1; x + 1 < image.width() && solid.x() < 0; ++x) {
          // Only the centre's alpha is tested: pixel() includes the alpha, so neighbours equal to
          // it are opaque as well.
          bool same = image.pixelColor(x, y).alpha() == 255;
          for (int dy = -1; dy <= 1 && same; ++dy)
            for (int dx = -1; dx <= 1 && same; ++dx) same = image.pixel(x + dx, y + dy) == image.pixel(x, y);
          if (same) solid = QPoint(x, y);
        }
      }
      if (solid.x() >= 0) {
        name = candidate;
        picture = image;
        break;
      }
    }
    // The later checks compare the pixel at this patch and mean nothing without one.
    QVERIFY(!name.isEmpty());
    const QColor background(1, 2, 3);

    PicturePanel window(nullptr, QStringLiteral("窗"), -1, {});
    window.setBackColor(background);
    Image* image = new Image(&window, QStringLiteral("圖"), -1, {});
    // Twice the picture's size, so that the change when the picture is set can be seen.
    image->setGeometry(0, 0, picture.width() * 2, picture.height() * 2);
    // Done while the image is still doubled, so that the window keeps room for the stretched copy
    // when the image shrinks to its picture.
    window.resize(image->size());
    image->setPicture(name);
    QCOMPARE(image->property("Picture").toString(), name);
    // An image takes its picture's size, as the design's images do; stretched, it keeps the size it is given.
    QCOMPARE(image->size(), picture.size());
    // Doubled again with stretching still off: the larger control must not enlarge the picture.
    image->setGeometry(0, 0, picture.width() * 2, picture.height() * 2);

    QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixelColor(solid), picture.pixelColor(solid));
    // At its natural size the picture ends at its own width: beyond it shows the window.
    QCOMPARE(shot.pixelColor(picture.width() + 1, picture.height() + 1), background);

    image->setStretch(true);
    image->setGeometry(0, 0, picture.width() * 2, picture.height() * 2);
    shot = window.grab().toImage();
    // Doubling takes pixel (5, 4) to (10, 8), and the patch round it, 4..6 by 3..5, to 8..13 by
    // 6..11. Smoothing there mixes only pixels of the same colour.
    QCOMPARE(shot.pixelColor(solid * 2), picture.pixelColor(solid));

    // The empty name takes the picture away, and the window's colour must show where it was.
    image->setPicture(QString());
    QCOMPARE(image->Picture(), QString());
    QCOMPARE(window.grab().toImage().pixelColor(solid * 2), background);
  }

  // A bordered image is a pixel wider than its picture on every side, a black line round the picture.
  void borderedImageFramesItsPicture() {
    // An opaque picture, so that its pixels show as they are.
    const QString name = QStringLiteral("指紋選項(0)");
    // Both sides are brought to one format, so that the colours compare exactly.
    const QImage picture = pictures::picture(name).toImage().convertToFormat(QImage::Format_ARGB32);
    PicturePanel window(nullptr, QStringLiteral("窗"), -1, {});
    window.setBackColor(QColor(1, 2, 3));
    Image* image = new Image(&window, QStringLiteral("圖"), -1, {});
    // Set before the picture, so that the size taken from the picture already includes the border:
    // one pixel on each side, two in each direction.
    image->setBorder(true);
    image->setPicture(name);
    QCOMPARE(image->size(), picture.size() + QSize(2, 2));
    // The image stays at (0, 0), so its pixels have the same coordinates in the window's grab.
    window.resize(image->size() + QSize(4, 4));
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(image->width() - 1, 0), QPoint(0, image->height() - 1),
                                QPoint(image->width() - 1, image->height() - 1)}) {
      QCOMPARE(shot.pixelColor(corner), QColor(Qt::black));
    }
    // The first, middle and last pixels of the picture, each found one pixel further right and
    // down because of the border. A picture that was scaled or cut would fail at the last.
    for (const QPoint at : {QPoint(0, 0), QPoint(picture.width() / 2, picture.height() / 2),
                            QPoint(picture.width() - 1, picture.height() - 1)}) {
      QCOMPARE(shot.pixelColor(at + QPoint(1, 1)), picture.pixelColor(at));
    }
    // Without its picture it keeps its size and its border.
    image->setPicture(QString());
    QCOMPARE(image->size(), picture.size() + QSize(2, 2));
    QCOMPARE(window.grab().toImage().pixelColor(0, 0), QColor(Qt::black));
  }

  // Takes one label through several captions and checks the size it gives itself after each, then
  // what it paints.
  void labelKeepsCaptionAndSizesItself() {
    QWidget container;
    Label label(&container, QStringLiteral("說明"), -1, {});
    label.setFont(designFont(QStringLiteral("新細明體"), 12));
    // A point is 20 twips, so 12 points are 240 twips, or 240 / 15 = 16 pixels.
    QCOMPARE(label.font().pixelSize(), 16);
    // One pixel by one: any larger size seen below comes from the auto-size and not from the
    // place.
    label.setPlace({240, 360, 15, 15});
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("AB"));
    const QSize oneLine = label.size();
    QVERIFY(oneLine.width() > 1);
    QCOMPARE(label.Left(), 240);
    QCOMPARE(label.Top(), 360);

    // The line break is kept in the caption as given but must not widen the label: two equal lines
    // are as wide as one, and clearly more than one and a half times as high.
    label.setCaption(QStringLiteral("AB\r\nAB"));
    QCOMPARE(label.Caption(), QStringLiteral("AB\r\nAB"));
    QCOMPARE(label.width(), oneLine.width());
    QVERIFY(label.height() > oneLine.height() * 3 / 2);
    // Growing leaves the top left corner where it was: 240 / 15 = 16 and 360 / 15 = 24.
    QCOMPARE(label.pos(), QPoint(16, 24));

    // "\n" and "\r\n" each count as one break, which makes three lines here.
    label.setCaption(QStringLiteral("AB\nAB\r\nAB"));
    label.setLinePitch(30);
    // The pitch runs from line to line, so three lines take two pitches of 30 and then the height
    // of the font for the last, rounded up to a whole pixel.
    QCOMPARE(label.height(), 2 * 30 + qCeil(QFontMetricsF(label.font()).height()));

    // Both lines are painted: ink above and below the middle.
    label.setLinePitch(0);
    label.setCaption(QStringLiteral("■\r\n■"));
    label.setForeColor(QColor(255, 0, 0));
    const QImage shot = label.grab().toImage();
    // Tells whether any row from top up to, but not including, bottom holds a strongly red pixel.
    // The alpha test leaves out pixels that were never painted.
    auto inkIn = [&](int top, int bottom) {
      for (int y = top; y < bottom; ++y)
        for (int x = 0; x < shot.width(); ++x)
          if (shot.pixelColor(x, y).red() > 128 && shot.pixelColor(x, y).alpha() > 128) return true;
      return false;
    };
    QVERIFY(inkIn(0, shot.height() / 2));
    QVERIFY(inkIn(shot.height() / 2, shot.height()));
  }

  // A bold that the face lacks is drawn lighter than the one Qt makes up, which smears 簡 and 體 into blots, yet
  // heavier than the regular face.
  void boldThatTheFaceLacksIsLight() {
    const QString dense = QStringLiteral("簡體");
    // Adds up darkness: a white pixel counts 0 and a black one 255, so heavier strokes give a
    // larger sum.
    const auto ink = [](const QImage& image) {
      double sum = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += 255 - qGray(image.pixel(x, y));
      return sum;
    };
    const auto labelInk = [&](bool bold) {
      QWidget container;
      Label label(&container, QStringLiteral("Label1"), 1, {});
      label.setFont(designFont(新細明體, 12, bold ? FontWeight::Bold : FontWeight::Regular));
      // White counts as no ink, so the label's empty area, whatever its size, does not change the
      // sum.
      label.setBackColor(Qt::white);
      label.setAutoSize(true);
      label.setCaption(dense);
      return ink(label.grab().toImage());
    };
    // Larger than two characters of 16 pixels need. The spare white adds nothing, so the sum can
    // be compared with that of the smaller label.
    QImage madeUp(64, 32, QImage::Format_RGB32);
    madeUp.fill(Qt::white);
    QPainter painter(&madeUp);
    painter.setFont(designFont(新細明體, 12, FontWeight::Bold));
    // drawText takes the baseline, so the ascent as y puts the top of the text at the top of the
    // image.
    painter.drawText(QPointF(0, QFontMetricsF(painter.font()).ascent()), dense);
    // Painting must be finished before the image's pixels are read.
    painter.end();

    const double regular = labelInk(false);
    const double light = labelInk(true);
    QVERIFY2(regular < light && light < ink(madeUp),
             qPrintable(QStringLiteral("%1 %2 %3").arg(regular).arg(light).arg(ink(madeUp))));
  }

  // With wrapping on, the auto-size works on the height alone: the width given stays and the
  // caption is broken to fit it.
  void wrappedLabelKeepsWidthAndGrows() {
    QWidget container;
    Label label(&container, QStringLiteral("說明"), -1, {});
    label.setFont(designFont(QStringLiteral("新細明體"), 12));
    // 60 pixels wide and only one high, so that the height checked below must come from the
    // wrapped caption.
    label.setPlace({0, 0, 60 * 15, 15});
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("one two three four five six seven"));
    QCOMPARE(label.width(), 60);
    QVERIFY(label.height() >= 3 * QFontMetrics(label.font()).height());
    // A place set after the caption does not undo the auto-size.
    label.setPlace({0, 0, 60 * 15, 15});
    QVERIFY(label.height() >= 3 * QFontMetrics(label.font()).height());
  }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
