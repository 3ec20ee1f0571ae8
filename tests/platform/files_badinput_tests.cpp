// Random paths at every file service: a numbered error or a result, never a crash.
#include "platform/AppError.h"
#include "tests/support/TempDriveTree.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

// No "z": every path stays inside the temporary tree.
QString RandomPath(QRandomGenerator& random)
{
    // The alphabet mixes separators, dots, colons, wildcards, a blank, non-ASCII letters, a NUL
    // and a lone surrogate, so paths hit invalid characters as well as valid names; the
    // 260-character piece pushes names past length limits.
    static const QString alphabet = QString::fromUtf8("\\\\\\//..::aAbB*?~ \u00e4\u00c4\u20ac") + QChar(0) + QChar(0xd800);
    const QStringList pieces = {"C:", "c:", "D:", "..", ".", "\\", "Tolvex", "TOLVEX", "x.seq", QString(260, 'n')};
    QString path;
    // Up to 11 parts, each one a whole piece one time in three and otherwise a single alphabet
    // character; a length of 0 gives the empty path.
    const int length = int(random.bounded(12));
    for (int i = 0; i < length; ++i)
        path += random.bounded(3) == 0 ? pieces[int(random.bounded(qsizetype(pieces.size())))]
                                       : QString(alphabet[int(random.bounded(qsizetype(alphabet.size())))]);
    return path;
}

TEST(FilesBadInput, randomPaths_giveNumberedErrorsOnly)
{
    TempDriveTree tree;
    tree.write("c/Tolvex/x.seq", "a\r\n");
    LinuxFiles& files = tree.files;
    // A fixed seed draws the same 3000 paths on every run, so a failure can be repeated.
    QRandomGenerator random(99);
    for (int round = 0; round < 3000; ++round) {
        const QString path = RandomPath(random);
        const QString other = RandomPath(random);
        // round % 12 spreads the rounds evenly over the twelve calls, 250 rounds each.
        const int step = round % 12;
        try {
            switch (step) {
            case 0: files.FullPath(path); break;
            case 1: files.HostPath(path); break;
            case 2: files.FileExists(path); break;
            case 3: files.ListFiles(path, other, true); break;
            case 4: files.OpenInput(path); break;
            case 5: files.GetShortPathName(path); break;
            case 6: files.ChangeDirectory(path); break;
            case 7: files.ChangeDrive(path); break;
            case 8: files.MakeDirectory(path); break;
            // The output file is closed in the same round it was opened.
            case 9: files.OpenOutput(path)->Close(); break;
            case 10: files.CopyFile("C:\\Tolvex\\x.seq", path); break;
            case 11: files.WindowsPath(path); break;
            }
        } catch (const AppError& e) {
            EXPECT_GT(e.number(), 0);
        } catch (...) {
            ADD_FAILURE() << "not a numbered error: step " << step << " path " << path.toStdString();
        }
        // Whatever failed, the current directory must still be at least a drive root such as "C:\"
        // in length.
        EXPECT_TRUE(files.CurrentDirectory().size() >= 3);
    }
    // None of the calls, CopyFile onto random targets included, may change the source file.
    EXPECT_EQ(tree.read("c/Tolvex/x.seq"), "a\r\n");
}

}  // namespace
