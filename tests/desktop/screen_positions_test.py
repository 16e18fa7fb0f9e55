"""Where the AT-SPI bus says the program's controls are, against where the X server shows them,
at scale factors 1, 1.5 and 2: what a magnifier follows and a reader's mouse review points at.

Run by screen_reader_test.sh, which gives it an X server and a session bus of its own:
    screen_reader_test.sh PROGRAM screen_positions_test.py
Each scale is a run of its own of the program. The windows' places come from the X server
(xwininfo); a control's place on the bus is checked by a click there, through the X server, that
must reach that control, and by the bus's own hit test at that point.
"""

import os
import sys
import unittest

from real_program import (ABOUT, KEYPAD, RealProgram, centre, click, descendants, extents,
                          find, keys, wait_for, x_geometry, x_window)
from gi.repository import Atspi

PROGRAM, SCRATCH = sys.argv[1], sys.argv[2]
SLOW_WAIT = 60  # for the program to start on a loaded machine
STORE, STACK, TAPE = "Store", "Abacord Stack", "Abacord Tape"
SCREEN = Atspi.CoordType.SCREEN


def geometry_of(title):
    """The client area of the window of this title, as the X server has it."""
    return x_geometry(wait_for(f"the X window {title!r}", lambda: x_window(title)))


class Program(RealProgram):
    """One run of the program at a scale factor, its About box closed."""

    def __init__(self, scale):
        super().__init__(PROGRAM, SCRATCH, SLOW_WAIT,
                         env=dict(os.environ, QT_SCALE_FACTOR=str(scale)))
        self.window(ABOUT, "dialog", SLOW_WAIT)
        keys(ABOUT, "Return")
        wait_for("the About box to close", lambda: self.find_window(ABOUT, "dialog") is None)

    def control(self, window, role, name=None, description=None):
        found = find(window, role, name, description)
        if found is None:
            raise AssertionError(f"no {role} {name or description!r} in {window.get_name()!r}")
        return found


class ScreenPositionsTest(unittest.TestCase):
    """The same checks at each scale; a run of the program per scale."""

    def assert_inside(self, inner, outer, what):
        x, y, width, height = inner
        left, top, outer_width, outer_height = outer
        self.assertTrue(width > 0 and height > 0 and left <= x and top <= y
                        and x + width <= left + outer_width and y + height <= top + outer_height,
                        f"{what} at {inner} is not inside its window at {outer}")

    def assert_found_at_its_centre(self, window, node, what):
        x, y = centre(extents(node))
        found = window.get_accessible_at_point(x, y, SCREEN)
        self.assertIsNotNone(found, f"nothing found at {(x, y)}, the centre of {what}")
        self.assertEqual((found.get_role_name(), found.get_name()),
                         (node.get_role_name(), node.get_name()), f"at {(x, y)}")

    def test_windows_and_controls_lie_where_the_screen_shows_them(self):
        for scale in (1, 1.5, 2):
            with self.subTest(scale=scale):
                program = Program(scale)
                try:
                    self.check_at(program)
                finally:
                    program.stop()

    def check_at(self, program):
        keypad = program.window(KEYPAD, "frame")
        on_screen = geometry_of(KEYPAD)
        # The keypad's frame holds its menu bar and client area, as the X window does.
        self.assertEqual(extents(keypad), on_screen)
        controls = {
            "the Run push button": program.control(keypad, "push button", "Run"),
            "the ENTER picture key": program.control(keypad, "push button", "ENTER"),
            "the display": program.control(keypad, "label", description="Display"),
            "the angle mode": program.control(keypad, "label", description="Angle mode"),
        }
        for what, node in controls.items():
            self.assert_inside(extents(node), on_screen, what)
            self.assert_found_at_its_centre(keypad, node, what)

        # A click through the X server at the button's centre presses that button.
        click(centre(extents(controls["the Run push button"])))
        program.window("Run Error", "alert")
        keys("Run Error", "Return")
        wait_for("the box to close", lambda: program.find_window("Run Error", "alert") is None)

        keys(KEYPAD, "s")
        store = program.window(STORE, "dialog")
        self.assertEqual(extents(store), geometry_of(STORE))
        register = program.control(store, "radio button", "07")
        self.assert_inside(extents(register), geometry_of(STORE), "Store's register 07")
        self.assert_found_at_its_centre(store, register, "Store's register 07")
        click(centre(extents(register)))
        wait_for("register 07 to be checked by the click",
                 lambda: register.get_state_set().contains(Atspi.StateType.CHECKED))
        keys(STORE, "Escape")
        wait_for("Store to close", lambda: program.find_window(STORE, "dialog") is None)

        keys(KEYPAD, "alt+m", "r")
        stack = program.window(STACK, "frame")
        self.check_item(stack, STACK, "table cell", "the value of X", after="X")

        # The Tape window opened by a click on its menu entry where the bus says it is.
        keys(KEYPAD, "2", "Return", "alt+m")
        module = program.control(keypad, "menu item", "Module")
        self.assert_inside(extents(module), on_screen, "the menu Module")
        self.assert_found_at_its_centre(keypad, module, "the menu Module")
        entry = program.control(keypad, "menu item", "Tape...")
        wait_for("the menu Module to open",
                 lambda: entry.get_state_set().contains(Atspi.StateType.SHOWING))
        menu = entry.get_parent()
        self.assert_inside(extents(entry), extents(menu), "the entry Tape...")
        self.assert_found_at_its_centre(menu, entry, "the entry Tape...")
        click(centre(extents(entry)))
        tape = program.window(TAPE, "frame")
        self.check_item(tape, TAPE, "list item", "the Tape's line", name="2 2")

    def check_item(self, window, title, role, what, name=None, after=None):
        """An item of a view: on the window, found at its centre, and selected by a click there."""
        self.assertEqual(extents(window), geometry_of(title))
        nodes = [node for node in descendants(window) if node.get_role_name() == role]
        names = [" ".join(node.get_name().split()) for node in nodes]
        item = nodes[names.index(after) + 1] if after is not None else nodes[names.index(name)]
        self.assert_inside(extents(item), geometry_of(title), what)
        self.assert_found_at_its_centre(window, item, what)
        click(centre(extents(item)))
        wait_for(f"{what} to be selected by the click",
                 lambda: item.get_state_set().contains(Atspi.StateType.SELECTED))

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
