// The one line reader: line ends, buffer boundaries, large and odd input, code page.
#include "platform/AppError.h"
#include "platform/linux/FileLineReader.h"
#include "tests/support/TempDriveTree.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <vector>

namespace {

// The reader's buffer size, so cases can place a CR exactly at the end of one buffer fill.
constexpr qsizetype Block = FileLineReader::BufferSize;

// Collects every raw line until ReadRawLine returns false, copying each view into its own array
// before the next read.
std::vector<QByteArray> RawLines(LineReader& reader)
{
    std::vector<QByteArray> lines;
    QByteArrayView line;
    while (reader.ReadRawLine(line))
        lines.emplace_back(line.toByteArray());
    return lines;
}

// The rule written out plainly, to check the streamed reader against.
std::vector<QByteArray> SplitPlainly(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    QByteArray current;
    // open records whether bytes follow the last CR, so a final line without a line end is kept
    // and a file ending in CR gets no empty extra line. For "a\r\nb", "a" is pushed at the CR, the
    // LF is skipped, and "b" is pushed after the loop.
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Only CR ends a line; an LF right after it is swallowed as part of the same line end, and
        // any other LF stays in the line's text.
        if (bytes[i] == '\r') {
            lines.push_back(current);
            current.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            current.append(bytes[i]);
            open = true;
        }
    }
    if (open)
        lines.push_back(current);
    return lines;
}

class FilesReader : public ::testing::Test {
protected:
    // Writes the bytes to c/in.txt and opens it under an upper-case DOS name, so each call
    // replaces the previous case's file.
    std::unique_ptr<LineReader> Open(const QByteArray& bytes)
    {
        tree.write("c/in.txt", bytes);
        return tree.files.OpenInput("C:\\IN.TXT");
    }
    TempDriveTree tree;
};

struct SplitCase {
    const char* name;
    QByteArray bytes;
    std::vector<QByteArray> lines;
};

TEST_F(FilesReader, lineEnds_table)
{
    // Block - 1 filler bytes put the next byte, usually a CR, at the last position of the first
    // buffer fill, so a following LF lies in the next fill and must still join the same line end.
    const QByteArray filler(Block - 1, 'a');
    const SplitCase cases[] = {
        {"empty file", "", {}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF alone is a character", "a\nb\r\nc\n", {"a\nb", "c\n"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"CR LF at end gives no empty line", "a\r\n", {"a"}},
        {"empty lines", "\r\r\n\r", {"", "", ""}},
        {"LF CR", "a\n\rb", {"a\n", "b"}},
        {"CR CR LF", "a\r\r\n", {"a", ""}},
        {"only LF", "\n", {"\n"}},
        {"NUL bytes", QByteArray("a\0b\r\0\r\n", 7), {QByteArray("a\0b", 3), QByteArray("\0", 1)}},
        {"CR at buffer end, LF after it", filler + "\r\nnext", {filler, "next"}},
        {"CR at buffer end, text after it", filler + "\rnext\r\n", {filler, "next"}},
        {"CR at buffer end, then end of file", filler + "\r", {filler}},
        {"CR LF exactly filling the buffer", filler.left(Block - 2) + "\r\n" + "b", {filler.left(Block - 2), "b"}},
        {"line across the boundary", "x\r" + filler + "yz\r\n", {"x", filler + "yz"}},
        {"buffer ends with line, file ends", filler + "b", {filler + "b"}},
    };
    for (const SplitCase& c : cases) {
        auto reader = Open(c.bytes);
        EXPECT_EQ(RawLines(*reader), c.lines) << c.name;
        // Every case must report AtEnd after its last line, including cases that end in a bare CR.
        EXPECT_TRUE(reader->AtEnd()) << c.name;
    }
}

// AtEnd must be false while a line remains and true right after the last one, even when only a
// swallowed LF is left; asking twice checks that the call changes nothing.
TEST_F(FilesReader, atEnd_isExactAfterEveryLine)
{
    const QByteArray filler(Block - 1, 'a');
    for (const QByteArray& bytes : {QByteArray("a\r\nb\r\n"), QByteArray("a\rb"), filler + "\r\n", filler + "\r\nb"}) {
        auto reader = Open(bytes);
        const auto expected = SplitPlainly(bytes);
        for (const QByteArray& line : expected) {
            ASSERT_FALSE(reader->AtEnd());
            // ReadLine returns decoded text; toLatin1 turns these ASCII lines back into bytes for
            // comparison.
            EXPECT_EQ(reader->ReadLine().toLatin1(), line);
        }
        EXPECT_TRUE(reader->AtEnd());
        EXPECT_TRUE(reader->AtEnd());
    }
}

// A ReadLine past the last line raises InputPastEnd, while ReadRawLine just returns false; an
// empty file is at its end from the start.
TEST_F(FilesReader, readPastEnd_isError62)
{
    auto reader = Open("only\r\n");
    reader->ReadLine();
    try {
        reader->ReadLine();
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), Err::InputPastEnd);
    }
    QByteArrayView line;
    EXPECT_FALSE(reader->ReadRawLine(line));
    auto empty = Open("");
    EXPECT_TRUE(empty->AtEnd());
    EXPECT_THROW(empty->ReadLine(), AppError);
}

TEST_F(FilesReader, randomBytes_matchThePlainRule)
{
    QRandomGenerator random(1234);
    for (int round = 0; round < 20; ++round) {
        // Up to three buffers of bytes, at least one in ten a CR and one in ten an LF, so line
        // ends often straddle buffer boundaries.
        QByteArray bytes(qsizetype(random.bounded(3 * Block)), '\0');
        for (char& b : bytes) {
            const quint32 pick = random.bounded(10);
            b = pick == 0 ? '\r' : pick == 1 ? '\n' : char(random.bounded(256));
        }
        auto reader = Open(bytes);
        EXPECT_EQ(RawLines(*reader), SplitPlainly(bytes)) << "round " << round;
        // Decoding never fails, whatever the bytes.
        auto again = tree.files.OpenInput("c:\\in.txt");
        while (!again->AtEnd())
            again->ReadLine();
    }
}

TEST_F(FilesReader, tenMegabyteLine)
{
    // A 10 MiB line, far larger than the buffer, must come back whole as 10485760 characters.
    const QByteArray big(10 * 1024 * 1024, 'G');
    auto reader = Open("head\r\n" + big + "\r\ntail");
    EXPECT_EQ(reader->ReadLine(), "head");
    const QString line = reader->ReadLine();
    EXPECT_EQ(line.size(), big.size());
    EXPECT_EQ(reader->ReadLine(), "tail");
    EXPECT_TRUE(reader->AtEnd());
}

TEST_F(FilesReader, decodesTheCodePage_andSurvivesUnmappableBytes)
{
    auto reader = Open("gr\xfc\xdf \xe4\x80\r\n\x81\x8d\x8f\x90\x9d\r\n");
    EXPECT_EQ(reader->ReadLine(), QString::fromUtf8("grüß ä€"));
    // Five bytes on the second line come back as five characters, so bytes the code page leaves
    // unmapped still give one character each rather than being dropped.
    EXPECT_EQ(reader->ReadLine().size(), 5);

    // A second file layer over the same tree uses UTF-8 as its code page: invalid or cut-off
    // sequences become replacement characters, and the next line still decodes normally.
    LinuxFiles utf8(tree.root(), QStringLiteral("UTF-8"));
    tree.write("c/u.txt", "\xc3\xa4\xff\xc3\r\n\xe2\x82\xac");
    auto u = utf8.OpenInput("C:\\u.txt");
    const QString first = u->ReadLine();
    EXPECT_TRUE(first.startsWith(QString::fromUtf8("ä")));
    EXPECT_TRUE(first.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(u->ReadLine(), QString::fromUtf8("€"));
}

TEST_F(FilesReader, asciiCompatible_perCodePage)
{
    tree.write("c/x.txt", "x");
    // An unknown code page name counts as compatible, while UTF-16LE and Shift_JIS do not.
    const struct {
        const char* codePage;
        bool compatible;
    } cases[] = {{"windows-1252", true}, {"ISO-8859-1", true}, {"UTF-8", true}, {"ISO-8859-15", true},
                 {"UTF-16LE", false}, {"Shift_JIS", false}, {"no-such-page", true}};
    for (const auto& c : cases) {
        LinuxFiles files(tree.root(), QString::fromLatin1(c.codePage));
        EXPECT_EQ(files.OpenInput("C:\\x.txt")->AsciiCompatible(), c.compatible) << c.codePage;
    }
}

TEST_F(FilesReader, closedReader_hasNoLines)
{
    auto reader = Open("a\r\nb\r\n");
    reader->ReadLine();
    // After Close the reader reports AtEnd and gives no more lines, even though one line was left
    // unread.
    reader->Close();
    EXPECT_TRUE(reader->AtEnd());
    QByteArrayView line;
    EXPECT_FALSE(reader->ReadRawLine(line));
}

}  // namespace
