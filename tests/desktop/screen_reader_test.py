"""Abacord as a screen reader meets it: over a real AT-SPI bus, not through Qt in the process.

Run by screen_reader_test.sh, which gives it an X server and a session bus of its own:
    screen_reader_test.py PROGRAM SCRATCH_FOLDER
It listens for text and name changes before the program starts (Qt's bridge sends an event only
to a listener that the AT-SPI registry knows of, as it knows Orca's), types keys with xdotool,
and reads what the bus answers.
"""

import os
import sys
import time
import unittest

from real_program import (ABOUT, KEYPAD, WAIT, OneRunTest, descendants, find, keys,
                          pump, text_of, wait_for, xdotool)
from gi.repository import Atspi

SCRATCH = sys.argv[2]
SLOW_WAIT = 60  # for the About box, and for a macro run, on a loaded machine

# What the display and the four indicators are for: their descriptions.
DISPLAY, ANGLE_MODE, DISPLAY_FORMAT, HYPERBOLIC, SHIFT = (
    "Display", "Angle mode", "Display format", "Hyperbolic", "Shift")

LISTENED = ["object:text-changed:insert", "object:text-changed:delete",
            "object:property-change:accessible-name"]


class Seen:
    """An event as it arrived: its type, the description of its source and its data."""

    def __init__(self, event):
        self.type = event.type
        self.source = event.source
        self.description = event.source.get_description()
        self.data = event.any_data if isinstance(event.any_data, str) else None

    def __repr__(self):
        return f"{self.type} {self.description!r} {self.data!r}"


events = []
listener = Atspi.EventListener.new(lambda event: events.append(Seen(event)))
for kind in LISTENED:
    listener.register(kind)


def focused(window):
    for node in descendants(window):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED) and node.get_role_name() not in (
                "panel", "filler", "frame"):
            return node
    return None


class ScreenReaderTest(OneRunTest):
    def tearDown(self):
        self.close_all_but_the_keypad()

    def close_all_but_the_keypad(self):
        """Ends whatever box or dialog a step left open: Return ends a box, Escape a dialog."""
        for _ in range(5):
            open_ = [(w.get_name(), w.get_role_name()) for w in self.windows()
                     if w.get_name() != KEYPAD]
            if not open_:
                return
            name, role = open_[-1]
            keys(name, "Return" if role == "alert" else "Escape")
            pump(0.5)

    def windows(self):
        return self.program.windows()

    def find_window(self, name, role):
        return self.program.find_window(name, role)

    def window(self, name, role="dialog"):
        return self.program.window(name, role)

    def gone(self, name):
        wait_for(f"{name!r} to close", lambda: all(w.get_name() != name for w in self.windows()))

    def readout(self, description):
        label = find(self.window(KEYPAD, "frame"), "label", description=description)
        if label is None:
            self.fail(f"no label described as {description!r}")
        return label

    def wait_for_display(self, text, seconds=WAIT):
        display = self.readout(DISPLAY)
        wait_for(f"the display to read {text!r}", lambda: text_of(display) == text, seconds)
        pump(0.3)  # the events of the key's last steps

    def display_insertions(self):
        return [e.data for e in events
                if e.type == "object:text-changed:insert" and e.description == DISPLAY]

    def assert_focus(self, window, role, name):
        node = wait_for(f"the focus in {window.get_name()!r}", lambda: focused(window))
        self.assertEqual((node.get_role_name(), node.get_name()), (role, name))

    def press(self, window, role, name):
        """Presses a control as a screen reader does: through its action."""
        control = find(window, role, name)
        if control is None:
            self.fail(f"no {role} {name!r}")
        control.do_action(0)

    def test_1_about_box_has_the_focus_on_its_button_and_closes_with_enter(self):
        about = wait_for("the About box", lambda: self.find_window(ABOUT, "dialog"),
                         SLOW_WAIT)
        self.assert_focus(about, "push button", "Enter")
        self.assertIn("Version 1.10", [n.get_name() for n in descendants(about)])
        keys(ABOUT, "Return")
        self.gone(ABOUT)
        self.wait_for_display("0.0000")

    def test_2_display_and_indicators_read_as_they_show(self):
        cases = [(DISPLAY, "0.0000"), (ANGLE_MODE, "Degrees"), (DISPLAY_FORMAT, "Fixed"),
                 (HYPERBOLIC, ""), (SHIFT, "")]
        for description, shown in cases:
            with self.subTest(description):
                label = self.readout(description)
                self.assertIn("Text", label.get_interfaces())
                self.assertEqual(text_of(label), shown)
                self.assertEqual(label.get_name(), shown)

    def test_3_each_change_of_the_display_reaches_the_bus_with_its_new_text(self):
        events.clear()
        # ENTER with 5.0000 shown leaves it as it was: nothing is told for it.
        keys(KEYPAD, "2", "Return", "3", "KP_Add", "Return", "KP_Add")
        self.wait_for_display("10.0000")
        self.assertEqual(self.display_insertions(), ["2", "2.0000", "3", "5.0000", "10.0000"])
        deletions = [e.data for e in events
                     if e.type == "object:text-changed:delete" and e.description == DISPLAY]
        self.assertEqual(deletions, ["0.0000", "2", "2.0000", "3", "5.0000"])
        renamed = [e for e in events if e.type == "object:property-change:accessible-name"
                   and e.description == DISPLAY]
        self.assertEqual(len(renamed), 5)
        self.assertEqual(renamed[-1].source.get_name(), "10.0000")

    def test_4_shift_indicator_reads_shift_while_on_and_empty_while_off(self):
        shift = self.readout(SHIFT)
        events.clear()
        keys(KEYPAD, "Shift_L")
        wait_for("SHIFT on", lambda: text_of(shift) == "SHIFT")
        self.assertEqual(shift.get_name(), "SHIFT")
        keys(KEYPAD, "Shift_L")
        wait_for("SHIFT off", lambda: text_of(shift) == "")
        self.assertEqual(shift.get_name(), "")
        pump(0.3)
        told = [(e.type, e.data) for e in events
                if e.description == SHIFT and e.type.startswith("object:text-changed")]
        self.assertEqual(told, [("object:text-changed:insert", "SHIFT"),
                                ("object:text-changed:delete", "SHIFT")])

    def test_5_message_box_reads_its_text_and_holds_back_a_screen_reader_press(self):
        keypad = self.window(KEYPAD, "frame")
        self.press(keypad, "push button", "Run")
        box = self.window("Run Error", "alert")
        self.assertIn("No Macro has been loaded.", [n.get_name() for n in descendants(box)])
        self.assert_focus(box, "push button", "OK")
        # The keypad takes no input while the box is open, also not from a screen reader.
        self.press(keypad, "push button", "Load")
        pump(1)
        self.assertNotIn("Load file containing Macro:", [w.get_name() for w in self.windows()])
        keys("Run Error", "Return")
        self.gone("Run Error")

    def test_6_dialogs_open_with_the_focus_on_a_named_control(self):
        cases = [("p", "Preferences", "text", "Number of decimal digits:"),
                 ("s", "Store", "push button", "OK"),
                 ("r", "Recall", "push button", "OK"),
                 ("e", "X times 10 to the ...", "text", "EEX:")]
        for key, title, role, name in cases:
            with self.subTest(title):
                keys(KEYPAD, key)
                self.assert_focus(self.window(title), role, name)
            self.close_all_but_the_keypad()

    def test_7_register_buttons_read_as_radio_buttons(self):
        keys(KEYPAD, "s")
        store = self.window("Store")
        roles = {n.get_role_name() for n in descendants(store) if n.get_name() in ("00", "19")}
        self.assertEqual(roles, {"radio button"})

    def test_8_a_macro_run_tells_a_few_changes_and_its_final_text(self):
        lines = 2000
        path = os.path.join(SCRATCH, "count.abk")
        with open(path, "w") as macro:
            macro.write("0\n" + "1+\n" * lines)
        keypad = self.window(KEYPAD, "frame")
        self.press(keypad, "push button", "Load")
        loader = self.window("Load file containing Macro:")
        self.assert_focus(loader, "text", "Filename:")
        keys("Load file containing Macro:", "ctrl+a")
        xdotool("type", "--delay", "20", path)
        xdotool("key", "Return")
        self.gone("Load file containing Macro:")

        events.clear()
        started = time.monotonic()
        self.press(keypad, "push button", "Run")
        final = f"{lines}.0000"
        self.wait_for_display(final, SLOW_WAIT)
        seconds = time.monotonic() - started
        told = self.display_insertions()
        # Each line changes the display twice; at most one change a second is told on the way.
        self.assertEqual(told[-1], final)
        self.assertLessEqual(len(told), seconds + 2, told)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
