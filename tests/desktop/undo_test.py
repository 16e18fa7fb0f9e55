"""Undo as a user meets it on the real window: keys typed through the X server with xdotool,
the display and the Tape read over a real AT-SPI bus.

Run by screen_reader_test.sh, which gives it an X server and a session bus of its own:
    screen_reader_test.sh PROGRAM undo_test.py
The keyboard is the X server's US layout: "plus" and "asterisk" are typed with Shift, as a
user types them on the main row.
"""

import sys
import unittest

from real_program import ABOUT, KEYPAD, OneRunTest, descendants, find, keys, text_of, wait_for
from gi.repository import Atspi

TAPE = "Abacord Tape"


class UndoTest(OneRunTest):
    def window(self, name):
        return self.program.window(name)

    def readout(self, description):
        label = find(self.window(KEYPAD), "label", description=description)
        if label is None:
            self.fail(f"no label described as {description!r}")
        return text_of(label)

    def expect_display(self, text):
        wait_for(f"the display to read {text!r} (it reads {self.readout('Display')!r})",
                 lambda: self.readout("Display") == text)

    def focused_line(self):
        for node in descendants(self.window(TAPE)):
            states = node.get_state_set()
            if node.get_role_name() == "list item" and states.contains(Atspi.StateType.FOCUSED):
                return " ".join(node.get_name().split())
        return None

    def test_1_the_about_box_closes(self):
        keys(ABOUT, "Return")
        self.expect_display("0.0000")

    def test_2_an_operator_typed_with_shift_is_undone_without_arming_shift(self):
        keys(KEYPAD, "1", "Return", "0", "period", "5", "plus")
        self.expect_display("1.5000")
        keys(KEYPAD, "ctrl+z")
        self.expect_display("0.5")
        self.assertEqual(self.readout("Shift"), "")
        keys(KEYPAD, "Delete")  # sin
        self.expect_display("0.0087")

        # The same by the Data menu, and a function key after it is not its shifted one.
        keys(KEYPAD, "3", "Return", "4", "asterisk")
        self.expect_display("12.0000")
        keys(KEYPAD, "alt+d", "u")
        self.expect_display("4")
        self.assertEqual(self.readout("Shift"), "")
        keys(KEYPAD, "Home")  # log
        self.expect_display("0.6021")

    def test_3_a_copy_takes_no_undo_step(self):
        keys(KEYPAD, "2", "Return", "3", "plus")
        self.expect_display("5.0000")
        keys(KEYPAD, "ctrl+c", "ctrl+z")
        self.expect_display("3")

    def test_4_the_tapes_lines_are_read_from_the_keyboard_undone_ones_too(self):
        keys(KEYPAD, "alt+m", "t")
        self.window(TAPE)
        keys(TAPE, "End")
        wait_for("the last line, undone", lambda: self.focused_line() == "SHIFT + 5.0000, undone")
        keys(TAPE, "Up")
        wait_for("the line above", lambda: self.focused_line() == "3 3")
        keys(TAPE, "Home")
        wait_for("the first line", lambda: self.focused_line() == "1 1")
        self.expect_display("3")  # none of them reached the keypad
        keys(TAPE, "7", "KP_Add")
        self.expect_display("39.0000")  # the 3 being typed goes on


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
