#pragma once
// Setting and checking the five stack levels, for the tests on the calculator alone and on the
// keypad window alike.

// Sets the stack X to S directly.
void SetStack(long double x, long double y, long double z, long double t, long double s);
// Checks the stack X to S.
void ExpectStack(long double x, long double y, long double z, long double t, long double s);
