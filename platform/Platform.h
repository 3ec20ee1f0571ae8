#pragma once

#include "Clock.h"
#include "Files.h"
#include "Programs.h"
#include "SystemInfo.h"
#include "UserInterface.h"

// The Windows services the program uses, handed to every window and procedure that needs them.
struct Platform {
    Files& files;
    Programs& programs;
    SystemInfo& system;
    Clock& clock;
    UserInterface& ui;
};
