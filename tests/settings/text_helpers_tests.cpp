/*
 * Runs the text helpers over tables of inputs. AddBackslash and RemoveSpaces change the string
 * they are given, StripAtNull cuts at the first NUL, and StrToVariant wraps text unchanged. The
 * fixture tests run WindowsFolder and GetShortPath against the file layer of a temporary drive
 * tree. A ForwardingFiles subclass replaces only the Windows directory answer, so WindowsFolder
 * can also be fed answers the file layer never gives.
 */
#include "settings/TextHelpers.h"
#include "settings_fixture.h"
#include "tests/support/ForwardingFiles.h"

#include <QDir>

namespace {
using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

TEST(TextHelpers, addBackslash_table)
{
    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {u""_s, u"\\"_s},
        {u"C:\\WINDOWS"_s, u"C:\\WINDOWS\\"_s},
        {u"C:\\"_s, u"C:\\"_s},
        {u"C:\\X\\  "_s, u"C:\\X\\  "_s},
        {u"C:\\X  "_s, u"C:\\X\\"_s},
        {u"   "_s, u"\\"_s},
        {u"C:\\X\t"_s, u"C:\\X\t\\"_s},
    };
    // Trailing blanks are dropped before the backslash goes on, so "C:\X  " becomes "C:\X\". A
    // text already ending in a backslash before its blanks is kept as given, and a trailing tab is
    // kept.
    for (const auto& c : cases) {
        QString path = c.path;
        AddBackslash(path);
        EXPECT_EQ(path, c.expected) << qPrintable(c.path);
    }
}

TEST(TextHelpers, stripAtNull_table)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {u"C:\\WINDOWS"_s, u"C:\\WINDOWS"_s},
        {QString::fromUtf16(u"\0abc", 4), u""_s},
        {QString::fromUtf16(u"C:\\W\0 junk\0", 11), u"C:\\W"_s},
        {u""_s, u""_s},
        // Far beyond any 16-bit position.
        {QString(40000, u'a') + QChar(0) + u"tail"_s, QString(40000, u'a')},
    };
    // fromUtf16 with an explicit length keeps the embedded NULs in the text; the 40000-character
    // row checks the cut past any 16-bit position.
    for (const auto& c : cases)
        EXPECT_EQ(StripAtNull(c.text), c.expected);
}

TEST(TextHelpers, removeSpaces_changesTheVariableAndGivesIt)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {u""_s, u""_s},
        {u"     "_s, u""_s},
        {u"  Sp1  factor  of  HeLa  "_s, u"Sp1factorofHeLa"_s},
        {u"a\tb \t c"_s, u"a\tb\tc"_s},
        {u"\u00a0x y\u00a0"_s, u"\u00a0xy\u00a0"_s},
        // Blanks past position 32,767 are removed as well.
        {QString(40000, u' ') + u"x y"_s + QString(40000, u' '), u"xy"_s},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        // The result is both returned and left in the variable. Only the space character goes, so
        // tabs and no-break spaces stay.
        EXPECT_EQ(RemoveSpaces(text), c.expected);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(TextHelpers, removeSpaces_onAHugeText_isLinear)
{
    QString text;
    // 500000 copies of "ab " make 1.5 million characters, a third of them blanks, which leaves
    // 1000000; a removal that rescans the text on each blank would make this slow.
    for (int i = 0; i < 500000; ++i)
        text += u"ab "_s;
    RemoveSpaces(text);
    EXPECT_EQ(text.size(), 1000000);
}

TEST(TextHelpers, strToVariant_givesTheTextUnchanged)
{
    const QString text = u" C:\\WINDOWS\\ "_s;
    // The variant holds a QString with its blanks and backslashes intact, not a converted value.
    EXPECT_EQ(StrToVariant(text).toString(), text);
    EXPECT_EQ(StrToVariant(text).typeId(), QMetaType::QString);
}

class SystemPathHelpers : public SettingsFixture {};

TEST_F(SystemPathHelpers, windowsFolder_endsInOneBackslash_orIsEmpty)
{
    // The tree starts with a C:\WINDOWS folder; once it is removed, WindowsFolder gives an empty
    // text instead of raising.
    EXPECT_EQ(WindowsFolder(tree.files), u"C:\\WINDOWS\\"_s);
    ASSERT_TRUE(QDir(tree.host(u"c/WINDOWS"_s)).removeRecursively());
    EXPECT_EQ(WindowsFolder(tree.files), u""_s);
}

// The system's answer as given, for answers the file layer never gives.
class WindowsDirectoryAnswer : public ForwardingFiles {
public:
    using ForwardingFiles::ForwardingFiles;
    // Gives whatever answer holds as the system's Windows directory; every other call is left to
    // ForwardingFiles.
    QString GetWindowsDirectory() override { return answer; }
    QString answer;
};

TEST_F(SystemPathHelpers, windowsFolder_keepsOneBackslashAndCutsAtNul)
{
    WindowsDirectoryAnswer files(tree.files);
    const struct {
        QString answer;
        QString expected;
    } cases[] = {
        {u"C:\\WINDOWS\\"_s, u"C:\\WINDOWS\\"_s},
        {u"D:\\"_s, u"D:\\"_s},
        {QStringView(u"C:\\WIN\0DOWS\\junk"sv).toString(), u"C:\\WIN\\"_s},
        {QStringView(u"C:\\WINDOWS\\\0 \0"sv).toString(), u"C:\\WINDOWS\\"_s},
    };
    // The answer is cut at its first NUL before the single trailing backslash is ensured:
    // "C:\WIN", NUL, "DOWS\junk" ends as "C:\WIN\", and a drive root keeps its one backslash.
    for (const auto& c : cases) {
        files.answer = c.answer;
        EXPECT_EQ(WindowsFolder(files), c.expected) << qPrintable(c.expected);
    }
}

TEST_F(SystemPathHelpers, getShortPath_givesTheExistingPath_orRaises53)
{
    tree.mkdir(u"c/Tolvex"_s);
    // The folder made just above must give the same short name the file layer itself gives, and
    // that name must not be empty.
    EXPECT_EQ(GetShortPath(tree.files, u"C:\\TOLVEX"_s), tree.files.GetShortPathName(u"C:\\TOLVEX"_s));
    EXPECT_FALSE(GetShortPath(tree.files, u"C:\\TOLVEX"_s).isEmpty());
    const QString missing = u"C:\\NoSuchFolder"_s;
    QString passed = missing;
    // A missing folder raises Err::FileNotFound and leaves the passed variable as it was; a drive
    // the tree lacks fails the same way.
    EXPECT_EQ(ErrorOf([&] { GetShortPath(tree.files, passed); }), Err::FileNotFound);
    EXPECT_EQ(passed, missing);
    EXPECT_EQ(ErrorOf([&] { GetShortPath(tree.files, u"Q:\\x"_s); }), Err::FileNotFound);
}
}  // namespace
