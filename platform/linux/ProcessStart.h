#pragma once

#include "ProcessHandle.h"

#include <QString>
#include <QStringList>

// Starting a host process the way the layer starts every program: no shell, a session of its
// own (no terminal), /dev/null as standard input and output, default signal handling, the
// environment plus the console's settings. The child is reaped when it ends.
struct HostStart {
    QString executable;   // a host path, or a command name looked up in PATH when searchPath
    bool searchPath = false;
    QStringList argv;     // argv[0] included
    QString workingDirectory;
    QString console;      // TOLVEX_CONSOLE
    QString consoleId;    // TOLVEX_CONSOLE_ID
    QString desktop;      // TOLVEX_DESKTOP: the drive tree the console's window shows on
};

struct StartedProcess {
    qint64 pid = -1;       // -1, errno set, when the process could not be started
    ProcessHandle handle;  // opened before the child can be reaped; empty when none could be had
};

StartedProcess StartHostProcess(const HostStart& start);
