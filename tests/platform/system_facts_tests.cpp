/*
 * Tests how LinuxSystem derives platform facts: a flag word parsed from an environment setting, a
 * version word built from the kernel release string that uname reports, and a support address
 * taken from the environment or a default.
 */
#include "platform/linux/LinuxSystem.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/utsname.h>

namespace {

TEST(PlatformFlagsSetting, decimalIntegerElseOne)
{
    // Only a whole decimal integer is taken, with surrounding blanks allowed, and 0 and negatives
    // are kept. Empty, hex, fractional, trailing-text or out-of-range input falls back to 1.
    const struct {
        const char* setting;
        qint32 flags;
    } cases[] = {
        {"", 1}, {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"-1", -1}, {" 2 ", 2},
        {"abc", 1}, {"2x", 1}, {"0x2", 1}, {"1.5", 1}, {"99999999999", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePlatformFlags(QString::fromUtf8(c.setting)), c.flags) << c.setting;
}

// The variable changes between calls on one object, so a value cached at the first call would fail
// the later checks. The last line clears it for the tests that follow.
TEST(PlatformFlagsSetting, readFromEnvironmentAtEachCall)
{
    LinuxSystem system(QDir::tempPath());
    qunsetenv("TOLVEX_WINPLATFORM");
    EXPECT_EQ(system.GetWinPlatform(), 1);
    qputenv("TOLVEX_WINPLATFORM", "2");
    EXPECT_EQ(system.GetWinPlatform(), 2);
    qputenv("TOLVEX_WINPLATFORM", "none");
    EXPECT_EQ(system.GetWinPlatform(), 1);
    qunsetenv("TOLVEX_WINPLATFORM");
}

TEST(VersionWord, majorInLowByteMinorInNext)
{
    // The major number goes to the low byte and the minor to the next, so "4.10.0" gives 0x0A04.
    // Text without a leading number gives 0.
    EXPECT_EQ(VersionWordOfRelease(QStringLiteral("6.1.0-18-amd64")), 0x0106u);
    EXPECT_EQ(VersionWordOfRelease(QStringLiteral("4.10.0")), 0x0A04u);
    EXPECT_EQ(VersionWordOfRelease(QStringLiteral("5.15")), 0x0F05u);
    EXPECT_EQ(VersionWordOfRelease(QStringLiteral("unknown")), 0u);

    struct utsname names {};
    ASSERT_EQ(::uname(&names), 0);
    LinuxSystem system(QDir::tempPath());
    EXPECT_EQ(system.GetVersion(), VersionWordOfRelease(QString::fromLatin1(names.release)));
    // A real kernel release has a nonzero major number, so a nonzero low byte shows the live
    // release string was parsed.
    EXPECT_NE(system.GetVersion() & 0xFF, 0u);
}

TEST(SupportAddress, settingElseDefault)
{
    LinuxSystem system(QDir::tempPath());
    qunsetenv("TOLVEX_SUPPORT_EMAIL");
    EXPECT_EQ(system.SupportAddress(), QStringLiteral("support@tolvex.example"));
    qputenv("TOLVEX_SUPPORT_EMAIL", "help@lab.example");
    EXPECT_EQ(system.SupportAddress(), QStringLiteral("help@lab.example"));
    qunsetenv("TOLVEX_SUPPORT_EMAIL");
}

}  // namespace
