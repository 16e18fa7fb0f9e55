"""The real program in the session a runner of this folder gives it, as the desktop tests drive
it: found on the AT-SPI bus by its process id, its accessibles found by role and name, keys
and clicks sent through the X server with xdotool."""

import re
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

KEYPAD, ABOUT = "Abacord", "About Abacord    "
WAIT = 10  # seconds for anything the program does in answer to a key or a click
POLL = 0.05  # seconds between two looks at what is waited for
ENDING = 10  # seconds a process has to end once told to
KEY_DELAY_MS = 50  # between the keys typed into a window


class Failure(AssertionError):
    pass


def pump(seconds):
    """Lets the bus's events in for the given time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, condition, seconds=WAIT, describe=None, poll=POLL):
    """The condition's first true answer; a Failure once the deadline passes without one,
    with what `describe` tells of the scene."""
    end = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > end:
            raise Failure(f"gave up waiting for {what}" + (f"; {describe()}" if describe else ""))
        pump(poll)
    return result


def stop(process):
    """Ends a process this test started, by its own id; False if it had to be killed."""
    if process.poll() is not None:
        return True
    process.terminate()
    try:
        process.wait(ENDING)
        return True
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return False


def descendants(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from descendants(child)


def find(node, role, name=None, description=None):
    """The first accessible under the node (or itself) of the role, name and description given."""
    for found in descendants(node):
        if found.get_role_name() == role and name in (None, found.get_name()) and (
                description in (None, found.get_description())):
            return found
    return None


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1)


def extents(node):
    """Where the bus says the accessible is on the screen: (x, y, width, height)."""
    rect = node.get_extents(Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


def centre(rect):
    x, y, width, height = rect
    return x + width // 2, y + height // 2


class RealProgram:
    """One run of the program in the given folder, found on the bus within `seconds`."""

    def __init__(self, program, folder, seconds, **popen):
        self.process = subprocess.Popen([program], cwd=folder, **popen)
        self.seconds = seconds
        self._app = None

    @property
    def app(self):
        if self._app is None:
            self._app = wait_for("the program on the AT-SPI bus", self.find_app, self.seconds)
        return self._app

    def find_app(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        return [w for w in (self.app.get_child_at_index(i)
                            for i in range(self.app.get_child_count())) if w is not None]

    def find_window(self, name, role=None):
        return next((w for w in self.windows()
                     if w.get_name() == name and role in (None, w.get_role_name())), None)

    def window(self, name, role=None, seconds=WAIT):
        return wait_for(f"the {role or 'window'} {name!r}", lambda: self.find_window(name, role),
                        seconds)

    def stop(self):
        if not stop(self.process):
            raise Failure(f"the program did not end in {ENDING} s of being told to")


class OneRunTest(unittest.TestCase):
    """Steps on one run of the program, given as `TEST.py PROGRAM SCRATCH_FOLDER`, that build on
    each other (they run in name order)."""

    STARTING = 60  # seconds for the program to reach the bus on a loaded machine

    @classmethod
    def setUpClass(cls):
        cls.program = RealProgram(sys.argv[1], sys.argv[2], cls.STARTING)
        cls.program.app  # the first step starts once the program is on the bus

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout


def x_windows(*search):
    """The X windows xdotool's search finds; none is no error."""
    return subprocess.run(["xdotool", "search", *search], capture_output=True,
                          text=True).stdout.split()


def x_window(title):
    return next(iter(x_windows("--name", f"^{re.escape(title)}$")), None)


def keys(title, *names):
    """Gives the window of this title the keyboard and types the keys, one by one."""
    window = wait_for(f"the X window {title!r}", lambda: x_window(title))
    xdotool("windowfocus", "--sync", window)
    for name in names:
        xdotool("key", "--delay", str(KEY_DELAY_MS), name)


def click(point):
    xdotool("mousemove", "--sync", str(point[0]), str(point[1]), "click", "1")


def x_geometry(window):
    """The X window's client area on the screen, as the X server has it: (x, y, width, height)."""
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True,
                          text=True).stdout
    field = {name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
             for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (field["Absolute upper-left X"], field["Absolute upper-left Y"], field["Width"],
            field["Height"])


def screenshot(path):
    """The whole screen as it is, into a picture file."""
    subprocess.run(["import", "-window", "root", path], capture_output=True)
