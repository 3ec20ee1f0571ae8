/*
 * Tests AskFileErrorAction, which maps a file error number to one message box titled "File Error"
 * and turns the clicked answer into a FileErrorAction. Known numbers each get their own text and
 * flags. Any other number shows nothing and returns Unknown.
 */
#include "settings/FileErrorPrompt.h"

#include "platform/fake/FakeUserInterface.h"

#include <gtest/gtest.h>

namespace {
using namespace Qt::StringLiterals;

const QString Eof = u"This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker."_s;

TEST(FileErrorPrompt, eachFileError_showsItsMessage)
{
    const struct {
        int number;
        QString message;
        int flags;
    } cases[] = {
        {68, u"That device appears to be unavailable."_s, 53},
        {71, u"The disk is not ready."_s, 48},
        {61, u"The disk is full."_s, 48},
        {64, u"That filename is illegal."_s, 48},
        {52, u"That filename is illegal."_s, 48},
        {76, u"That path doesn't exist."_s, 48},
        {54, u"Can't open your file for that type of access."_s, 48},
        {55, u"That file is already open."_s, 48},
        {62, Eof, 48},
    };
    for (const auto& c : cases) {
        // A fresh fake per row keeps earlier boxes out of the count. No answer is scripted, so the
        // returned action comes from the box's default button.
        FakeUserInterface ui;
        const int result = AskFileErrorAction(ui, c.number);
        ASSERT_EQ(ui.boxes.size(), 1) << c.number;
        EXPECT_EQ(ui.boxes[0].prompt, c.message) << c.number;
        EXPECT_EQ(ui.boxes[0].flags, c.flags) << c.number;
        EXPECT_EQ(ui.boxes[0].title, u"File Error"_s) << c.number;
        // The default button: Retry for the device row, OK for the others.
        EXPECT_EQ(result, c.flags == 53 ? FileErrorAction::Retry : FileErrorAction::GiveUp) << c.number;
    }
}

TEST(FileErrorPrompt, otherNumbers_showNothing)
{
    // These nearby numbers have no message of their own, and -68 checks that the sign of 68 is not
    // ignored.
    for (int number : {0, 5, 53, 57, 70, 75, 63, -68}) {
        FakeUserInterface ui;
        EXPECT_EQ(AskFileErrorAction(ui, number), FileErrorAction::Unknown) << number;
        EXPECT_TRUE(ui.boxes.isEmpty()) << number;
    }
}

TEST(FileErrorPrompt, answers_becomeActions)
{
    const struct {
        int answer;
        int result;
    } cases[] = {
        {Mb::AnsRetry, 0}, {Mb::AnsIgnore, 1}, {Mb::AnsOk, 2}, {Mb::AnsCancel, 2},
        {Mb::AnsAbort, 2}, {Mb::AnsYes, 3},    {Mb::AnsNo, 3}, {0, 3},
    };
    for (const auto& c : cases) {
        FakeUserInterface ui;
        ui.answers = {c.answer};
        EXPECT_EQ(AskFileErrorAction(ui, 68), c.result) << c.answer;
    }
}
}  // namespace
