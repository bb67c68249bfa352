// Tests of what only developer builds keep: the code inside `#ifdef KEEP_FOR_DEBUG_BUILDS`, which the release game
// leaves out. Such a test is declared with DEVELOPER_TEST_F; a build without that code lists it as disabled, so that
// ctest names it as not run instead of failing on what was never compiled.
#pragma once

#include <gtest/gtest.h>

#ifdef KEEP_FOR_DEBUG_BUILDS
#define DEVELOPER_TEST_F(suite, name) TEST_F(suite, name)
#else
#define DEVELOPER_TEST_F(suite, name) TEST_F(suite, DISABLED_##name)
#endif
