#pragma once

#include "platform/AppError.h"

// The number of the AppError that action raises; 0 when it raises none, -2 for any other exception.
template <class Action>
int ErrorOf(Action&& action)
{
    try {
        action();
    } catch (const AppError& error) {
        return error.number();
    } catch (...) {
        return -2;
    }
    return 0;
}
