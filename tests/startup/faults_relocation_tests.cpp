// Faults while the installed matrices move into LIBRARY on a first start, with the real file
// layer: a disk that fills up, a LIBRARY that refuses writes. No matrix is lost.
#include "StartupFixture.h"

#include "startup/frmStartup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace {

class RelocationFaultTest : public StartupTest {
protected:
    void SetUp() override
    {
        world.Install();
        window = std::make_unique<frmStartup>(platform, settings);
        settings.InstallPath = QStringLiteral("C:\\TOLVEX");
    }

    bool IntoLibrary(const QString& host) const { return host.startsWith(tree.host(QStringLiteral("c/TOLVEX/LIBRARY/"))); }

    // Every matrix is whole in exactly one of the two folders; gives the names left behind.
    QStringList ExpectNothingLost() const
    {
        QStringList left;
        for (const QString& name : kMatrices) {
            const bool here = tree.exists(QStringLiteral("c/TOLVEX/") + name);
            const bool moved = tree.exists(QStringLiteral("c/TOLVEX/LIBRARY/") + name);
            EXPECT_NE(here, moved) << name;
            const QString where = (moved ? QStringLiteral("c/TOLVEX/LIBRARY/") : QStringLiteral("c/TOLVEX/")) + name;
            EXPECT_EQ(tree.read(where), AssetBytes(QStringLiteral("library/") + name)) << name;
            if (here)
                left << name;
        }
        return left;
    }

    std::unique_ptr<frmStartup> window;
};

// The disk is full from the third matrix on, at its first byte or part way through it: the first
// two move, each other one is reported once and stays, and the relocation runs to its end.
TEST_F(RelocationFaultTest, diskFullWhileMatricesMove_losesNoMatrix)
{
    for (const qint64 fullFrom : {qint64(0), qint64(40)}) {
        SCOPED_TRACE(fullFrom);
        auto started = std::make_shared<QSet<QString>>();
        tree.files.SetFaultHook({[this, started, fullFrom](const QString& host, qint64 bytes) {
                                     if (!IntoLibrary(host))
                                         return 0;
                                     started->insert(host);
                                     return started->size() > 2 && bytes >= fullFrom ? ENOSPC : 0;
                                 },
                                 {}, {}});
        window->RelocateLibrary();
        tree.files.SetFaultHook({});

        const QStringList left = ExpectNothingLost();
        EXPECT_EQ(left.size(), 4);
        ASSERT_EQ(ui.boxes.size(), left.size());
        for (const auto& box : ui.boxes)
            EXPECT_EQ(box.prompt, QStringLiteral(" Installatians ERROR  #14 "));
        EXPECT_FALSE(system.ended);

        // Once there is room again, the next relocation moves the rest.
        ui.boxes.clear();
        window->RelocateLibrary();
        EXPECT_TRUE(ExpectNothingLost().isEmpty());
        EXPECT_TRUE(ui.boxes.isEmpty());
        for (const QString& name : kMatrices)
            tree.files.RenameFile(QStringLiteral("C:\\TOLVEX\\LIBRARY\\") + name, QStringLiteral("C:\\TOLVEX\\") + name);
    }
}

// A LIBRARY that refuses every write (as a read-only folder does; the tests run as root, for whom
// permission bits do not hold): every matrix is reported and stays where it was installed.
TEST_F(RelocationFaultTest, libraryRefusingWrites_keepsEveryMatrix)
{
    tree.files.SetFaultHook({[this](const QString& host, qint64) { return IntoLibrary(host) ? EACCES : 0; },
                             [this](const QString& host) { return IntoLibrary(host) ? EACCES : 0; }, {}});
    window->RelocateLibrary();

    EXPECT_EQ(ExpectNothingLost().size(), kMatrices.size());
    EXPECT_EQ(tree.list(QStringLiteral("c/TOLVEX/LIBRARY")), QStringList());
    EXPECT_EQ(ui.boxes.size(), kMatrices.size());
    EXPECT_FALSE(system.ended);
}

}  // namespace
