/*
 * Checks SplitCommandLine against a table of lines, each with its expected program, argument list
 * and rest, and checks SplitHostCommand on blank-separated settings. Each row runs through one
 * parameterized test, which turns the UTF-8 fields into QString and compares all three parts. The
 * rows show several rules: a quoted program ends at its next quote, quotes open and close inside a
 * word, backslashes count only before a quote, and shell characters stay ordinary.
 */
#include "platform/linux/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* line;
    const char* program;
    QStringList arguments;
    const char* rest;
};

// gtest prints a failing row by its input line alone. The angle brackets keep leading and trailing
// blanks visible.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << '<' << c.line << '>';
}

class CommandLineSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplit, givesProgramArgumentsAndRest)
{
    const SplitCase& c = GetParam();
    // The rest is the line after the program, with the blanks around it dropped. It loses its
    // outer quotes only when the whole rest is one closed quoted span. For example, "C:\x.seq"
    // becomes C:\x.seq, but "C:\DATA\my seq.seq" ID1 Desc keeps its quotes, and an unclosed
    // "unclosed arg keeps its quote.
    const SplitCommand split = SplitCommandLine(QString::fromUtf8(c.line));
    EXPECT_EQ(split.program, QString::fromUtf8(c.program));
    EXPECT_EQ(split.arguments, c.arguments);
    EXPECT_EQ(split.rest, QString::fromUtf8(c.rest));
}

const SplitCase splitCases[] = {
    {"", "", {}, ""},
    {"   ", "", {}, ""},
    {"notepad", "notepad", {}, ""},
    {"notepad C:\\My Files\\Error.log", "notepad", {"C:\\My", "Files\\Error.log"}, "C:\\My Files\\Error.log"},
    {"  notepad   a  ", "notepad", {"a"}, "a"},
    {"notepad \"C:\\x y\\z.txt\"", "notepad", {"C:\\x y\\z.txt"}, "C:\\x y\\z.txt"},
    {"C:\\TOLVEX\\QUORIX.EXE \"C:\\DATA\\my seq.seq\" ID1 Desc", "C:\\TOLVEX\\QUORIX.EXE",
     {"C:\\DATA\\my seq.seq", "ID1", "Desc"}, "\"C:\\DATA\\my seq.seq\" ID1 Desc"},
    {"C:\\TOLVEX\\QUORIX.EXE \"C:\\x.seq\"  ", "C:\\TOLVEX\\QUORIX.EXE", {"C:\\x.seq"}, "C:\\x.seq"},
    // a quoted program keeps its blanks and backslashes; nothing escapes inside it
    {"\"C:\\Program Files\\a b.exe\" x", "C:\\Program Files\\a b.exe", {"x"}, "x"},
    {"\"C:\\dir\\\"x", "C:\\dir\\", {"x"}, "x"},
    {"\"C:\\unclosed prog", "C:\\unclosed prog", {}, ""},
    // tabs separate arguments, but only blanks are passed over before the rest
    {"p a\tb", "p", {"a", "b"}, "a\tb"},
    // quotes open and close within a word
    {"p a\"b c\"d", "p", {"ab cd"}, "a\"b c\"d"},
    {"p \"\"", "p", {""}, ""},
    {"p \"a\"\"b\"", "p", {"a\"b"}, "a\"\"b"},
    {"p \"unclosed arg", "p", {"unclosed arg"}, "\"unclosed arg"},
    // backslashes: literal unless before a quote
    {"p a\\b c\\\\d", "p", {"a\\b", "c\\\\d"}, "a\\b c\\\\d"},
    {"p a\\\"b", "p", {"a\"b"}, "a\\\"b"},
    {"p a\\\\\"b c\"", "p", {"a\\b c"}, "a\\\\\"b c\""},
    {"p a\\\\\\\"b", "p", {"a\\\"b"}, "a\\\\\\\"b"},
    {"p \"C:\\dir\\\\\" x", "p", {"C:\\dir\\", "x"}, "\"C:\\dir\\\\\" x"},
    // characters a shell would interpret are ordinary
    {"p $(rm -rf ~) ; `x` | y > z", "p", {"$(rm", "-rf", "~)", ";", "`x`", "|", "y", ">", "z"},
     "$(rm -rf ~) ; `x` | y > z"},
};

INSTANTIATE_TEST_SUITE_P(WindowsRules, CommandLineSplit, ::testing::ValuesIn(splitCases));

TEST(HostCommandSetting, splitsAtBlanksOnly)
{
    // Only blanks split the setting. The tab stays inside the second word, and the blanks at
    // either end give no empty words.
    EXPECT_EQ(SplitHostCommand(QStringLiteral("  kate   --new\t-x ")), (QStringList{"kate", "--new\t-x"}));
    EXPECT_EQ(SplitHostCommand(QString()), QStringList());
}

}  // namespace
