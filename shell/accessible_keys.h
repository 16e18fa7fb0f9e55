#pragma once
// What screen readers see of the keypad beyond its push buttons.

class TAbacordWindow;

// Registers the five picture keys as accessible buttons at their rectangles, with the
// keyboard key that types each, and describes what the number display and the four
// indicators are for (they read as their texts). Runs once the rectangles are known.
void RegisterAccessibleKeys(TAbacordWindow& window);
