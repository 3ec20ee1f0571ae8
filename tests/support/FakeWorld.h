#pragma once

#include "platform/Platform.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakePrograms.h"
#include "platform/fake/FakeSystem.h"
#include "platform/fake/FakeUserInterface.h"
#include "tests/support/TempDriveTree.h"

#include <QStringList>

// The real file layer on a temporary drive tree and fakes for the rest of the platform.
struct FakeWorld {
    TempDriveTree tree;
    FakePrograms programs;
    FakeSystem system;
    FakeClock clock;
    FakeUserInterface ui{&tree.files};
    Platform platform{tree.files, programs, system, clock, ui};

    // The texts of the message boxes shown so far.
    QStringList Prompts() const
    {
        QStringList prompts;
        for (const auto& box : ui.boxes)
            prompts.append(box.prompt);
        return prompts;
    }
};
