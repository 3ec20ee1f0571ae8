#pragma once

#include <QString>

// System facts and the end of the program.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // The setup kit's GetWinPlatform: the platform flags.
    virtual qint32 GetWinPlatform() = 0;
    // GetVersion: the version word, major version in the low byte, minor in the next.
    virtual quint32 GetVersion() = 0;
    // App.PrevInstance: true when another instance holds the drive tree's lock. The first call
    // that finds the lock free takes it and holds it until the program ends.
    virtual bool AnotherInstanceRunning() = 0;
    // Date, in the short date format of the system locale.
    virtual QString ShortDate() = 0;
    // The decimal separator of the user's regional settings.
    virtual QChar DecimalSeparator() = 0;
    // The support e-mail address named in the error log's header.
    virtual QString SupportAddress() = 0;
    // Ends the program at once: no later step and no further event runs.
    [[noreturn]] virtual void EndProgram() = 0;
};
