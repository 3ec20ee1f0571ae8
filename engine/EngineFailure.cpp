/*
 * Rewrites the error log as its old lines followed by one new line. Any AppError along the way
 * turns into a false result instead of escaping.
 */
#include "EngineFailure.h"

#include "frontend/EngineContract.h"
#include "platform/AppError.h"
#include "platform/Files.h"

bool AppendErrorLine(Files& files, const QString& what)
{
    try {
        std::unique_ptr<LineReader> old;
        try {
            old = files.OpenInput(Engine::ErrorLogFile());
        } catch (const AppError& error) {
            // A missing log is not an error: old stays null and the new log holds only the new
            // line.
            if (error.number() != Err::FileNotFound)
                throw;
        }
        std::unique_ptr<LineWriter> log = files.OpenReplace(Engine::ErrorLogFile());
        while (old && !old->AtEnd())
            log->WriteLine(old->ReadLine());
        if (old)
            old->Close();
        log->WriteLine(Engine::ErrorMark() + QLatin1Char(' ') + what);
        log->Close();
        return true;
    } catch (const AppError&) {
        return false;
    }
}
