#include "main_fixture.h"

#include "frontend/CheckSequenceFile.h"
#include "platform/AppError.h"
#include "platform/linux/LinuxFiles.h"

namespace {

struct LineCase {
    const char* line;
    bool counts;
};

// One line each; "why" in the comment.
const LineCase kLines[] = {
    {"ACGT1", true},    // allowed characters, ends with its first "1"
    {"1", true},        // one character, its first "1"
    {"A1C2", true},     // ends with its first "2"; the earlier "1" does not matter
    {"A2C1", true},     // ends with its first "1"; the earlier "2" does not matter
    {"acgt2", true},    // lower case is allowed
    {"", false},        // empty
    {"ACGT", false},    // the last character is no "1" or "2"
    {"AC2G2", false},   // the last "2" is not the first "2"
    {"11", false},      // the last "1" is not the first "1"
    {"ACNT1", false},   // "N" is not allowed
    {" ;x", false},     // no comment, and a blank is not allowed
    {";ACGT1", false},  // comment line
    {"ACGT1 ", false},  // a trailing blank is the last character
    {"AC\xe7T1", false},  // a character outside ASCII is not allowed
};

QByteArray Repeat(const QByteArray& line, int times, const char* end = "\r\n")
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += line + end;
    return bytes;
}

}  // namespace

class SequenceCheck : public MainWindowTest {
protected:
    bool Accepts(const QByteArray& bytes)
    {
        tree.write(QStringLiteral("c/DATA/x.seq"), bytes);
        return CheckSequenceFile(tree.files, QStringLiteral("C:\\DATA\\x.seq"));
    }
};

// Each line of the table, written 200 times: refused exactly when it counts. The decoded form
// (for code pages that are not ASCII supersets) gives the same answer.
TEST_F(SequenceCheck, linesCountAsTheTableSays)
{
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.line);
        const QByteArray line(c.line);
        EXPECT_EQ(IsSequenceLine(QByteArrayView(line)), c.counts);
        EXPECT_EQ(IsSequenceLine(QStringView(QString::fromLatin1(line))), c.counts);
        EXPECT_EQ(Accepts(Repeat(line, 200)), !c.counts);
        EXPECT_TRUE(Accepts(Repeat(line, 199)));
    }
}

// Long lines are checked in blocks: a wrong character, or the closing digit, anywhere before the
// last character stops the count, whatever the line's length.
TEST_F(SequenceCheck, longLinesAreCheckedAtEveryPosition)
{
    const QByteArray bases = "ACGTacgt2";
    for (int length : {17, 18, 31, 32, 33, 34, 47, 48, 49, 64, 65, 66, 97, 130}) {
        for (const char last : {'1', '2'}) {
            QByteArray line(length, 'A');
            for (int i = 0; i + 1 < length; ++i)
                line[i] = bases[i % (last == '2' ? 8 : 9)];
            line[length - 1] = last;
            SCOPED_TRACE(line.toStdString());
            ASSERT_TRUE(IsSequenceLine(QByteArrayView(line)));
            for (int i = 0; i + 1 < length; ++i) {
                for (const char bad : {'N', ' ', ';', last, char(last ^ 0x20), '\x11', '\xc1', '!'}) {
                    QByteArray wrong = line;
                    wrong[i] = bad;
                    EXPECT_FALSE(IsSequenceLine(QByteArrayView(wrong))) << "at " << i << " " << int(bad);
                    EXPECT_FALSE(IsSequenceLine(QStringView(QString::fromLatin1(wrong))));
                }
            }
        }
    }
}

TEST_F(SequenceCheck, twoHundredCountedLinesAmongOthersAreRefused)
{
    // Comments and lines that do not count stand anywhere; a sequence over several lines counts once.
    const QByteArray mixed = ";header\r\nACGT\r\nACGA1\r\nNNNN\r\n";
    EXPECT_TRUE(Accepts(";top\r\n" + Repeat(mixed, 199)));
    EXPECT_FALSE(Accepts(";top\r\n" + Repeat(mixed, 199) + "ACGT\r\nTT2"));
    EXPECT_FALSE(Accepts(Repeat("ACGT1", 200, "\r")));  // CR alone ends a line too
}

TEST_F(SequenceCheck, filesWithoutCountedLinesAreAccepted)
{
    EXPECT_TRUE(Accepts(""));
    EXPECT_TRUE(Accepts("This is a letter,\r\nnot a sequence file.\r\n"));
    EXPECT_TRUE(Accepts(Repeat("ACGT1", 500, "\n")));  // LF alone: one line, which does not count
}

// Counts beyond 16 bits: no overflow, the file is refused like any other.
TEST_F(SequenceCheck, manyLinesAndLongLinesAreCheckedWithoutOverflow)
{
    EXPECT_FALSE(Accepts(Repeat("A1", 40000)));
    EXPECT_FALSE(Accepts(Repeat(QByteArray(40000, 'C') + '2', 200)));
    EXPECT_TRUE(Accepts(Repeat(QByteArray(40000, 'C') + '2', 199)));
    EXPECT_TRUE(Accepts(Repeat(QByteArray(70000, 'C') + '2', 1) + Repeat(QByteArray(33000, 'G'), 300)));
}

TEST_F(SequenceCheck, aFileThatCannotBeOpenedRaisesToTheCaller)
{
    try {
        CheckSequenceFile(tree.files, QStringLiteral("C:\\DATA\\missing.seq"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), Err::FileNotFound);
    }
    tree.mkdir(QStringLiteral("c/DATA/folder.seq"));
    EXPECT_THROW(CheckSequenceFile(tree.files, QStringLiteral("C:\\DATA\\folder.seq")), AppError);
}

// A code page that is no ASCII superset reads decoded lines and counts the same.
TEST_F(SequenceCheck, decodedReadingCountsTheSame)
{
    LinuxFiles sjis(tree.root(), QStringLiteral("Shift_JIS"));
    tree.write(QStringLiteral("c/DATA/x.seq"), Repeat("ACGT1", 199) + Repeat("AC2G2", 5));
    ASSERT_FALSE(sjis.OpenInput(QStringLiteral("C:\\DATA\\x.seq"))->AsciiCompatible());
    EXPECT_TRUE(CheckSequenceFile(sjis, QStringLiteral("C:\\DATA\\x.seq")));
    tree.write(QStringLiteral("c/DATA/x.seq"), Repeat("ACGT1", 200));
    EXPECT_FALSE(CheckSequenceFile(sjis, QStringLiteral("C:\\DATA\\x.seq")));
}
