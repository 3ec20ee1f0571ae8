/*
 * Tests the Qt controls the windows use, placed in twips on a PictureBox filled with one sky
 * colour. The checks cover labels drawing text with the picture showing through, a one-pixel black
 * line, white fields, the application look's button font and colours, a locked text box that
 * clicks but refuses typing, and buttons clicked from the keyboard. The fixture applies the
 * application look once per suite, lays out every control in SetUp, and grabs the picture box as
 * an image for pixel checks. FileListBox is tested separately on a temporary drive tree for
 * pattern matching, sorting, refreshing and file attributes.
 */
#include "platform/qt/ApplicationLook.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Twips.h"
#include "tests/support/FocusedKeys.h"
#include "tests/support/KeyQueue.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDriveTree.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An exact colour, so any pixel equal to it is background showing through.
const QColor Sky(80, 140, 220);

// A picture box of one colour with a few controls on it, laid out in twips like the windows.
class ControlsOnPicture : public ::testing::Test {
protected:
    // Applied once for the whole suite, since it changes the QApplication that every test shares.
    static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }

    void SetUp() override
    {
        // TwipsRect converts twips to pixels so the controls sit where the windows would place
        // them; the sky pixmap is made at the box's pixel size after setGeometry.
        picture.setGeometry(TwipsRect(0, 0, 6000, 3000));
        QPixmap sky(picture.size());
        sky.fill(Sky);
        picture.setPicture(sky);
        title.setGeometry(TwipsRect(240, 240, 4095, 615));
        title.setText(QStringLiteral("Tolvex"));
        title.setFont(SansSerif(24, true, true));
        title.setForeColor(QColor(192, 0, 0));
        caption.setGeometry(TwipsRect(360, 1080, 3615, 255));
        caption.setText(QStringLiteral("Matrix Description  :"));
        box.setGeometry(TwipsRect(360, 1440, 3615, 375));
        box.setText(QStringLiteral("sample"));
        button.setGeometry(TwipsRect(4000, 1440, 1575, 375));
        button.setText(QStringLiteral("Select Input File"));
        list.setGeometry(TwipsRect(360, 2000, 3615, 800));
        list.AddItem(QStringLiteral("  a line with blanks  "));
        picture.show();
        // Processes pending events so the shown widgets are laid out and painted before a test
        // grabs them.
        QApplication::processEvents();
    }

    QImage Shot() { return picture.grab().toImage(); }

    // The picture is declared first, so it is built before the children that take its address and
    // destroyed after them.
    PictureBox picture;
    Label title{&picture};
    // A horizontal line at y 840 twips running from x 360 to 5640, set at construction.
    LineControl line{&picture, 360, 840, 5640, 840};
    Label caption{&picture};
    TextBox box{&picture};
    SSCommand button{&picture};
    ListBox list{&picture};
};

TEST_F(ControlsOnPicture, labelsShowThePictureBehindTheirText)
{
    SaveScreenshot(&picture, QStringLiteral("controls_on_picture"));
    const QImage shot = Shot();
    // Within each label's rectangle, counts pixels equal to Sky against all others: some other
    // pixels show the text was drawn, and sky outnumbering them shows no filled box behind it.
    for (const Label* label : {&title, &caption}) {
        int sky = 0, other = 0;
        const QRect r = label->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                (shot.pixelColor(x, y) == Sky ? sky : other)++;
        EXPECT_GT(other, 20) << qPrintable(label->text());  // the text is drawn
        EXPECT_GT(sky, other) << qPrintable(label->text());  // and no box behind it
        // The top-right corner lies away from the text, so it must be pure sky.
        EXPECT_EQ(shot.pixelColor(r.topRight()), Sky);
    }
}

TEST_F(ControlsOnPicture, lineIsOneBlackPixelHigh)
{
    const QImage shot = Shot();
    const int y = Px(840);
    // Samples every seventh pixel along the line and requires sky directly above and below, so the
    // line is exactly one pixel high.
    for (int x = Px(360); x <= Px(5640); x += 7) {
        EXPECT_EQ(shot.pixelColor(x, y), QColor(Qt::black)) << x;
        EXPECT_EQ(shot.pixelColor(x, y - 1), Sky) << x;
        EXPECT_EQ(shot.pixelColor(x, y + 1), Sky) << x;
    }
}

TEST_F(ControlsOnPicture, fieldsAreWhiteAndButtonsUseTheSansSerifAndButtonTextColour)
{
    const QImage shot = Shot();
    const QRect field = box.geometry();
    // Sampled 4 pixels inside the box's right edge, clear of the short text, and 20 pixels below
    // the list's centre, under its single item.
    EXPECT_EQ(shot.pixelColor(field.right() - 4, field.center().y()), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(list.geometry().center() + QPoint(0, 20)), QColor(Qt::white));
    EXPECT_EQ(QFontInfo(button.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(button.font().pointSizeF(), 8.25);
    EXPECT_EQ(button.palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_NE(button.palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black))
        << "a disabled button must look disabled";
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(ControlsOnPicture, lockedTextBoxTakesTheFocusAndClicksButNoTyping)
{
    // A locked box still emits clicked and keeps click focus; only typing is refused, so the text
    // stays "sample".
    box.setLocked(true);
    int clicks = 0;
    QObject::connect(&box, &TextBox::clicked, [&] { ++clicks; });
    const QPointF at(10, 10);
    // Press and release go straight to the box, so the click does not depend on the window being
    // active.
    QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box.focusPolicy() & Qt::ClickFocus);  // a real click gives it the focus

    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &key);
    EXPECT_EQ(box.text(), QStringLiteral("sample"));
}

TEST_F(ControlsOnPicture, focusedButtonClicksOnReturnEnterAndSpace)
{
    // Each key must click exactly once, so the count rises by one per key.
    int clicks = 0;
    QObject::connect(&button, &SSCommand::clicked, [&] { ++clicks; });
    PressKeyOnFocused(&button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1) << "Return";
    PressKeyOnFocused(&button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2) << "the keypad's Enter";
    PressKeyOnFocused(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 3) << "Space";
}

// Return and Enter click at the press, Space at its release: held, each clicks once, and a new
// press clicks again, also one that follows the release by 30 ms, as a fast finger does.
TEST_F(ControlsOnPicture, heldKeyClicksAFocusedButtonOnceANewPressAgain)
{
    // For each click key, a queued hold must click exactly once. clickedAfterHold records whether
    // that click came only after every queued key was delivered, which must match the key's
    // clicksAtRelease.
    for (const ClickKey& c : kClickKeys) {
        int clicks = 0;
        bool clickedAfterHold = false;
        // The connection is removed at the end of each round; otherwise the next round's clicks
        // would run this lambda on locals that no longer exist.
        const auto counting = QObject::connect(&button, &SSCommand::clicked, [&] {
            if (++clicks == 1)
                clickedAfterHold = QueuedKeysDelivered();
        });
        FocusInActiveWindow(&button);
        QueueKeyHold(c.key, c.modifiers, 6);
        // Waits up to 5 seconds for both the queue to drain and a click, so a click at release is
        // not missed by checking too early.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QueuedKeysDelivered() && clicks >= 1; }, 5000)) << c.name;
        EXPECT_EQ(clicks, 1) << c.name;
        EXPECT_EQ(clickedAfterHold, c.clicksAtRelease) << c.name;

        // A second press 30 ms after the release must count as a new click rather than as part of
        // the hold.
        QueueKeyClick(c.key, c.modifiers, 30);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QueuedKeysDelivered() && clicks >= 2; }, 5000)) << c.name;
        EXPECT_EQ(clicks, 2) << c.name << ", pressed again 30 ms after the release";
        QObject::disconnect(counting);
    }
}

TEST(FileListBoxTest, isNeverShownListsMatchingFilesSortedAndReadsAgainWhenAsked)
{
    TempDriveTree tree;
    tree.write(QStringLiteral("c/TOLVEX/b.MAT"), "x");
    tree.write(QStringLiteral("c/TOLVEX/A.mat"), "x");
    tree.write(QStringLiteral("c/TOLVEX/c.sel"), "x");
    QWidget window;
    // The list reads through the tree's file layer and stays hidden even when its parent window is
    // shown.
    FileListBox fileList(tree.files, &window);
    window.show();
    EXPECT_FALSE(fileList.isVisible());

    fileList.setPattern(QStringLiteral("*.mat"));
    fileList.setPath(QStringLiteral("C:\\TOLVEX"));
    // Both .mat files match whatever their case, and c.sel does not; they come in sorted order,
    // and an index past the end gives an empty string.
    EXPECT_EQ(fileList.ListCount(), 2);
    EXPECT_EQ(fileList.List(0), QStringLiteral("A.mat"));
    EXPECT_EQ(fileList.List(1), QStringLiteral("b.MAT"));
    EXPECT_EQ(fileList.List(2), QString());

    tree.write(QStringLiteral("c/TOLVEX/d.mat"), "x");
    EXPECT_EQ(fileList.ListCount(), 2);  // read again only when asked
    fileList.Refresh();
    EXPECT_EQ(fileList.ListCount(), 3);
}

TEST(FileListBoxTest, listsHiddenFilesButNoSystemFiles)
{
    TempDriveTree tree;
    tree.write(QStringLiteral("c/TOLVEX/A.mat"), "x");
    tree.write(QStringLiteral("c/TOLVEX/hidden.mat"), "x");
    tree.write(QStringLiteral("c/TOLVEX/system.mat"), "x");
    // Marks hidden.mat hidden and system.mat system; where the file system refuses these
    // attributes, the test is skipped rather than failed.
    if (!tree.setDosAttributes(QStringLiteral("c/TOLVEX/hidden.mat"), "0x2")
        || !tree.setDosAttributes(QStringLiteral("c/TOLVEX/system.mat"), "0x4"))
        GTEST_SKIP() << "the file system takes no user attributes";
    FileListBox fileList(tree.files);
    fileList.setPattern(QStringLiteral("*.mat"));
    fileList.setPath(QStringLiteral("C:\\TOLVEX"));
    EXPECT_EQ(fileList.ListCount(), 2);
    EXPECT_EQ(fileList.List(0), QStringLiteral("A.mat"));
    EXPECT_EQ(fileList.List(1), QStringLiteral("hidden.mat"));
}

}  // namespace
