"""The real program under a window manager (openbox) on one screen size, at each scale factor.

Run by window_manager_test.sh, which gives it an X server with that screen, openbox, a session
bus and an AT-SPI bus of its own:
    window_manager_test.py PROGRAM SCRATCH_FOLDER WIDTHxHEIGHT

Placement: at QT_SCALE_FACTOR 1, 1.5, 2 and 3 every window the program opens (the About box,
the Stack and Tape windows, the help, the Preferences and Store dialogs, a message box) has its
frame, as the window manager draws it, wholly on the screen and clear of the keypad's title
bar. The keypad itself is placed by the window manager. A window of fixed size larger than the
screen (its least size, the About box's at scale 3 on a screen 1280 wide) cannot fit; it is
noted, not checked.

Keys on the real window, at scale 1: on a German layout (setxkbmap de) the main keyboard's
comma types the decimal point; each stop key ends a macro run while a dialog of the run is
open, and a run of a picture file, whose bytes open dialog after box, ends at one stop key.
"""

import os
import subprocess
import sys
import time

import real_program
from real_program import (ABOUT, KEYPAD, Failure, RealProgram, centre, click, extents, find,
                          screenshot, text_of, x_geometry)

PROGRAM, SCRATCH, SCREEN = sys.argv[1:4]
WIDTH, HEIGHT = (int(n) for n in SCREEN.split("x"))
SCALES = tuple(os.environ.get("WINDOW_MANAGER_TEST_SCALES", "1 1.5 2 3").split())
WAIT = 20  # seconds for a window to come up, on a loaded machine
PICTURE = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "resources",
                       "calc_icon.png")


def shot(name):
    """The screen as it is, into the folder WINDOW_MANAGER_TEST_SHOTS names, if it names one."""
    folder = os.environ.get("WINDOW_MANAGER_TEST_SHOTS")
    if folder:
        screenshot(os.path.join(folder, name.replace(" ", "-") + ".png"))


def run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout


def wait_for(what, condition, seconds=WAIT):
    try:
        return real_program.wait_for(what, condition, seconds)
    except Failure:
        shot(what)
        raise


def visible():
    return set(run("xdotool", "search", "--onlyvisible", "--name", ".*").split())


def name_of(window):
    return run("xdotool", "getwindowname", window).rstrip("\n")


def frame_of(window):
    """The window's frame on the screen, in device pixels: its client area as the X server has
    it, grown by the frame the window manager drew around it."""
    x, y, w, h = x_geometry(window)
    frame = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(n) for n in frame.split("=")[1].split(",")) \
        if "=" in frame else (0, 0, 0, 0)
    return x - left, y - top, w + left + right, h + top + bottom, top


def keys(*names):
    for name in names:
        run("xdotool", "key", name)
        time.sleep(0.15)


def focus(window):
    run("xdotool", "windowactivate", "--sync", window)
    time.sleep(0.2)


class Program(RealProgram):
    def __init__(self, scale):
        super().__init__(PROGRAM, SCRATCH, WAIT, env=dict(os.environ, QT_SCALE_FACTOR=scale),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.about = wait_for("the About box", lambda: self.shown(ABOUT))
        time.sleep(0.3)

    def shown(self, title):
        return next((w for w in visible() if name_of(w) == title), None)

    def keypad(self):
        return wait_for("the keypad", lambda: self.shown(KEYPAD))

    def opened_by(self, *names):
        """The window the keys open, once the window manager has framed it (a menu's popup
        gets no frame)."""
        before = visible()
        keys(*names)

        def framed():
            return next((w for w in visible() - before
                         if "=" in run("xprop", "-id", w, "_NET_FRAME_EXTENTS")), None)
        window = wait_for(f"a window opened by {names}", framed)
        time.sleep(0.3)
        return window

    def display(self):
        self.app.clear_cache()
        label = find(self.app, "label", description="Display")
        return None if label is None else text_of(label)

    def click(self, name):
        button = find(self.app, "push button", name)
        if button is None:
            raise Failure(f"no push button {name!r}")
        click(centre(extents(button)))


NOTES = []


def least_size_beyond_the_screen(window):
    """The window's size hints allow it no size that fits the screen."""
    hints = run("xprop", "-id", window, "WM_NORMAL_HINTS")
    for line in hints.splitlines():
        if line.strip().startswith("program specified minimum size:"):
            w, h = (int(n) for n in line.split(":")[1].split("by"))
            return w > WIDTH or h > HEIGHT
    return False


def placement_problems(scale, title_bar, window):
    x, y, w, h, _ = frame_of(window)
    where = f"scale {scale}: {name_of(window)!r} at {x},{y} size {w}x{h}"
    if least_size_beyond_the_screen(window):
        # A dialog's size is its template's at the scale: larger than the screen, it cannot fit,
        # and the window manager places it. A window that can be made smaller is checked.
        NOTES.append(f"{where} cannot be smaller than the {SCREEN} screen")
        return []
    problems = []
    if x < 0 or y < 0 or x + w > WIDTH or y + h > HEIGHT:
        problems.append(f"{where} is not wholly on the {SCREEN} screen")
    tx, ty, tw, th = title_bar
    if x < tx + tw and tx < x + w and y < ty + th and ty < y + h:
        problems.append(f"{where} covers the keypad's title bar at {tx},{ty} size {tw}x{th}")
    return problems


def placement(scale):
    program = Program(scale)
    problems = []
    try:
        about = program.about
        keypad = program.keypad()
        x, y, w, _, top = frame_of(keypad)
        title_bar = (x, y, w, top)
        problems += placement_problems(scale, title_bar, about)
        keys("Return")
        wait_for("the About box to close", lambda: program.shown(ABOUT) is None)
        for opening in (("alt+m", "r"), ("alt+m", "t"), ("alt+h", "i")):
            focus(keypad)
            problems += placement_problems(scale, title_bar, program.opened_by(*opening))
        for opening, closing in ((("p",), "Escape"), (("s",), "Escape"),
                                 (("1", "Right", "Insert"), "Return")):
            focus(keypad)
            dialog = program.opened_by(*opening)
            problems += placement_problems(scale, title_bar, dialog)
            keys(closing)
    finally:
        program.stop()
    return problems


def expect_display(program, text, what):
    try:
        wait_for(f"{text!r} on the display", lambda: program.display() == text, seconds=5)
        return []
    except Failure:
        return [f"{what}: the display shows {program.display()!r}, not {text!r}"]


def load(program, path):
    program.click("Load")
    wait_for("the Load dialog", lambda: program.shown("Load file containing Macro:"))
    time.sleep(0.3)
    run("xdotool", "key", "ctrl+a")
    run("xdotool", "type", "--delay", "5", path)
    keys("Return")
    wait_for("the Load dialog to close",
             lambda: program.shown("Load file containing Macro:") is None)


def dialogs_shown(program):
    """The framed windows shown beside the keypad (openbox keeps an unframed one of its own)."""
    return {name_of(w) for w in visible()
            if "=" in run("xprop", "-id", w, "_NET_FRAME_EXTENTS")} - {KEYPAD}


def keys_on_the_real_window():
    problems = []
    program = Program("1")
    try:
        keys("Return")
        keypad = program.keypad()
        focus(keypad)
        run("setxkbmap", "de")
        keys("1", "comma", "5", "Return")
        problems += expect_display(program, "1.5000", "1,5 ENTER on a German layout")
        run("setxkbmap", "us")

        macro = os.path.join(SCRATCH, "store.abk")
        with open(macro, "w") as f:
            f.write("1\n2\nS\n7\n8\n")
        for stop in ("ctrl+Pause", "ctrl+b"):
            focus(keypad)
            load(program, macro)
            program.click("Run")
            store = wait_for("the Store dialog", lambda: program.shown("Store"))
            focus(store)
            keys(stop)
            problems += expect_display(program, "Stopped at line 3", f"{stop} in the Store dialog")
            if program.shown("Store") is not None:
                problems.append(f"{stop}: the Store dialog is still open")

        load(program, PICTURE)
        program.click("Run")
        first = wait_for("a dialog of the picture's bytes", lambda: dialogs_shown(program))
        keys("ctrl+b")
        time.sleep(1)
        problems += [f"a picture's run at ctrl+b: {sorted(first)} came, then "
                     f"{sorted(dialogs_shown(program))} still shows"] if dialogs_shown(program) \
            else []
        shown = program.display()
        if not shown.startswith("Stopped at line "):
            problems.append(f"a picture's run at ctrl+b: the display shows {shown!r}")
    finally:
        run("setxkbmap", "us")
        program.stop()
    return problems


def main():
    problems = []
    try:
        run_all(problems)
    except Failure as failure:
        problems.append(str(failure))
    report(problems)


def run_all(problems):
    for scale in SCALES:
        problems += placement(scale)
    if SCREEN == "1280x1024":
        problems += keys_on_the_real_window()


def report(problems):
    for note in NOTES:
        print("NOTE:", note)
    for problem in problems:
        print("FAIL:", problem)
    print(f"{len(problems)} problems on the {SCREEN} screen")
    sys.exit(1 if problems else 0)


main()
