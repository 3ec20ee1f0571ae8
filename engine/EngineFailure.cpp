#include "EngineFailure.h"

#include "platform/AppError.h"
#include "platform/Files.h"

namespace {
const QString LogName = QStringLiteral("Error.log");
}

bool AppendErrorLine(Files& files, const QString& what)
{
    try {
        std::unique_ptr<LineReader> old;
        try {
            old = files.OpenInput(LogName);
        } catch (const AppError& error) {
            if (error.number() != Err::FileNotFound)
                throw;
        }
        std::unique_ptr<LineWriter> log = files.OpenReplace(LogName);
        while (old && !old->AtEnd())
            log->WriteLine(old->ReadLine());
        if (old)
            old->Close();
        log->WriteLine(QStringLiteral("[Error] ") + what);
        log->Close();
        return true;
    } catch (const AppError&) {
        return false;
    }
}
