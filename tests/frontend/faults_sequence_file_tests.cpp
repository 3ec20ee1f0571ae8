// Faults of the chosen sequence file, with the real file layer: a folder, a FIFO, a device, a
// file that goes before it is read. None hangs, none is taken as the input.
#include "run_fixture.h"

#include "frontend/CheckSequenceFile.h"
#include "tests/support/ErrorOf.h"

#include <QFile>

#include <chrono>
#include <future>
#include <sys/stat.h>

namespace {

class SequenceFileFaultTest : public RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        tree.mkdir(QStringLiteral("c/DATA/folder.seq"));
        ASSERT_EQ(::mkfifo(tree.host(QStringLiteral("c/DATA/pipe.seq")).toLocal8Bit().constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), tree.host(QStringLiteral("c/DATA/zero.seq"))));
    }

    // The error number of the check, or -1 when it did not return within five seconds. A check
    // blocked on the FIFO is released by a writer, so that the test ends either way.
    int CheckError(const QString& path)
    {
        auto check = std::async(std::launch::async, [this, path] {
            return ErrorOf([this, &path] { CheckSequenceFile(tree.files, path); });
        });
        if (check.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
            return check.get();
        QFile writer(tree.host(QStringLiteral("c/DATA/pipe.seq")));
        (void)writer.open(QIODevice::WriteOnly);
        writer.close();
        check.wait();
        return -1;
    }
};

TEST_F(SequenceFileFaultTest, noRegularFile_isRefusedAtOnceWithError75)
{
    for (const char* path : {"C:\\DATA\\folder.seq", "C:\\DATA\\pipe.seq", "C:\\DATA\\zero.seq", "Z:\\dev\\zero",
                             "Z:\\dev\\null"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(CheckError(QString::fromLatin1(path)), 75);
    }
}

// The selection ends silently on such a choice and keeps the file chosen before.
TEST_F(SequenceFileFaultTest, choosingNoRegularFile_keepsTheEarlierInput)
{
    for (const char* path : {"C:\\DATA\\folder.seq", "C:\\DATA\\pipe.seq", "C:\\DATA\\zero.seq", "C:\\DATA\\gone.seq"}) {
        SCOPED_TRACE(path);
        ui.choices = {QString::fromLatin1(path)};
        RunGuarded(platform, [this] { window->Command1_Click(); });
        EXPECT_TRUE(ui.boxes.isEmpty());
        EXPECT_EQ(window->InputPath, QStringLiteral("C:\\DATA\\sample.seq"));
        EXPECT_EQ(window->Text3->text(), QStringLiteral("sample.seq"));
        EXPECT_EQ(window->Text1->text(), QStringLiteral("sample"));
        EXPECT_FALSE(window->SelectingInput);
    }
}

}  // namespace
