/*
 * Tests the pure mappings behind the Qt message box and file dialog. A message box flag word picks
 * the buttons, the default and escape answers and the icon, and each answer gets a caption and an
 * object name. Box text has its line ends normalized. A pipe-separated filter string, a wildcard
 * check and a default extension become what Qt dialogs take. Each test runs a table of inputs
 * through the functions and tags any failure with the input.
 */
#include "platform/UserInterface.h"
#include "platform/qt/FileFilter.h"
#include "platform/qt/MessageBoxFlags.h"

#include <gtest/gtest.h>

namespace {

// One row of the button table: the flag word, the answers the box must offer in order, the answer
// taken as default, and the answer Escape yields, where 0 means Escape has no answer.
struct ButtonCase {
    int flags;
    QList<int> answers;
    int defaultAnswer;
    int escapeAnswer;
};

TEST(MessageBoxFlags, buttonsDefaultAndEscapeFollowTheFlags)
{
    using namespace Mb;
    // Rows cover each button set alone and with the second-default bit, plus flag words whose icon
    // bits must leave the buttons alone. DefaultButton2 on the one-button set keeps OK as default.
    // AbortRetryIgnore has no cancel-like answer, so its escape answer stays 0 even when Retry is
    // default. The unknown value 6 falls back to a lone OK.
    const ButtonCase cases[] = {
        {0, {AnsOk}, AnsOk, AnsOk},
        {OkCancel, {AnsOk, AnsCancel}, AnsOk, AnsCancel},
        {AbortRetryIgnore, {AnsAbort, AnsRetry, AnsIgnore}, AnsAbort, 0},
        {YesNoCancel, {AnsYes, AnsNo, AnsCancel}, AnsYes, AnsCancel},
        {YesNo, {AnsYes, AnsNo}, AnsYes, AnsNo},
        {RetryCancel, {AnsRetry, AnsCancel}, AnsRetry, AnsCancel},
        {OkCancel | DefaultButton2, {AnsOk, AnsCancel}, AnsCancel, AnsCancel},
        {AbortRetryIgnore | DefaultButton2, {AnsAbort, AnsRetry, AnsIgnore}, AnsRetry, 0},
        {YesNoCancel | DefaultButton2, {AnsYes, AnsNo, AnsCancel}, AnsNo, AnsCancel},
        {276, {AnsYes, AnsNo}, AnsNo, AnsNo},  // Yes No, stop icon, second default
        {RetryCancel | DefaultButton2, {AnsRetry, AnsCancel}, AnsCancel, AnsCancel},
        {DefaultButton2, {AnsOk}, AnsOk, AnsOk},  // no second button to make default
        {48, {AnsOk}, AnsOk, AnsOk},
        {64 | YesNo, {AnsYes, AnsNo}, AnsYes, AnsNo},
        {6, {AnsOk}, AnsOk, AnsOk},  // unknown button value
    };
    for (const ButtonCase& c : cases) {
        // The three checks share one row, so the trace tags every failure in this pass with the
        // flag word.
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(ButtonAnswers(c.flags), c.answers);
        EXPECT_EQ(DefaultAnswer(c.flags), c.defaultAnswer);
        EXPECT_EQ(EscapeAnswer(c.flags), c.escapeAnswer);
    }
}

TEST(MessageBoxFlags, iconComesFromTheIconBitsAlone)
{
    // Only the icon bits decide the icon: 276 and 48|256|1 keep Stop and Exclamation despite their
    // other bits. 80 holds both the 16 and 64 icon values and is expected to give None rather than
    // either icon.
    const std::pair<int, BoxIcon> cases[] = {
        {0, BoxIcon::None},          {16, BoxIcon::Stop},         {32, BoxIcon::Question},
        {48, BoxIcon::Exclamation},  {64, BoxIcon::Information},  {276, BoxIcon::Stop},
        {48 | 256 | 1, BoxIcon::Exclamation}, {80, BoxIcon::None},
    };
    for (const auto& [flags, icon] : cases)
        EXPECT_EQ(IconForFlags(flags), icon) << flags;
}

TEST(MessageBoxFlags, captionsNamesAndTitle)
{
    // All answers but OK and Cancel carry an & before their mnemonic letter in the caption. The
    // object name is the answer's name prefixed with MsgBox.
    const std::tuple<int, const char*, const char*> cases[] = {
        {Mb::AnsOk, "OK", "MsgBoxOK"},          {Mb::AnsCancel, "Cancel", "MsgBoxCancel"},
        {Mb::AnsAbort, "&Abort", "MsgBoxAbort"}, {Mb::AnsRetry, "&Retry", "MsgBoxRetry"},
        {Mb::AnsIgnore, "&Ignore", "MsgBoxIgnore"}, {Mb::AnsYes, "&Yes", "MsgBoxYes"},
        {Mb::AnsNo, "&No", "MsgBoxNo"},
    };
    for (const auto& [answer, caption, name] : cases) {
        EXPECT_EQ(ButtonCaption(answer), QString::fromLatin1(caption));
        EXPECT_EQ(ButtonObjectName(answer), QString::fromLatin1(name));
    }
    // An empty title is replaced by the program's name, while a non-empty one passes unchanged,
    // trailing blank included.
    EXPECT_EQ(BoxTitle(QString()), QStringLiteral("Tolvex"));
    EXPECT_EQ(BoxTitle(QStringLiteral("Error ")), QStringLiteral("Error "));
}

TEST(MessageBoxFlags, lineBreaksAndBlanksOfTheText)
{
    // Each CR, LF, CR LF or LF CR counts as one break shown as LF. So "\n\r\n\r" holds two pairs
    // and gives two breaks, and "\n\r\r" is a pair plus a lone CR, also two. Blanks at either end,
    // tabs, markup and entities pass untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"a\n\rb", "a\nb"},                  // LF CR: one break
        {"a\r\nb", "a\nb"},                  // CR LF: one break
        {"a\nb", "a\nb"},                    // lone LF
        {"a\rb", "a\nb"},                    // lone CR
        {"a\n\r\n\rb", "a\n\nb"},            // two pairs: two breaks
        {"a\n\nb", "a\n\nb"},                // LF LF: two breaks
        {"a\n\r\rb", "a\n\nb"},              // LF CR CR
        {"\n\r", "\n"},
        {" Another Tolvex application detected !!! ", " Another Tolvex application detected !!! "},
        {"files :     x \n\rPlease reinstall Tolvex !    ", "files :     x \nPlease reinstall Tolvex !    "},
        {"<b>tab\there</b> &amp;", "<b>tab\there</b> &amp;"},
        {"", ""},
    };
    for (const auto& [prompt, shown] : cases)
        EXPECT_EQ(BoxText(QString::fromLatin1(prompt)), QString::fromLatin1(shown)) << prompt;
}

TEST(FileFilter, windowsFilterTextBecomesQtNameFilters)
{
    struct Case {
        const char* filter;
        QStringList qt;
    };
    // The filter alternates description and pattern around "|", with or without a closing "|".
    // Each pair becomes "description (patterns)", ";" separators become spaces with blanks and
    // empty entries dropped, and "*.*" becomes "*". A lone description, a lone pattern or an empty
    // string yields no pair, leaving only "(*)".
    const Case cases[] = {
        {"Sequencefile (*.seq)|*.seq|All Files (*.*)|*.*|",
         {"Sequencefile (*.seq) (*.seq)", "All Files (*.*) (*)"}},
        {"Sequencefile (*.seq)|*.seq|All Files (*.*)|*.*",  // without the closing "|"
         {"Sequencefile (*.seq) (*.seq)", "All Files (*.*) (*)"}},
        {"Texts|*.txt;*.doc|", {"Texts (*.txt *.doc)"}},
        {"Texts|*.txt; *.TXT ;|", {"Texts (*.txt *.TXT)"}},
        {"Lonely description|", {"(*)"}},  // a description without pattern
        {"|*.seq|", {"(*)"}},                // a pattern without description
        {"", {"(*)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtNameFilters(ParseFilter(QString::fromLatin1(c.filter))), c.qt) << c.filter;
}

TEST(FileFilter, patternsAreNoPreselection)
{
    // A name is a pattern only when it holds a wildcard such as * or ?; a plain file name and an
    // empty string are not.
    EXPECT_TRUE(IsNamePattern(QStringLiteral("*.seq")));
    EXPECT_TRUE(IsNamePattern(QStringLiteral("x?.seq")));
    EXPECT_FALSE(IsNamePattern(QStringLiteral("x.seq")));
    EXPECT_FALSE(IsNamePattern(QString()));
}

TEST(FileFilter, defaultExtensionGoesOnlyToANameWithoutOne)
{
    // The extension is added only when the last path segment has no dot. The dot in "d.v" belongs
    // to the folder, so x still gets ".seq", while "x." already counts as having one. The leading
    // dot of the extension is optional, an empty extension adds nothing, and a path ending in a
    // separator is left as is. Backslashes separate segments like slashes.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/d/x", ".seq", "/d/x.seq"},
        {"/d/x", "seq", "/d/x.seq"},
        {"/d/x.txt", ".seq", "/d/x.txt"},
        {"/d/x.", ".seq", "/d/x."},
        {"/d.v/x", ".seq", "/d.v/x.seq"},  // a dot in the folder is no extension
        {"C:\\d.v\\x", ".seq", "C:\\d.v\\x.seq"},
        {"/d/x", "", "/d/x"},
        {"/d/", ".seq", "/d/"},
    };
    for (const auto& [name, ext, result] : cases)
        EXPECT_EQ(WithDefaultExt(QString::fromLatin1(name), QString::fromLatin1(ext)), QString::fromLatin1(result))
            << name << " + " << ext;
}

}  // namespace
