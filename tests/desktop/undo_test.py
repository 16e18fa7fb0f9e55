"""Undo as a user meets it on the real window: keys typed through the X server with xdotool,
the display and the Tape read over a real AT-SPI bus.

Run by screen_reader_test.sh, which gives it an X server and a session bus of its own:
    undo_test.py PROGRAM SCRATCH_FOLDER
The keyboard is the X server's US layout: "plus" and "asterisk" are typed with Shift, as a
user types them on the main row.
"""

import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM, SCRATCH = sys.argv[1], sys.argv[2]
WAIT = 10  # seconds for anything the program does in answer to a key
SLOW_WAIT = 60  # for the program to start on a loaded machine
KEYPAD, ABOUT, TAPE = "Abacord", "About Abacord    ", "Abacord Tape"


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, condition, seconds=WAIT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        pump(0.05)
    raise AssertionError(f"gave up waiting for {what}")


def descendants(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from descendants(child)


def keys(window_title, *names):
    """Gives the window the keyboard and types the keys, one by one."""
    window = wait_for(f"the window {window_title!r}", lambda: subprocess.run(
        ["xdotool", "search", "--name", f"^{window_title}$"], capture_output=True,
        text=True).stdout.split())[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "50", name], check=True)


class UndoTest(unittest.TestCase):
    """One run of the program, in steps that build on each other (they run in name order)."""

    @classmethod
    def setUpClass(cls):
        cls.process = subprocess.Popen([PROGRAM], cwd=SCRATCH)
        cls.app = wait_for("the program on the AT-SPI bus", cls.find_app, SLOW_WAIT)

    @classmethod
    def tearDownClass(cls):
        cls.process.terminate()
        cls.process.wait(10)

    @classmethod
    def find_app(cls):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == cls.process.pid:
                return app
        return None

    def window(self, name):
        def found():
            for i in range(self.app.get_child_count()):
                window = self.app.get_child_at_index(i)
                if window is not None and window.get_name() == name:
                    return window
            return None
        return wait_for(f"the window {name!r}", found)

    def readout(self, description):
        for node in descendants(self.window(KEYPAD)):
            if node.get_role_name() == "label" and node.get_description() == description:
                return Atspi.Text.get_text(node, 0, -1)
        self.fail(f"no label described as {description!r}")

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
