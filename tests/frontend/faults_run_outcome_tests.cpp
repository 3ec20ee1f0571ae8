// Faults while a run's result files move into Library, with the real file layer: a full disk, a
// Library that refuses writes, a result file that vanishes between the test and the move.
#include "run_fixture.h"

#include "platform/linux/LinuxFiles.h"
#include "tests/support/ForwardingFiles.h"

#include <QRandomGenerator>

#include <cerrno>

namespace {

const QStringList kResults = {QStringLiteral("sample.ali"), QStringLiteral("sample.mat"), QStringLiteral("sample.sel")};

// Forwards to the real file layer; the existence test of one name deletes that file after it has
// said the file exists, as another program might between the test and the move.
class VanishingFiles : public ForwardingFiles {
public:
    VanishingFiles(Files& real, QString vanishing) : ForwardingFiles(real), vanishing_(std::move(vanishing)) {}

    bool FileExists(const QString& path) override
    {
        const bool exists = real_.FileExists(path);
        if (exists && path.endsWith(vanishing_, Qt::CaseInsensitive))
            real_.DeleteFile(path);
        return exists;
    }

private:
    QString vanishing_;
};

class RunOutcomeFaultTest : public RunFixture {
protected:
    QMap<QString, QByteArray> written;  // what the engine left, by name

    // The engine leaves three result files of some size, each of other bytes.
    void EngineLeavesLargeResults()
    {
        programs.onStart = [this](const FakePrograms::Started&) {
            for (const QString& name : kResults) {
                QByteArray bytes(96 * 1024, '\0');
                for (char& c : bytes)
                    c = static_cast<char>('A' + QRandomGenerator::global()->bounded(26));
                tree.write(QStringLiteral("c/TOLVEX/") + name, bytes);
                written.insert(name, bytes);
            }
        };
    }

    bool IntoLibrary(const QString& hostPath) const
    {
        return hostPath.startsWith(tree.host(QStringLiteral("c/TOLVEX/Library/")));
    }

    // Every result file is whole in exactly one of the two folders.
    void ExpectNothingLost() const
    {
        for (const QString& name : kResults) {
            const bool here = tree.exists(QStringLiteral("c/TOLVEX/") + name);
            const bool moved = tree.exists(QStringLiteral("c/TOLVEX/Library/") + name);
            EXPECT_NE(here, moved) << name.toStdString();
            const QString where = (moved ? QStringLiteral("c/TOLVEX/Library/") : QStringLiteral("c/TOLVEX/")) + name;
            EXPECT_EQ(tree.read(where), written.value(name)) << name.toStdString();
        }
    }

    int InfoBoxes() const
    {
        int n = 0;
        for (const auto& box : ui.boxes)
            n += box.title == QLatin1String("INFO") ? 1 : 0;
        return n;
    }
};

// A disk that fills up part way through each copy, or from the second file on: every file stays
// whole in one place, each failed move says so once, and the run still ends with INFO.
TEST_F(RunOutcomeFaultTest, diskFullWhileResultsMove_losesNothing)
{
    struct Case {
        const char* what;
        qint64 fullFrom;  // bytes into a Library file
        int filesBeforeFull;
    };
    for (const Case c : {Case{"at once", 0, 0}, Case{"part way", 40'000, 0}, Case{"after the first file", 0, 1}}) {
        SCOPED_TRACE(c.what);
        ui.boxes.clear();
        written.clear();
        for (const QString& name : kResults)
            if (tree.exists(QStringLiteral("c/TOLVEX/Library/") + name))
                tree.files.DeleteFile(QStringLiteral("C:\\TOLVEX\\Library\\") + name);
        EngineLeavesLargeResults();
        auto started = std::make_shared<QSet<QString>>();
        tree.files.SetFaultHook({[this, c, started](const QString& host, qint64 bytes) {
                                     if (!IntoLibrary(host))
                                         return 0;
                                     started->insert(host);
                                     return started->size() > c.filesBeforeFull && bytes >= c.fullFrom ? ENOSPC : 0;
                                 },
                                 {}, {}});
        Click();
        tree.files.SetFaultHook({});

        ExpectNothingLost();
        const int failed = 3 - c.filesBeforeFull;
        EXPECT_EQ(ui.boxes.size(), failed + 1);
        for (int i = 0; i < failed; ++i)
            EXPECT_EQ(ui.boxes[i].prompt, QStringLiteral(" Installatians ERROR  #14 "));
        EXPECT_EQ(InfoBoxes(), 1);
        ExpectIdle();
    }
}

// A Library folder that refuses every write (as a read-only folder does; the tests run as root,
// for whom permission bits do not hold): no file leaves the program directory.
TEST_F(RunOutcomeFaultTest, libraryRefusingWrites_keepsEveryResultInTheProgramDirectory)
{
    EngineLeavesLargeResults();
    tree.files.SetFaultHook({[this](const QString& host, qint64) { return IntoLibrary(host) ? EACCES : 0; },
                             [this](const QString& host) { return IntoLibrary(host) ? EACCES : 0; }, {}});
    Click();

    ExpectNothingLost();
    for (const QString& name : kResults) {
        EXPECT_TRUE(tree.exists(QStringLiteral("c/TOLVEX/") + name));
        EXPECT_FALSE(tree.exists(QStringLiteral("c/TOLVEX/Library/") + name));
    }
    EXPECT_EQ(tree.list(QStringLiteral("c/TOLVEX/Library")), QStringList());
    ASSERT_EQ(ui.boxes.size(), 4);
    EXPECT_EQ(InfoBoxes(), 1);
    ExpectIdle();
}

// The "mat" file goes between its existence test and its move: it is reported as not movable,
// the other two move, and the "sel" file found gives INFO.
TEST_F(RunOutcomeFaultTest, resultVanishingBeforeItsMove_isReportedAndTheOthersMove)
{
    VanishingFiles files(tree.files, QStringLiteral("\\sample.mat"));
    Platform vanishing{files, programs, system, clock, ui};
    frmMain main(vanishing, settings);
    main.InputPath = QStringLiteral("C:\\DATA\\sample.seq");
    {
        const QSignalBlocker quiet(main.Text3);
        main.Text3->setText(QStringLiteral("sample.seq"));
    }
    main.Text1->setText(QStringLiteral("sample"));
    main.Text2->setText(QStringLiteral("Demo"));
    EngineLeavesLargeResults();

    RunGuarded(vanishing, [&main] { main.Command4_Click(1); });

    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("  Kann Datei sample.mat nicht verschieben   "));
    EXPECT_EQ(ui.boxes[1].title, QStringLiteral("INFO"));
    EXPECT_FALSE(tree.exists(QStringLiteral("c/TOLVEX/sample.mat")));
    EXPECT_FALSE(tree.exists(QStringLiteral("c/TOLVEX/Library/sample.mat")));
    for (const QString& name : {QStringLiteral("sample.ali"), QStringLiteral("sample.sel")}) {
        EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/Library/") + name), written.value(name));
        EXPECT_FALSE(tree.exists(QStringLiteral("c/TOLVEX/") + name));
    }
    EXPECT_TRUE(main.isEnabled());
}

}  // namespace
