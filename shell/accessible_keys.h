#pragma once
// What screen readers see of the keypad beyond its push buttons.

class TAbacordWindow;

// Registers the five picture keys as accessible buttons at their rectangles, with the
// keyboard key that types each, and gives the number display and the four indicators fixed
// names under which their texts are read. Runs once the rectangles are known.
void RegisterAccessibleKeys(TAbacordWindow& window);
