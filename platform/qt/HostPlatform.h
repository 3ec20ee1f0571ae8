#pragma once

#include "platform/Platform.h"
#include "platform/linux/LinuxClock.h"
#include "platform/linux/LinuxFiles.h"
#include "platform/linux/LinuxPrograms.h"
#include "platform/linux/LinuxSystem.h"
#include "platform/qt/QtUserInterface.h"

// The whole host platform: the drive tree and code page from the environment, the system facts,
// programs, clock and the Qt user interface. Make it after the QApplication.
class HostPlatform {
public:
    HostPlatform();
    HostPlatform(const HostPlatform&) = delete;
    HostPlatform& operator=(const HostPlatform&) = delete;

    Platform& platform() { return platform_; }
    LinuxFiles& files() { return files_; }

private:
    LinuxFiles files_;
    LinuxSystem system_;
    LinuxPrograms programs_;
    LinuxClock clock_;
    QtUserInterface ui_;
    Platform platform_;
};
