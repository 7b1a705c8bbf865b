// Option buttons keep their group in code; the combo box shows an item or its "no item" text; Click comes from the
// user's choice.
#include "platform/buttons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/picture_panel.h"

using namespace tk;

// Puts option buttons, a combo box and a command button inside panels and checks their values and
// the signals they raise. Each test builds its own panel on the stack and gives it children made
// with new, which Qt deletes with the panel, so no state passes from one test to the next. The
// first test sets values from code alone. The others show the panel and wait until it is exposed
// before they send pointer events, and put spies on the panel to prove that a button keeps those
// events to itself.
class ButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  // Records the group's values from inside each Click handler, so the expected list fixes both the
  // order of the events and the state a handler sees.
  void valueTrueClearsTheGroupAndRaisesClick() {
    PicturePanel panel(nullptr, QStringLiteral("姓名分析窗"), -1, {});
    PicturePanel* other = new PicturePanel(&panel, QStringLiteral("自訂文字"), -1, {});
    OptionButton* sex[2] = {new OptionButton(&panel, QStringLiteral("性別"), 0, {}),
                            new OptionButton(&panel, QStringLiteral("性別"), 1, {})};
    OptionButton* element =
        new OptionButton(other, QStringLiteral("新屬性"), 0, {});  // another container, another group
    // Chosen before the group is touched, so that its value, still true at both later checks,
    // shows that the clearing stops at the other container.
    element->setValue(true);

    // The Click of the chosen one runs nested, after the other has been cleared.
    QStringList events;
    for (OptionButton* b : sex) {
      // The button is captured by value because the loop variable changes, while the array is
      // captured by reference and read at the moment of the signal.
      connect(b, &OptionButton::Click, b, [&, b] {
        events << QStringLiteral("%1 %2 %3").arg(b->objectName()).arg(sex[0]->Value()).arg(sex[1]->Value());
      });
    }
    sex[0]->setValue(true);
    // The markers show that Click is raised before setValue returns: an event that came later
    // would stand after its marker in the list.
    events << QStringLiteral("after 0");
    sex[1]->setValue(true);
    events << QStringLiteral("after 1");
    sex[1]->setValue(true);  // already chosen: Click again
    // Each entry reads name, value of button 0, value of button 1: "性別(1) 0 1" is button 1's Click
    // with button 0 already cleared. The clearing itself adds no entry.
    QCOMPARE(events, QStringList({"性別(0) 1 0", "after 0", "性別(1) 0 1", "after 1", "性別(1) 0 1"}));
    QVERIFY(element->Value());

    // False raises nothing, and the whole group may be cleared.
    events.clear();
    // Button 0 was cleared when button 1 was chosen, so the first call sets false on an unchosen
    // button and the second on the chosen one.
    sex[0]->setValue(false);
    sex[1]->setValue(false);
    QCOMPARE(events, QStringList());
    QVERIFY(!sex[0]->Value() && !sex[1]->Value());
    QVERIFY(element->Value());
  }

  // Follows the group through real clicks, with one spy per button to tell the chosen one's Click
  // from the cleared one's silence.
  void userClickChoosesOnlyAnUnchosenButton() {
    PicturePanel panel(nullptr, QStringLiteral("自訂文字"), -1, {});
    panel.resize(300, 100);
    QList<OptionButton*> buttons;
    QList<QSignalSpy*> clicks;
    for (int i = 0; i < 3; ++i) {
      auto* b = new OptionButton(&panel, QStringLiteral("新屬性"), i, {});
      b->setCaption(QStringLiteral("木火土").mid(i, 1));
      // The buttons start at x = 10, 100 and 190 and are 80 wide, so none overlaps another within
      // the 300 pixels of the panel.
      b->setGeometry(10 + 90 * i, 10, 80, 30);
      buttons << b;
      // The spies have no parent; the list holds them until qDeleteAll at the end.
      clicks << new QSignalSpy(b, &OptionButton::Click);
    }
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QSignalSpy panelDown(&panel, &Control::MouseDown);
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(8, 15));
    QVERIFY(buttons[2]->Value());
    QCOMPARE(clicks[2]->count(), 1);
    QTest::mouseClick(buttons[0], Qt::LeftButton, {}, QPoint(8, 15));
    QVERIFY(buttons[0]->Value());
    QVERIFY(!buttons[2]->Value());
    QCOMPARE(clicks[0]->count(), 1);
    // Still 1: losing the choice to another button is not a Click.
    QCOMPARE(clicks[2]->count(), 1);
    // On the chosen one a click changes nothing.
    QTest::mouseClick(buttons[0], Qt::LeftButton, {}, QPoint(8, 15));
    QVERIFY(buttons[0]->Value());
    QCOMPARE(clicks[0]->count(), 1);
    QCOMPARE(panelDown.count(), 0);
    qDeleteAll(clicks);
  }

  void comboShowsItemOrNoItemText() {
    PicturePanel panel(nullptr, QStringLiteral("自訂文字"), -1, {});
    panel.resize(200, 100);
    ComboBox* combo = new ComboBox(&panel, QStringLiteral("新筆劃"), -1, {});
    combo->setGeometry(10, 10, 120, 30);
    // Item n stands at index n - 1, so "8畫" is index 7 and "31畫", the last, is index 30.
    for (int n = 1; n <= 31; ++n) combo->addItem(QStringLiteral("%1畫").arg(n));
    QSignalSpy click(combo, &ComboBox::Click);

    // No item has this text, so the index becomes -1 and the text is kept as the placeholder, from
    // which it still reads back.
    combo->setText(QStringLiteral("筆劃"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->property("Text").toString(), QStringLiteral("筆劃"));
    QCOMPARE(combo->placeholderText(), QStringLiteral("筆劃"));
    combo->setText(QStringLiteral("8畫"));
    QCOMPARE(combo->currentIndex(), 7);
    QCOMPARE(combo->Text(), QStringLiteral("8畫"));
    QCOMPARE(click.count(), 0);  // the program's choices raise nothing

    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The list has a window with a real position only once the popup is open, so the geometry is
    // read after this and after the exposure.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // The list opens under the box, ten items high, and scrolls to the others; not as a column over the screen.
    const QRect opened = list->window()->geometry();
    QVERIFY(opened.top() >= combo->mapToGlobal(QPoint(0, combo->height())).y() - 1);
    const int rowHeight = list->visualRect(combo->model()->index(0, 0)).height();
    // Less than one row is left over for the frame: an eleventh full row would break the limit.
    QVERIFY2(opened.height() < (ComboBox::kVisibleItems + 1) * rowHeight, qPrintable(QString::number(opened.height())));
    QVERIFY(list->verticalScrollBar()->isVisible());
    // Neither the box nor its open list takes the input method: a digit typed there is a digit in any mode.
    for (QWidget* keys : {static_cast<QWidget*>(combo), static_cast<QWidget*>(list)}) {
      // The event is sent directly, so the widget's answer is in it as soon as sendEvent returns.
      QInputMethodQueryEvent query(Qt::ImEnabled);
      QApplication::sendEvent(keys, &query);
      QVERIFY(!query.value(Qt::ImEnabled).toBool());
    }
    const QModelIndex item = combo->model()->index(30, 0);
    // The last item lies below the visible rows; it must be scrolled into view before its
    // rectangle is a place that can be clicked.
    list->scrollTo(item);
    // An item view takes its mouse events on the viewport, and visualRect is in the viewport's
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    QCOMPARE(click.count(), 1);
    QCOMPARE(combo->Text(), QStringLiteral("31畫"));
  }

  void pointerStaysWithTheButtons() {
    PicturePanel panel(nullptr, QStringLiteral("自訂文字"), -1, {});
    panel.resize(300, 100);
    QWidget* buttons[] = {new OptionButton(&panel, QStringLiteral("新屬性"), 0, {}),
                          new CommandButton(&panel, QStringLiteral("新增儲存"), -1, {}),
                          new ComboBox(&panel, QStringLiteral("新筆劃"), -1, {})};
    for (int i = 0; i < 3; ++i) buttons[i]->setGeometry(10 + 90 * i, 10, 80, 30);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Created after the exposure, so that nothing raised while the window was being shown is
    // counted.
    QSignalSpy panelMove(&panel, &Control::MouseMove), panelDown(&panel, &Control::MouseDown);
    for (QWidget* b : buttons) {
      // The events go to the native window, and Qt finds the widget under the position itself, as
      // it does for a real pointer.
      QTest::mouseMove(panel.windowHandle(), b->geometry().center());
      QTest::mouseMove(panel.windowHandle(), b->geometry().center() + QPoint(2, 1));
    }
    QTest::mouseClick(panel.windowHandle(), Qt::RightButton, {}, buttons[0]->geometry().center());
    QCOMPARE(panelMove.count() + panelDown.count(), 0);
    // The buttons end at y = 39, so this point is bare panel. The one move counted proves that the
    // spies do hear the panel.
    QTest::mouseMove(panel.windowHandle(), QPoint(150, 80));
    QCOMPARE(panelMove.count(), 1);
  }

  void commandButtonClicks() {
    PicturePanel panel(nullptr, QStringLiteral("自訂文字"), -1, {});
    panel.resize(200, 100);
    CommandButton* save = new CommandButton(&panel, QStringLiteral("新增儲存"), -1, {});
    save->setCaption(QStringLiteral("新增儲存"));
    save->setGeometry(10, 10, 100, 30);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy click(save, &CommandButton::Click), panelClick(&panel, &Control::Click);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(click.count(), 1);
    // A disabled button raises no further Click, and the panel beneath must not take the click in
    // its place.
    save->setEnabled(false);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(click.count(), 1);
    QCOMPARE(panelClick.count(), 0);
  }
};

QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
