#pragma once

#include "platform/AppError.h"
#include "platform/Platform.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeWorld.h"

#include <gtest/gtest.h>

// The real file layer on a temporary drive tree, fakes for the rest of the platform.
class SettingsFixture : public ::testing::Test, public FakeWorld {};

