/*
 * Writes and compares the global stack as a whole; the comparisons are exact and non-fatal, so one
 * call reports each differing level.
 */
#include "tests/support/stack_checks.h"

#include <gtest/gtest.h>

#include "core/engine/abacord.h"

void SetStack(long double x, long double y, long double z, long double t, long double s) {
    stack = Tstack{x, y, z, t, s};
}

void ExpectStack(long double x, long double y, long double z, long double t, long double s) {
    EXPECT_EQ(stack.X, x);
    EXPECT_EQ(stack.Y, y);
    EXPECT_EQ(stack.Z, z);
    EXPECT_EQ(stack.T, t);
    EXPECT_EQ(stack.S, s);
}
