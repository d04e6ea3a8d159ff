/*
 * Drives a shown list with simulated mouse clicks and key presses and counts its Click signals
 * with a spy. Each test gets a new list and spy from init, so counts start at zero and no row is
 * current. Rows run from 0, the empty text, to 6, "VK9X".
 */
#include "platform/TListBox.h"

#include <QSignalSpy>
#include <QTest>

// The prefix list reports each of the user's selections exactly once.
class TestListBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickFiresOnce();
    void clickOnSelectedItemFiresAgain();
    void keysFireOncePerMove();
    void typeAheadFires();
    void programSelectionIsSilent();
    void endWithNothingSelectedGoesToTheLast();

private:
    void clickRow(int row)
    {
        // The click goes to the viewport because visualItemRect gives viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    TListBox *list = nullptr;
    QSignalSpy *spy = nullptr;
};

void TestListBox::init()
{
    list = new TListBox;
    list->addItems({"", "3D2", "3D2C", "F", "FR", "LA", "VK9X"});
    list->resize(200, 200);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    spy = new QSignalSpy(list, &TListBox::Click);
}

void TestListBox::cleanup()
{
    delete spy;
    delete list;
}

void TestListBox::clickFiresOnce()
{
    clickRow(3);
    QCOMPARE(spy->count(), 1);
    QCOMPARE(list->currentRow(), 3);
}

void TestListBox::clickOnSelectedItemFiresAgain()
{
    clickRow(3);
    // The current row does not change here, so a signal tied only to row changes would miss this
    // click.
    clickRow(3);
    QCOMPARE(spy->count(), 2);
}

void TestListBox::keysFireOncePerMove()
{
    clickRow(1);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Down);
    // One click and two Down keys make three.
    QCOMPARE(spy->count(), 3);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentRow(), 6);
    QCOMPARE(spy->count(), 4);
}

void TestListBox::typeAheadFires()
{
    list->setFocus();
    QTest::keyClicks(list, "LA");
    QCOMPARE(list->currentItem()->text(), QStringLiteral("LA"));
    QVERIFY(spy->count() >= 1);
    const int before = spy->count();
    // Past this interval the typed letters start a new search; sooner, "3D2" would be appended to
    // "LA".
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(list, "3D2");
    QCOMPARE(list->currentItem()->text(), QStringLiteral("3D2"));
    QVERIFY(spy->count() > before);
}

void TestListBox::programSelectionIsSilent()
{
    list->setCurrentRow(4);
    QCOMPARE(spy->count(), 0);
}

// Found by the end-to-end test: Qt's first move in a list without a current item goes to
// the first row, End included.
void TestListBox::endWithNothingSelectedGoesToTheLast()
{
    list->setFocus();
    // Adding items and taking focus must leave no row current, or End would not start from the
    // empty state tested here.
    QCOMPARE(list->currentRow(), -1);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentRow(), 6);
    QCOMPARE(spy->count(), 1);
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
