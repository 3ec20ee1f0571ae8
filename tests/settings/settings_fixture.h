#pragma once

#include "platform/AppError.h"
#include "platform/Platform.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakePrograms.h"
#include "platform/fake/FakeSystem.h"
#include "platform/fake/FakeUserInterface.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempDriveTree.h"

#include <gtest/gtest.h>

// The real file layer on a temporary drive tree, fakes for the rest of the platform.
class SettingsFixture : public ::testing::Test {
protected:
    TempDriveTree tree;
    FakeUserInterface ui;
    FakeSystem system;
    FakeClock clock;
    FakePrograms programs;
    Platform platform{tree.files, programs, system, clock, ui};

    QStringList Prompts() const
    {
        QStringList prompts;
        for (const auto& box : ui.boxes)
            prompts.append(box.prompt);
        return prompts;
    }
};

