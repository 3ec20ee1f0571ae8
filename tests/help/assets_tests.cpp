/*
 * Checks the program's bundled assets against fixed expectations. Each picture function must
 * return a pixmap of a set size, and its resource image must be 8-bit indexed, mostly blue and
 * partly near-white. The icon must be 32 by 32 with at most 16 colours, and each sample sequence
 * file must have CR LF lines that match one pattern at one length. The plain-text guide must
 * decode as windows-1252 and fit the help list's width. Files come from the source tree's assets
 * folder through ReadAsset, and pictures come from resources that the picture functions register.
 */
#include "assets/Pictures.h"
#include "platform/qt/Twips.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kAssets = QStringLiteral(TOLVEX_SOURCE_DIR "/assets/");

// Returns the whole file, or an empty array when it cannot be opened, so a missing asset shows up
// as a failed check on its contents rather than as an exception.
QByteArray ReadAsset(const QString& name)
{
    QFile f(kAssets + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One parameter of the SkyPicture suite: name becomes the test's suffix, picture is called first
// so its resource path exists, and size is what the returned pixmap must measure.
struct PictureCase {
    const char* name;
    std::function<QPixmap()> picture;
    const char* resource;
    QSize size;
};

const PictureCase kSkies[] = {
    {"Main", MainPicture, ":/pictures/main.png", {640, 480}},
    {"Startup", StartupPicture, ":/pictures/startup.png", {536, 259}},
    {"Help", HelpPicture, ":/pictures/help.png", {541, 432}},
};

class SkyPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SkyPicture, isABlueSkyWithWhiteClouds_in8BitsAPixel)
{
    const PictureCase& c = GetParam();
    EXPECT_EQ(c.picture().size(), c.size);

    const QImage image(QString::fromLatin1(c.resource));  // registered by the call above
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), 236);
    // Pixels with all three channels at least 235 count as cloud; of the rest, a pixel counts as
    // sky when blue exceeds red by more than 40, so (80,140,220) is sky and (200,200,230) counts
    // toward neither.
    qint64 sky = 0, cloud = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.red() >= 235 && p.green() >= 235 && p.blue() >= 235)
                ++cloud;
            else if (p.blue() > p.red() + 40)
                ++sky;
        }
    }
    // Widened to qint64 before multiplying; for 640 by 480, sky must exceed 153600 pixels and
    // cloud must exceed 6144.
    const qint64 all = qint64(image.width()) * image.height();
    EXPECT_GT(sky, all / 2) << "mostly blue sky";
    EXPECT_GT(cloud, all / 50) << "some white cloud";
}

INSTANTIATE_TEST_SUITE_P(Pictures, SkyPicture, ::testing::ValuesIn(kSkies),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST(ProgramIcon, is32By32In16Colours)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
    // The icon's pixmap size alone does not show the source image's size or colour table, so the
    // resource image is loaded and checked directly.
    const QImage image(QStringLiteral(":/icons/tolvex.png"));
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_LE(image.colorCount(), 16);
    // colorCount is zero for images without a colour table, so this also requires the icon to be
    // indexed.
    EXPECT_GT(image.colorCount(), 0);
}

// The sample files: sequences of one length over A C G T, each ending in "1"; comments with ";".
TEST(SampleSequences, areWellFormed_andOneHas200Sequences)
{
    // At least two files are needed, because the loop expects exactly one with 200 sequences and
    // each other with at least 8.
    const QStringList names = QDir(kAssets + QStringLiteral("samples")).entryList({QStringLiteral("*.seq")});
    ASSERT_GE(names.size(), 2);
    const QRegularExpression sequence(QStringLiteral("^[ACGT]{12,20}1$"));
    int refused = 0;
    for (const QString& name : names) {
        const QByteArray bytes = ReadAsset(QStringLiteral("samples/") + name);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << qPrintable(name);
        int count = 0;
        qsizetype length = -1;
        // Splitting on LF leaves an empty piece after the final CR LF; each remaining piece must
        // end in CR, which rejects bare LF line ends.
        QList<QByteArray> lines = bytes.split('\n');
        lines.removeLast();  // after the last line end
        for (const QByteArray& line : lines) {
            ASSERT_TRUE(line.endsWith('\r')) << qPrintable(name) << ": CR LF line ends";
            const QString text = QString::fromLatin1(line.chopped(1));
            if (text.startsWith(QLatin1Char(';')))
                continue;
            ASSERT_TRUE(sequence.match(text).hasMatch()) << qPrintable(name) << ": " << qPrintable(text);
            // The first sequence fixes the length that every later sequence in the same file must
            // match; comment lines set nothing.
            if (length < 0)
                length = text.size();
            EXPECT_EQ(text.size(), length) << qPrintable(name) << ": sequences of one length";
            ++count;
        }
        // A file with 200 or more sequences must have exactly 200 and counts toward the single
        // refused sample; any other file must have at least 8.
        if (count >= 200) {
            EXPECT_EQ(count, 200) << qPrintable(name);
            ++refused;
        } else {
            EXPECT_GE(count, 8) << qPrintable(name);
        }
    }
    EXPECT_EQ(refused, 1) << "one sample shows the refusal";
}

// The plain-text guide: CR LF lines in windows-1252, each fitting the help window's list.
TEST(UserGuide, textFitsTheHelpList_andDocumentIsRtf)
{
    const QByteArray bytes = ReadAsset(QStringLiteral("Tolvex.txt"));
    ASSERT_FALSE(bytes.isEmpty());
    // Both counts equal the CR LF count only when every CR is followed by LF and every LF is
    // preceded by CR.
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    QStringDecoder decode("windows-1252");
    const QString text = decode(bytes);
    EXPECT_FALSE(decode.hasError());

    const QFontMetrics metrics(SansSerif(9.75));
    const int room = Px(7335) - 30;  // the list's width less its frame and scroll bar
    // Splitting on CR LF also yields an empty piece after the final line end; its zero width
    // passes the check.
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        EXPECT_LE(metrics.horizontalAdvance(line), room) << qPrintable(line);

    const QByteArray doc = ReadAsset(QStringLiteral("Tolvex.doc"));
    // The .doc guide is checked only as RTF: its header, a closing brace once surrounding
    // whitespace is trimmed, and one phrase it must contain.
    EXPECT_TRUE(doc.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(doc.trimmed().endsWith('}'));
    EXPECT_TRUE(doc.contains("Generate matrix description"));
}

}  // namespace
