// The pictures of the catalogue as the windows show them: each is shown by a control, and is as large as the
// design makes the controls that show it. A stretched image and a picture panel have a size of their own, and a picture
// drawn at another would show distorted or cut; an image that takes its picture's size shows it whole.
#include <QtTest>

#include "app/feature_menu.h"
#include "app/help_window.h"
#include "app/settings_panel.h"
#include "pictures/catalogue.h"
#include "support/drawing.h"
#include "support/started_window.h"

using tk::Image;
using tk::PicturePanel;
using tk::testing::hasBlackBorder;

namespace {

// Pictures that no control shows, with the size the design gives them.
const struct {
  const char* name;
  QSize size;
} kShownByNoControl[] = {
    {"主視窗圖示", {32, 32}},                 // the main window's icon: the window system shows it, in the task bar
    {"message box critical icon", {32, 32}},  // shown by the message boxes, which are Qt's own
};

// The picture a control shows, or the empty text for a control that shows none.
QString pictureOf(const QWidget* control) {
  if (const auto* image = qobject_cast<const Image*>(control)) return image->Picture();
  if (const auto* panel = qobject_cast<const PicturePanel*>(control)) return panel->Picture();
  return {};
}

// Whether the control is named `name`, or is an element `name(i)` of the control array of that name.
bool isNamed(const QWidget* control, const QString& name) {
  const QString own = control->objectName();
  const int index = tk::controlIndex(control);
  return own == name || (index >= 0 && own == QStringLiteral("%1(%2)").arg(name).arg(index));
}

// The images and picture panels of the windows that show the picture: those named after it (the store or control
// that holds it in the design; a name "容器.控制" is the control 控制 within the container 容器), and those that
// show it now.
QList<const QWidget*> shownBy(const QList<const QWidget*>& controls, const QString& picture) {
  const qsizetype dot = picture.indexOf('.');
  const QString container = dot < 0 ? QString() : picture.left(dot);
  const QString name = picture.mid(dot + 1);
  QList<const QWidget*> found;
  for (const QWidget* control : controls) {
    if (!qobject_cast<const Image*>(control) && !qobject_cast<const PicturePanel*>(control)) continue;
    bool named = isNamed(control, name);
    if (named && !container.isEmpty()) {
      named = false;
      for (const QWidget* outer = control->parentWidget(); outer && !named; outer = outer->parentWidget()) {
        named = outer->objectName() == container;
      }
    }
    if (named || pictureOf(control) == picture) found << control;
  }
  return found;
}

}  // namespace

class PicturesInWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureIsAsLargeAsTheControlThatShowsIt() {
    tk::testing::StartedWindow s;
    QVERIFY(s.exposed);
    // The help window as the user opens it, from the settings panel.
    s.click(s.window->功能選項窗->說明設定);
    s.click(s.window->設定視窗->使用說明);
    QVERIFY(s.window->說明);
    QList<const QWidget*> controls;
    for (const QWidget* window : {static_cast<QWidget*>(s.window.get()), static_cast<QWidget*>(s.window->說明)}) {
      controls << window;
      for (const QWidget* child : window->findChildren<QWidget*>()) controls << child;
    }

    QStringList noControl;
    for (const auto& entry : kShownByNoControl) noControl << QString::fromUtf8(entry.name);
    QStringList wrong;
    for (const QString& picture : tk::pictures::names()) {
      const QSize size = tk::pictures::size(picture);
      const QList<const QWidget*> showing = shownBy(controls, picture);
      if (showing.isEmpty() != noControl.contains(picture)) {
        wrong << picture + (showing.isEmpty() ? QStringLiteral(" shown by no control") : QStringLiteral(" shown"));
      }
      for (const QWidget* control : showing) {
        // An image takes its picture's size: the size to meet is the one the design gives the control. An image
        // made without a size of its own is one whose size the design gives only as its picture's (the personality
        // texts, the fingertip stores).
        const auto* image = qobject_cast<const Image*>(control);
        if (image && image->designSize().isEmpty()) continue;
        const QSize designed = image ? image->designSize() : control->size();
        // An image with a border is a pixel larger on every side, and the picture stands inside the border.
        if (designed == size || (designed == size + QSize(2, 2) && hasBlackBorder(control))) continue;
        wrong << QStringLiteral("%1 %2×%3 in %4 %5×%6")
                     .arg(picture)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(control->objectName())
                     .arg(designed.width())
                     .arg(designed.height());
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    for (const auto& entry : kShownByNoControl) {
      QCOMPARE(tk::pictures::size(QString::fromUtf8(entry.name)), entry.size);
    }
  }
};

QTEST_MAIN(PicturesInWindowsTest)
#include "pictures_in_windows_test.moc"
