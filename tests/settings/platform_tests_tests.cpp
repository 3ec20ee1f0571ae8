/*
 * Tests the helpers that read platform flags and the version word through a FakeSystem, which
 * counts flag queries and lets each row set the flags, the version and the decimal separator.
 */
#include "settings/PlatformTests.h"

#include "platform/fake/FakeSystem.h"

#include <gtest/gtest.h>

namespace {
using namespace Qt::StringLiterals;

TEST(PlatformTests, bitTests_overTheFlags)
{
    // Bits 0 and 1 are tested on their own, and a platform is supported when either is set. So 4
    // and 0x7ffffffc, with neither low bit, are unsupported, while -1 sets both. The call counts
    // show every test queries the flags again.
    const struct {
        qint32 flags;
        bool bit0, bit1, supported;
    } cases[] = {
        {0, false, false, false}, {1, true, false, true},  {2, false, true, true},
        {3, true, true, true},    {4, false, false, false}, {-1, true, true, true},
        {0x7ffffffc, false, false, false},
    };
    for (const auto& c : cases) {
        FakeSystem system;
        system.platformFlags = c.flags;
        EXPECT_EQ(IsPlatformBit0(system), c.bit0) << c.flags;
        EXPECT_EQ(IsPlatformBit1(system), c.bit1) << c.flags;
        EXPECT_EQ(system.platformCalls, 2);
        EXPECT_EQ(IsSupportedPlatform(system), c.supported) << c.flags;
        EXPECT_EQ(system.platformCalls, 4);  // asked again, once per bit
    }
}

TEST(PlatformTests, winVersionText_twoDecimalsWithTheUsersSeparator)
{
    // The text is the low byte plus the next byte divided by 100, printed with two decimals and
    // the user's separator, and higher bytes are ignored. So 0xC0DE0A04 gives 4 + 0.10 = 4.10, and
    // a minor past 99 carries over: 0xFFFF gives 255 + 2.55 = 257.55.
    const struct {
        quint32 version;
        QChar separator;
        QString expected;
    } cases[] = {
        {0x0004, u'.', u"4.00"_s},      {0x0A04, u'.', u"4.10"_s},     {0x0105, u'.', u"5.01"_s},
        {0xC0DE0A04, u'.', u"4.10"_s},  {0x0A04, u',', u"4,10"_s},     {0x0000, u'.', u"0.00"_s},
        {0xFFFF, u'.', u"257.55"_s},    {0x0F06, u',', u"6,15"_s},
    };
    for (const auto& c : cases) {
        FakeSystem system;
        system.version = c.version;
        system.decimalSeparator = c.separator;
        EXPECT_EQ(WinVersionText(system), c.expected) << c.version;
    }
}
}  // namespace
