/*
 * Checks the engine-contract helpers: the window title chosen by platform bit 0, the command line,
 * and the result stem.
 */
#include "frontend/EngineContract.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* text)
{
    return QString::fromLatin1(text);
}

}  // namespace

TEST(EngineContract, windowTitleFollowsPlatformBit0)
{
    EXPECT_EQ(Engine::WindowTitle(true, S("C:\\TOLVEX")), S("C:\\TOLVEX\\QUORIX.EXE"));
    EXPECT_EQ(Engine::WindowTitle(true, S("C:\\Program Files\\Tolvex")), S("C:\\Program Files\\Tolvex\\QUORIX.EXE"));
    // An empty folder still gives the leading backslash.
    EXPECT_EQ(Engine::WindowTitle(true, QString()), S("\\QUORIX.EXE"));
    // With bit 0 clear, the title is the bare "QUORIX".
    EXPECT_EQ(Engine::WindowTitle(false, S("C:\\TOLVEX")), S("QUORIX"));
}

TEST(EngineContract, commandLineQuotesOnlyTheInputPath)
{
    EXPECT_EQ(Engine::CommandLine(S("C:\\PROGRA~1\\TOLVEX"), S("C:\\My Data\\a.seq"), S("Id"), S("Desc")),
              S("C:\\PROGRA~1\\TOLVEX\\QUORIX.EXE \"C:\\My Data\\a.seq\" Id Desc"));
    // Empty ID and description still leave both separators, so the line ends in two spaces.
    EXPECT_EQ(Engine::CommandLine(S("C:\\T"), S("C:\\a.seq"), QString(), QString()), S("C:\\T\\QUORIX.EXE \"C:\\a.seq\"  "));
    EXPECT_EQ(Engine::Arguments(S("C:\\a.seq"), QString(), S("D")), (QStringList{S("C:\\a.seq"), QString(), S("D")}));
}

TEST(EngineContract, resultStemEndsAtTheFirstDot)
{
    const struct {
        const char* title;
        const char* stem;
    } cases[] = {{"sample.seq", "sample."}, {"a.b.seq", "a."}, {".seq", "."}, {"noext", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Engine::ResultStem(S(c.title)), S(c.stem)) << c.title;
}
