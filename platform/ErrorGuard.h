#pragma once

#include "AppError.h"
#include "Platform.h"

#include <exception>
#include <new>
#include <utility>

// Thrown by an EndProgram that cannot end the process (the test fakes) so that no later step of
// the handler runs. Only the outermost guard stops it.
struct ProgramEnded {};

namespace guard_detail {
int& Depth();
void ShowStandardError(Platform& platform, const AppError& error);
void ShowUnexpected(Platform& platform);
}  // namespace guard_detail

// Runs an event handler. An AppError that nobody caught shows "Run-time error 'N':" and its
// text (title "Tolvex", OK) and ends the program at once; no exception ever reaches Qt.
template <class Handler>
void RunGuarded(Platform& platform, Handler&& handler)
{
    int& depth = guard_detail::Depth();
    ++depth;
    struct Leave {
        int& d;
        ~Leave() { --d; }
    } leave{depth};
    try {
        try {
            std::forward<Handler>(handler)();
        } catch (const AppError& error) {
            guard_detail::ShowStandardError(platform, error);
            platform.system.EndProgram();
        } catch (const ProgramEnded&) {
            throw;
        } catch (const std::bad_alloc&) {
            guard_detail::ShowStandardError(platform, AppError(Err::OutOfMemory));
            platform.system.EndProgram();
        } catch (...) {
            guard_detail::ShowUnexpected(platform);
            platform.system.EndProgram();
        }
    } catch (const ProgramEnded&) {
        if (depth > 1)
            throw;
    }
}

// The standard message's text for an error.
QString StandardErrorMessage(const AppError& error);
