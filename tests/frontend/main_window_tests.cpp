/*
 * Checks the main window as built, before any run: each control's name, twips geometry, caption
 * and font against a table, plus colours, Index properties, tab order, text box lengths, label
 * transparency, resize behaviour and a screenshot test that every caption fits. MainWindowTest
 * builds frmMain on fake platform services without loading it. The tests that need focus, clicks
 * or painting call Show first. kControls is shared by the layout and screenshot tests, and TextOf
 * reads the caption of whichever widget kind a control is.
 */
#include "main_fixture.h"

#include "platform/qt/Twips.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

// One row of the expected layout. Place and size are in twips and are turned into pixels by
// TwipsRect before comparing. text is the exact caption, or nullptr when only a non-empty caption
// is required, as for Label2 and Label3.
struct ControlPlace {
    const char* name;
    int left, top, width, height;  // twips
    const char* text;
    double points;  // 0: the window's default font
    bool bold, italic;
};

// Each row is looked up by object name, so the row order only affects the order of failure traces.
const ControlPlace kControls[] = {
    {"Label4", 240, 240, 4095, 615, "Tolvex", 24, true, true},
    {"Label9", 7080, 240, 2295, 495, "", 18, true, false},
    {"Label8", 360, 1080, 3615, 255, "", 0, false, false},
    {"Label2", 360, 1440, 6615, 615, nullptr, 0, false, false},
    {"Label3", 360, 2040, 5775, 495, nullptr, 0, false, false},
    {"Label7", 360, 3240, 2295, 255, "Selected Input File :", 9.75, false, false},
    {"Text3", 360, 3600, 3615, 375, "", 9.75, false, false},
    {"Label1", 360, 4320, 2775, 255, "Matrix Identification :", 9.75, false, false},
    {"Text1", 360, 4680, 3615, 375, "", 9.75, false, false},
    {"Label5", 360, 5400, 3015, 255, "Matrix Description  :", 9.75, false, false},
    {"Text2", 360, 5760, 3615, 375, "", 9.75, false, false},
    {"Command1", 6720, 4680, 2535, 375, "Select Input File", 8.25, false, false},
    {"Command2", 6720, 5280, 2535, 375, "Help", 8.25, false, false},
    {"Command4", 6720, 5880, 2535, 375, "Generate matrix description", 8.25, false, false},
    {"Command3", 6720, 6600, 2535, 375, "Exit", 8.25, false, false},
};

// Checks label, then line edit, then button, and returns an empty string for any other widget
// kind. Such a widget then fails a nullptr caption row and is skipped by the screenshot test.
QString TextOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

}  // namespace

// The window is 642 by 482 pixels while Picture1 holds a 640 by 480 picture, and every listed
// control must be a direct child of Picture1, not of the window.
TEST_F(MainWindowTest, everyControlHasItsNamePlaceCaptionAndFont)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvex"));
    EXPECT_EQ(window->size(), QSize(642, 482));
    EXPECT_EQ(window->Picture1->parentWidget(), window.get());
    EXPECT_EQ(window->Picture1->geometry(), TwipsRect(0, 0, 9615, 7215));
    EXPECT_EQ(window->Picture1->picture().size(), QSize(640, 480));

    for (const ControlPlace& c : kControls) {
        SCOPED_TRACE(c.name);
        // Only direct children are searched, so a control nested one level deeper fails the
        // ASSERT. That ASSERT ends the whole test at the first missing row.
        auto* w = window->Picture1->findChild<QWidget*>(QString::fromLatin1(c.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), TwipsRect(c.left, c.top, c.width, c.height));
        if (c.text) {
            EXPECT_EQ(TextOf(w), QString::fromLatin1(c.text));
        } else {
            EXPECT_FALSE(TextOf(w).isEmpty());
        }
        // Size and family come from SansSerif when points is set, and from the application font
        // otherwise. Bold and italic are compared with the row itself, so default-font rows also
        // require a regular face.
        const QFont expected = c.points > 0 ? SansSerif(c.points, c.bold, c.italic) : QApplication::font();
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), expected.pointSizeF());
        EXPECT_EQ(w->font().bold(), c.bold);
        EXPECT_EQ(w->font().italic(), c.italic);
        EXPECT_EQ(w->font().family(), expected.family());
    }
    EXPECT_EQ(window->Label4->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(window->Label9->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(window->Text1->palette().color(QPalette::Base), QColor(255, 255, 255));
    // Line1 starts at (360, 840) twips and must reach x = 9240 twips on the same row, so it is a
    // horizontal rule across the form.
    EXPECT_EQ(window->Line1->geometry().topLeft(), QPoint(Px(360), Px(840)));
    EXPECT_TRUE(window->Line1->geometry().contains(QPoint(Px(9240), Px(840))));

    // Label2, Label3 and Command4 carry Index 1 and Command3 carries Index 0. Command4's click
    // handler is called with this index, as Command4_Click(1) in the run fixture shows.
    EXPECT_EQ(window->Label2->property("Index").toInt(), 1);
    EXPECT_EQ(window->Label3->property("Index").toInt(), 1);
    EXPECT_EQ(window->Command4->property("Index").toInt(), 1);
    EXPECT_EQ(window->Command3->property("Index").toInt(), 0);
    for (QWidget* b : {(QWidget*)window->Command1, (QWidget*)window->Command2, (QWidget*)window->Command3,
                       (QWidget*)window->Command4, (QWidget*)window->Text1, (QWidget*)window->Text2})
        EXPECT_TRUE(b->isEnabled());
}

// Single-line text boxes take any length, typed or set.
TEST_F(MainWindowTest, textBoxesHaveNoLengthLimit)
{
    // 70000 characters is more than QLineEdit's default maxLength of 32767, so any default limit
    // would cut the text.
    const QString longText(70000, QLatin1Char('A'));
    for (TextBox* box : {window->Text1, window->Text2, window->Text3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Blocking signals keeps change handlers from running on setText. The insert below then
        // checks the typing path, which maxLength also limits.
        const QSignalBlocker quiet(box);
        box->setText(longText);
        EXPECT_EQ(box->text().size(), longText.size());
    }
    window->Text1->setText(QString());
    window->Text1->insert(longText);
    EXPECT_EQ(window->Text1->text().size(), longText.size());
}

TEST_F(MainWindowTest, labelsAreTransparentAndTakeNoFocus)
{
    // Covers every label under Picture1 at any depth, including labels not listed in kControls.
    for (QLabel* label : window->Picture1->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_TRUE(label->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(MainWindowTest, tabOrderFollowsTheTabIndexes)
{
    // Expected Tab stops in order from Picture1. Text3 comes last, after the Exit button Command3.
    const QList<QWidget*> expected{window->Picture1, window->Command1, window->Text1, window->Text2,
                                   window->Command2, window->Command4, window->Command3, window->Text3};
    // Skips widgets that take no focus, such as the labels. Stopping at the window itself keeps
    // the walk finite when the chain holds no further focusable widget.
    QWidget* w = window->Picture1;
    for (qsizetype i = 1; i < expected.size(); ++i) {
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus && w != window.get());
        EXPECT_EQ(w, expected[i]) << "tab stop " << i;
    }
}

TEST_F(MainWindowTest, lockedText3CannotBeEditedButTakesFocusAndClicks)
{
    // One empty answer is queued for the file dialog that the click on Text3 opens.
    ui.choices = {QString()};
    window->Show();
    ASSERT_TRUE(window->Text3->locked());
    EXPECT_NE(window->Text3->focusPolicy() & Qt::ClickFocus, 0);
    EXPECT_NE(window->Text3->focusPolicy() & Qt::TabFocus, 0);

    // The press and release are sent straight to Text3, so the test needs neither a real mouse nor
    // an active window.
    const QPointF inside(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, inside, window->Text3->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, window->Text3->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->Text3, &press);
    QApplication::sendEvent(window->Text3, &release);
    EXPECT_EQ(ui.dialogs.size(), 1);  // the click opens the file dialog
    // SelectingInput must be false again once the dialog has returned.
    EXPECT_FALSE(window->SelectingInput);
}

TEST_F(MainWindowTest, controlsKeepTheirPlacesWhenTheWindowIsResized)
{
    window->Show();
    const QRect before = window->Command3->geometry();
    // The window is shrunk below Picture1's size. Controls must keep their fixed places rather
    // than be laid out again.
    window->resize(300, 200);
    EXPECT_EQ(window->Command3->geometry(), before);
    EXPECT_EQ(window->Picture1->geometry(), TwipsRect(0, 0, 9615, 7215));
}

TEST_F(MainWindowTest, screenshotShowsEveryCaptionWhole)
{
    window->Show();
    for (const ControlPlace& c : kControls) {
        auto* w = window->Picture1->findChild<QWidget*>(QString::fromLatin1(c.name));
        const QString text = TextOf(w);
        if (text.isEmpty())
            continue;
        SCOPED_TRACE(c.name);
        const QFontMetrics metrics(w->font());
        // Labels may wrap, so their fit is checked in two dimensions. Buttons and text boxes show
        // a single line, which must fit their width minus 8 pixels.
        if (qobject_cast<QLabel*>(w)) {
            // Wrapped at the label's width, the text must fit its height.
            const QRect needed = metrics.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.width(), w->width());
            EXPECT_LE(needed.height(), w->height());
        } else {
            EXPECT_LE(metrics.horizontalAdvance(text), w->width() - 8);  // inside the button's frame
        }
    }
    // Label9 shows "Running" during a run.
    EXPECT_LE(QFontMetrics(window->Label9->font()).horizontalAdvance(QStringLiteral("Running")), window->Label9->width());
    // A non-empty return from SaveScreenshot is taken as a saved image.
    EXPECT_FALSE(SaveScreenshot(window.get(), QStringLiteral("frmMain")).isEmpty());
}
