"""Input at random moments through the real X server, against the calculator alone.

Run by interleaving_test.sh, which gives it an X server, a session bus and an AT-SPI bus of its
own; for Wayland it starts a weston on that X server for each run of the program:
    interleaving_test.py x11|wayland plain|random PROGRAM ORACLE SCRATCH_FOLDER WESTON

random: sequences of typed keys, clicks on push buttons and picture keys, menu commands by Alt
and a letter and by mouse, and the answers to the dialogs and message boxes these open, go to
the real program with XTEST (xdotool) at random gaps of 0 to 40 ms, so that input lands during
the pressed look's hold, between frames and while boxes open and close. After an action that
opens a dialog or a box the test waits for it to have the keyboard and answers it; nothing else
is waited for. Each sequence runs on a fresh program; at its end the display, the indicators,
the stack, the registers and the sums, read over AT-SPI from the keypad and the Stack and
Registers window, must be what interleaving_oracle (the calculator alone, given the same keys
and answers) shows. On Wayland only keys are sent: where weston puts a window is its own affair.

Menus are opened by Alt and a letter or by a click on the title, also after Alt, the letter and
Escape have armed the bar; their items are picked by the underlined letter, by the arrow keys
and Return, or by a click.

plain: the keys once lost after a message box that opened while a menu was open, the armed menu
bar's title, the keyboard back on the window clicked, and a sequence once seen to lose a digit
(X11); keys typed at once after a dialog, a box or a menu closes, and after an item picked from
a menu opened again once Escape armed the bar (both).

    INTERLEAVING_SEED=N        the seed (else a random one, printed)
    INTERLEAVING_SEQUENCES=N   how many sequences (24 on X11, 6 on Wayland)
    INTERLEAVING_ACTIONS=N     actions in each (12)
    INTERLEAVING_ONLY=I        only sequence I of the seed; in plain, only the case named I
    INTERLEAVING_REPLAY=FILE   replays one sequence as a failure prints it (FILE, or the JSON)
    INTERLEAVING_TRACE=1       prints the xdotool commands as they are sent
"""

import contextlib
import json
import os
import random
import subprocess
import sys
import time

import real_program
from real_program import ABOUT, KEYPAD, Failure, RealProgram, descendants, stop, text_of, x_windows
from gi.repository import Atspi, GLib

PLATFORM, PART, PROGRAM, ORACLE, SCRATCH, WESTON = sys.argv[1:7]
X11 = PLATFORM == "x11"
WAIT = 20  # seconds for a window to come up or take the keyboard, on a loaded machine
POLL = 0.01  # seconds between two looks at a window awaited between input at 0 to 40 ms
SETTLE = 10  # seconds for the last input to be taken before a readout counts as final
LONGEST_GAP_MS = 40
CHORD_HOLD_MS = (30, 80)  # how long the key of a chord is held; its modifier twice as long
TRACE = bool(os.environ.get("INTERLEAVING_TRACE"))  # prints the input as xdotool is given it

STACK_WINDOW = "Abacord Stack"
DISPLAY, INDICATORS = "Display", ("Angle mode", "Display format", "Hyperbolic", "Shift")

# The keys typed, as xdotool names them, and what the keypad's accelerators make of each:
# key codes for the dispatcher, menu commands by id. A key typed with Shift held arms SHIFT
# with the Shift key first; lower-case d and g are no accelerator at all.
TYPED = {
    **{str(d): [f"key {48 + d}"] for d in range(10)},
    **{f"KP_{d}": [f"key {48 + d}"] for d in range(10)},
    "period": ["key 46"], "KP_Decimal": ["key 46"],
    "minus": ["key 45"], "slash": ["key 47"], "plus": ["key 154", "key 43"],
    "asterisk": ["key 154", "key 42"],
    "KP_Add": ["key 43"], "KP_Subtract": ["key 45"], "KP_Multiply": ["key 42"],
    "KP_Divide": ["key 47"],
    "Return": ["key 13"], "KP_Enter": ["key 13"], "BackSpace": ["key 8"], "Down": ["key 40"],
    "Insert": ["key 207"], "F12": ["key 209"], "F11": ["key 210"], "Home": ["key 36"],
    "Prior": ["key 33"], "Delete": ["key 208"], "End": ["key 35"], "Next": ["key 34"],
    "Left": ["key 37"], "percent": ["key 154", "key 37"], "Right": ["key 39"], "Up": ["key 69"],
    "h": ["key 203"], "x": ["key 158"], "shift+d": ["key 154", "key 215"], "s": ["key 83"],
    "r": ["key 82"], "e": ["key 69"], "p": ["key 80"], "a": ["key 65"], "u": ["key 85"],
    "n": ["key 78"], "l": ["key 76"], "shift+g": ["key 154", "key 247"],
    "underscore": ["key 154", "key 95"], "d": [], "g": [], "F5": ["key 116"],
    "Shift_L": ["key 154"], "ctrl+l": ["key 246"], "ctrl+p": ["key 150"], "ctrl+x": ["key 151"],
    "ctrl+c": ["command 501"], "ctrl+v": ["command 502"],
}
DIGITS = [str(d) for d in range(10)] + ["period"]
SHIFTED = {"plus", "asterisk", "percent", "underscore"}  # typed with Shift on the main row
# The clipboard keys are the Stack window's own while it has the keyboard (Ctrl+C copies its
# selected row), and so are the keys that move through its rows: they are typed only on the
# keypad.
KEYPAD_ONLY = {"ctrl+c", "ctrl+v", "Up", "Down", "Left", "Right", "Home", "End", "Prior", "Next"}

# The keypad's push buttons by caption, each with its key code.
BUTTONS = {
    ".": 46, "0": 48, "1": 49, "2": 50, "3": 51, "4": 52, "5": 53, "6": 54, "7": 55, "8": 56,
    "9": 57, "+": 43, "-": 45, "*": 42, "/": 47, "1/x": 37, "chs": 39, "eex": 69, "<---": 8,
    "cos": 35, "tan": 34, "x<>y": 158, "sin": 208, "Sto": 83, "Rcl": 82, "Clear": 245,
    "log": 36, "ln": 33, "%": 150, "x!": 151, "Shift": 154, "Preferences>>>": 80, "Load": 93,
    "Run": 92, "->hr": 203, "Clx": 246, "->rd": 215,
}
# The picture keys by accessible name; a click runs the key's operation alone.
PICTURES = {"Square root": 207, "ENTER": 13, "Roll down": 40, "Sigma plus": 209,
            "Sigma minus": 210}

# The menu bar: each title's letter and its items, the enabled ones in order down to the last
# one chosen, each with what the calculator does for it (None: the Stack window opens; HELP:
# the Help window, never chosen) and its underlined letter if any.
HELP = "help"
MENUS = {
    "Data": ("d", [("Copy to Clipboard", "command 501", "c"),
                   ("Paste from Clipboard", "command 502", "p")]),
    "Statistics": ("s", [(text, f"command {id_}", None) for text, id_ in [
        ("Number of Observations", 504), ("Mean ( x )", 517), ("Mean ( y )", 518),
        ("sum ( x )", 505), ("sum ( x**2 )", 506), ("sum ( y )", 507), ("sum ( y**2 )", 508),
        ("sum ( x times y )", 521), ("Std. Dev. ( x ) \t(sample)", 515),
        ("Std. Dev. ( x ) \t(population)", 516), ("Std. Dev. ( y ) \t(sample)", 519),
        ("Std. Dev. ( y ) \t(population)", 520), ("Slope", 540), ("Intercept", 541),
        ("Correlation r", 542), ("Estimate y from X", 543), ("Estimate x from X", 544)]]),
    "Module": ("m", [("Macro in use...", "command 514", None),
                     ("Stack and Registers...", None, "r")]),
    "Help": ("h", [("Index", HELP, "i"), ("Using help", HELP, "u"), ("About...", "key 65", "a")]),
}

# What the oracle says opened, and the title of its window.
TITLES = {"store": "Store", "recall": "Recall", "exponent": "X times 10 to the ...",
          "preferences": "Preferences", "load": "Load file containing Macro:", "about": ABOUT}
NOT_YET = "Can't Leave Yet"  # a dialog's own message, when OK is chosen too early
OUT_OF_RANGE = "Input Error"
# The dialog each key code opens, for the answers drawn before the key is sent.
DIALOG_OF = {83: "store", 82: "recall", 69: "exponent", 80: "preferences", 93: "load",
             65: "about"}


STARTED = []  # every process started, ended at the latest when the test ends


def start(*args, **kwargs):
    process = subprocess.Popen(*args, **kwargs)
    STARTED.append(process)
    return process


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.rstrip("\n")


class Input:
    """XTEST input gathered into one xdotool command line, so that the gaps are kept."""

    def __init__(self):
        self.steps = []

    def gap(self, ms):
        if ms > 0:
            self.steps += ["sleep", f"{ms / 1000:.3f}"]

    def key(self, name, hold_ms=0):
        """A key pressed and released; xdotool holds it for half the delay, and a modifier
        for the whole of it."""
        self.steps += ["key", "--delay", str(hold_ms * 2), name]

    def point(self, point):
        self.steps += ["mousemove", str(point[0]), str(point[1])]

    def click(self):
        self.steps += ["click", "1"]

    def send(self):
        if self.steps:
            if TRACE:
                print("xdotool", " ".join(self.steps), file=sys.stderr, flush=True)
            xdotool(*self.steps)
        self.steps = []


def wait_for(what, condition, seconds=WAIT, describe=None):
    return real_program.wait_for(what, condition, seconds, describe or scene, POLL)


def scene():
    """What the X server shows: its visible windows, the one with the keyboard, and the one
    under the pointer."""
    def name(window):
        if window is None:
            return None
        named = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                               text=True)
        return f"{window} {named.stdout.rstrip(chr(10))!r}"
    focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
    shown = [name(w) for w in visible_windows(".*")]
    return (f"windows shown: {shown}, keyboard: {name(focus.stdout.strip() or None)}, "
            f"pointer over: {name(window_under_pointer())}")


def centre(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def start_compositor():
    """A fresh weston, whose window on the X server takes the keys. Each run of the program
    has its own: weston keeps what a program copied once that program has gone (as a clipboard
    manager does), and a run must start from an empty clipboard as the calculator alone does."""
    with open(os.path.join(SCRATCH, "weston.log"), "a") as log:
        process = start([WESTON, "--backend=x11-backend.so", "--use-pixman",
                         f"--socket={os.environ['WAYLAND_DISPLAY']}", "--idle-time=0",
                         "--width=1024", "--height=768"], stdout=log, stderr=subprocess.STDOUT)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
    window = wait_for("weston's window", lambda: os.path.exists(socket) and subprocess.run(
        ["xdotool", "search", "--class", "weston"], capture_output=True, text=True).stdout.split())
    # With no window manager nobody else gives weston's window the keyboard.
    xdotool("windowfocus", "--sync", window[0])
    return process


class Program(RealProgram):
    """One run of the real program; on Wayland in a weston of its own."""

    def __init__(self):
        self.compositor = None if X11 else start_compositor()
        super().__init__(PROGRAM, SCRATCH, WAIT)
        STARTED.append(self.process)
        self.app  # the first input goes once the program is on the bus

    def close(self):
        stop(self.process)
        if self.compositor is not None:
            stop(self.compositor)

    def windows(self):
        self.app.clear_cache()
        return super().windows()

    def window(self, name):
        """The window of this name, or None: nothing here waits for one."""
        return self.find_window(name)

    def has_keyboard(self, title):
        """True once the window of this title has the keyboard."""
        if X11:
            focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"],
                                   capture_output=True, text=True)
            return focus.stdout.rstrip("\n") == title
        window = self.window(title)
        return window is not None and window.get_state_set().contains(Atspi.StateType.ACTIVE)

    def wait_for_keyboard(self, title):
        wait_for(f"{title!r} to have the keyboard", lambda: self.has_keyboard(title),
                 describe=self.scene)

    def scene(self):
        """What the X server and the bus show: on Wayland the X server sees only weston."""
        if self.process.poll() is not None:
            return f"{scene()}; the program has ended, with status {self.process.returncode}"
        shown = []
        for window in self.windows():
            active = window.get_state_set().contains(Atspi.StateType.ACTIVE)
            shown.append(window.get_name() + (" (active)" if active else ""))
        focus = [n.get_role_name() + " " + repr(n.get_name()) for w in self.windows()
                 for n in descendants(w) if n.get_state_set().contains(Atspi.StateType.FOCUSED)]
        return f"{scene()}; the program's windows: {shown}, focus on {focus}"

    def control(self, window_name, role, name):
        window = wait_for(f"the window {window_name!r}", lambda: self.window(window_name))
        for node in descendants(window):
            if node.get_role_name() == role and node.get_name().startswith(name):
                return node
        raise Failure(f"no {role} {name!r} in {window_name!r}")

    def keypad_points(self):
        """Where each push button and picture key of the keypad is on the screen."""
        points = {}
        for node in descendants(self.window(KEYPAD)):
            if node.get_role_name() == "push button":
                points[node.get_name()] = centre(node)
        return points

    def menu_item(self, title, item, showing=False):
        """A title of the menu bar, or an item of its menu; None when it is to be showing
        and is not."""
        bar = next(n for n in descendants(self.window(KEYPAD)) if n.get_role_name() == "menu bar")
        for menu in (bar.get_child_at_index(i) for i in range(bar.get_child_count())):
            if menu is not None and menu.get_name() == title:
                if item is None:
                    return menu
                for node in descendants(menu):
                    if node is not menu and node.get_name().startswith(item):
                        shows = node.get_state_set().contains(Atspi.StateType.SHOWING)
                        return node if shows or not showing else None
        raise Failure(f"no menu item {title} > {item}")

    def readout(self, rows=True):
        """The display, the indicators and the Stack window's rows, as the bus reads them."""
        keypad = self.window(KEYPAD)
        state = {}
        for node in descendants(keypad):
            description = node.get_description()
            if node.get_role_name() == "label" and description in (DISPLAY, *INDICATORS):
                text = text_of(node)
                state[description if description == DISPLAY else f"indicator {description}"] = text
        stack = self.window(STACK_WINDOW) if rows else None
        if stack is not None:
            table = next(n for n in descendants(stack) if n.get_role_name() == "table")
            for row in range(Atspi.Table.get_n_rows(table)):
                name = Atspi.Table.get_accessible_at(table, row, 0).get_name()
                state[f"row {name}"] = Atspi.Table.get_accessible_at(table, row, 1).get_name()
        return state


class Oracle:
    """The calculator alone (interleaving_oracle), one action a line."""

    def __init__(self):
        self.process = start([ORACLE], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = []
        for reply in self.process.stdout:
            reply = reply.rstrip("\n")
            if reply == "end":
                return answer
            answer.append(reply)
        raise Failure(f"the oracle ended at {line!r}")

    def state(self):
        state = {}
        for line in self.ask("state"):
            kind, _, rest = line.partition(" ")
            if kind == "display":
                state[DISPLAY] = rest
            elif kind == "indicator":
                description, _, text = rest.partition("=")
                state[f"indicator {description}"] = text.strip()
            else:
                name, _, shown = rest.partition(" ")
                state[f"row {name}"] = shown
        return state


def choose_action(rng, focus):
    """The next action of a sequence, for the window that has the keyboard. Its gaps and its
    answers to whatever it opens come from its own seed, so that it replays alone."""
    kinds = ["type"] * 12 + ["digit"] * 10
    if focus == "keypad":
        kinds += ["menu"] * 3 + ["menu reopened"] * 2 + ["menu mode"]
    if X11:
        kinds += ["click"] * 4 + ["picture"] * 2 + ["menu by mouse"] * 2
    kind = rng.choice(kinds)
    action = {"seed": rng.randrange(10**6)}
    if kind in ("type", "digit"):
        typed = [k for k in TYPED if focus == "keypad" or k not in KEYPAD_ONLY]
        action["type"] = rng.choice(DIGITS if kind == "digit" else typed)
    elif kind == "click":
        action["click"] = rng.choice(list(BUTTONS))
    elif kind == "picture":
        action["picture"] = rng.choice(list(PICTURES))
    elif kind == "menu mode":
        action["menu mode"] = rng.choice(list(MENUS))
    else:
        title = rng.choice(list(MENUS))
        items = [i for i in MENUS[title][1] if i[1] != HELP]
        if not X11 and title == "Module":
            items = items[:1]  # on Wayland a Stack window with the keyboard keeps it
        item, _, letter = rng.choice(items)
        opened = {"menu": "keys", "menu by mouse": "mouse"}.get(kind) or rng.choice(
            ["keys, Escape, keys"] + ["keys, Escape, mouse"] * X11)
        picked = rng.choice(["Return"] + ["letter"] * bool(letter) + ["click"] * X11)
        action["menu"] = [title, item, opened, picked]
    return action


def gap(rng):
    return rng.randint(0, LONGEST_GAP_MS)


def choose_answer(rng, dialog):
    """An answer to a dialog, drawn before the key that opens it is sent: the value the dialog
    hands back (None for Cancel) and how it is given."""
    mouse = ["click"] if X11 else []
    if dialog in ("store", "recall"):
        how = rng.choice(["keys", "keys", "Escape", "too early"] + mouse * 2)
        return (rng.randrange(20) if how in ("keys", "click") else None), how
    if dialog == "exponent":
        how = rng.choice(["keys", "keys", "Escape", "zero"])
        return (rng.choice([-1, 1]) * rng.randint(1, 99) if how == "keys" else None), how
    if dialog == "preferences":
        how = rng.choice(["keys", "keys", "Escape", "too early"] + mouse)
        value = [rng.randrange(3), rng.randrange(2), rng.randint(1, 9)]
        return (value if how in ("keys", "click") else None), how
    if dialog == "load":
        return None, rng.choice(["Escape"] + mouse)  # its OK takes "*.abk" as a pattern to list
    return None, rng.choice(["Return", "Escape"] + mouse)  # about


def choose_closing(rng):
    """How a message box is closed."""
    return rng.choice(["Return", "Escape", "space"] + (["click"] if X11 else []))


def oracle_lines(action, answers):
    """What the calculator is given for the action, with the answers to its dialogs."""
    if "type" in action:
        lines = TYPED[action["type"]]
    elif "click" in action:
        lines = [f"key {BUTTONS[action['click']]}"]
    elif "picture" in action:
        lines = [f"picture {PICTURES[action['picture']]}"]
    elif "menu" in action:
        title, item = action["menu"][:2]
        line = next(line for text, line, _ in MENUS[title][1] if text == item)
        lines = [line] if line else []
    else:
        lines = []
    given = []
    for line in lines:
        value = answers.get(dialog_of(line), (None,))[0]
        if value is not None:
            line += (f" exp={value}" if dialog_of(line) == "exponent" else
                     " pref={},{},{}".format(*value) if dialog_of(line) == "preferences" else
                     f" reg={value}")
        given.append(line)
    return given


def dialog_of(line):
    """The dialog a line's key opens whatever the calculator's state, or None."""
    kind, code = line.split()[:2]
    return DIALOG_OF.get(int(code)) if kind == "key" else None


class Session:
    """One sequence: the real program and the oracle, fed the same actions."""

    points = None  # where the keypad's buttons are on the screen: the same in every run

    def __init__(self):
        self.program = Program()
        self.oracle = Oracle()
        self.input = Input()
        self.focus = "keypad"
        self.rng = None  # the action's own, for its gaps and answers
        self.opened_at_start = self.oracle.ask("reset")
        if X11:
            self.keypad = wait_for("the keypad's window", lambda: window_named(KEYPAD))
        if X11 and Session.points is None:
            self.program.wait_for_keyboard(ABOUT)
            Session.points = self.program.keypad_points()

    def close(self):
        self.program.close()
        self.oracle.process.stdin.close()
        stop(self.oracle.process)

    def key(self, name, ms=None):
        self.input.gap(gap(self.rng) if ms is None else ms)
        # Only a key with a modifier is held: a modifier let go at once is no longer down for
        # its key on Wayland, where it travels apart from the key. It is held as a person holds
        # a chord, some tens of milliseconds: on Wayland a menu opened by a chord let go before
        # the program has read it is refused by the compositor (weston takes a menu's grab only
        # with the serial of the latest key event, and the letting go is a later one).
        with_modifier = "+" in name or name in SHIFTED
        self.input.key(name, self.rng.randint(*CHORD_HOLD_MS) if with_modifier else 0)

    def click(self, point, window, ms=None):
        """Clicks once the pointer is over the window meant, as a user clicks on what is
        shown: a box that is still closing takes a click aimed through it."""
        self.input.gap(gap(self.rng) if ms is None else ms)
        self.input.point(point)
        self.input.send()
        wait_for(f"the pointer over the window {window} at {point}",
                 lambda: window_under_pointer() == window)
        self.input.click()

    def start(self, seed):
        """Answers the About box the program opens at its start."""
        self.rng = random.Random(seed)
        self.answer_all(self.opened_at_start, {"about": choose_answer(self.rng, "about")})

    def act(self, action):
        """Sends one action and answers what it opens."""
        self.rng = random.Random(action["seed"])
        lines = oracle_lines(action, {})
        answers = {dialog_of(line): choose_answer(self.rng, dialog_of(line))
                   for line in lines if dialog_of(line)}
        opened = []
        for line in oracle_lines(action, answers):
            opened += self.oracle.ask(line)
        self.send(action)
        focus_before, self.focus = self.focus, focus_after(action, self.focus)
        if opened:
            if focus_before == "keypad" and self.rng.random() < 0.3:
                # A menu opened while the key that opens the box is still held.
                title = self.rng.choice(list(MENUS))
                self.key(f"alt+{MENUS[title][0]}", self.rng.randint(0, 10))
            self.answer_all(opened, answers)

    def send(self, action):
        first_gap = gap(self.rng)
        if "type" in action:
            self.key(action["type"], first_gap)
        elif "click" in action or "picture" in action:
            self.click(Session.points[action.get("click", action.get("picture"))], self.keypad,
                       first_gap)
        elif "menu mode" in action:
            # Into the menu, out of it, and out of the bar's mode for the keyboard.
            self.key(f"alt+{MENUS[action['menu mode']][0]}", first_gap)
            self.key("Escape")
            self.key("Escape")
        else:
            self.menu_command(*action["menu"], first_gap)

    def menu_command(self, title, item, opened, picked, first_gap):
        """Opens the menu as OPENED says (Alt and its letter or a click on its title, at once
        or after Alt, its letter and Escape have armed the bar) and picks the item: by its
        underlined letter, by the arrow keys and Return, or by a click."""
        letter, items = MENUS[title]
        shown = visible_windows(".*") if picked == "click" else []  # the menu's is none of these
        if opened == "mouse":
            self.click_title(title, first_gap)
        else:
            self.key(f"alt+{letter}", first_gap)
        if opened.startswith("keys, Escape"):
            self.key("Escape")
            if opened.endswith("mouse"):
                self.click_title(title)
            else:
                self.key(f"alt+{letter}")
        if picked == "letter":
            self.key(next(i[2] for i in items if i[0] == item))
        elif picked == "Return":
            # A menu opened by a key has its first item chosen, one opened by a click none.
            downs = [i[0] for i in items].index(item) + opened.endswith("mouse")
            for _ in range(downs):
                self.key("Down")
            self.key("Return")
        else:
            self.input.send()
            entry = wait_for(f"{title} > {item} on the screen",
                             lambda: self.program.menu_item(title, item, showing=True))
            self.input.point(centre(entry))
            self.input.send()
            def new_window_under_pointer():
                window = window_under_pointer()
                return window if window not in shown else None
            menu = wait_for(f"the {title} menu under the pointer", new_window_under_pointer)
            self.click(centre(entry), menu)

    def click_title(self, title, ms=None):
        self.click(centre(self.program.menu_item(title, None)), self.keypad, ms)

    # The answers. Each ends with the key or click that closes the window, and the next
    # action follows without waiting for the window to go.

    def answer_all(self, opened, answers):
        for what in opened:
            if what.startswith("message "):
                self.close_box(what[len("message "):], choose_closing(self.rng))
            else:
                self.answer(what, *answers[what])

    def wait_for_keyboard(self, title):
        self.input.send()
        self.program.wait_for_keyboard(title)

    def close_box(self, title, how):
        self.wait_for_keyboard(title)
        if how == "click":
            self.click(centre(self.program.control(title, "push button", "")), focused_window())
        else:
            self.key(how)

    def answer(self, dialog, value, how):
        title = TITLES[dialog]
        self.wait_for_keyboard(title)
        if how == "click" and dialog in ("about", "load"):
            button = "Enter" if dialog == "about" else "Cancel"
            self.click(centre(self.program.control(title, "push button", button)),
                       focused_window())
        elif how in ("Return", "Escape"):
            self.key(how)
        elif how in ("too early", "zero"):
            if how == "zero":
                self.key("ctrl+a")
                self.key("0")
            self.key("Return")
            self.close_box(NOT_YET if how == "too early" else OUT_OF_RANGE,
                           choose_closing(self.rng))
            self.wait_for_keyboard(title)
            self.key("Escape")
        elif dialog in ("store", "recall"):
            self.pick_register(title, value, how)
        elif dialog == "exponent":
            for name in ["ctrl+a", *("minus" if c == "-" else c for c in str(value)), "Return"]:
                self.key(name)
        else:
            self.choose_preferences(title, value, how)

    def pick_register(self, title, reg, how):
        if how == "click":
            self.click(centre(self.program.control(title, "radio button", f"{reg:02d}")),
                       focused_window())
        else:
            # From OK past Cancel to 00; the registers stand in four columns of five.
            column, row = divmod(reg, 5)
            for name in ["Tab", "Tab"] + ["Down"] * row + ["Right"] * column + ["space"]:
                self.key(name)
        self.key("Return")

    def choose_preferences(self, title, value, how):
        mode, display_format, digits = value
        self.key("ctrl+a")
        self.key(str(digits))
        if how == "click":
            for caption in (["Fixed", "Scientific"][display_format],
                            ["Degrees", "Radians", "HMS"][mode]):
                self.click(centre(self.program.control(title, "radio button", caption)),
                           focused_window())
        else:
            # Past OK and Cancel to the display type, then on to the angle type.
            for name in (["Tab"] * 3 + ["Down"] * display_format + ["space", "Tab"] +
                         ["Down"] * mode + ["space"]):
                self.key(name)
        self.key("Return")

    def check(self):
        """Compares the real program with the oracle once the last input has been taken. The
        Stack window opens for it from the keypad's menu, unless it has the keyboard."""
        expected = self.oracle.state()
        if self.focus == "keypad":
            self.key("alt+m")
            self.key("r")
        self.input.send()
        try:
            wait_for("the Stack window", lambda: self.program.window(STACK_WINDOW),
                     describe=self.program.scene)
        except Failure as failure:
            display = {DISPLAY: expected[DISPLAY]}
            return differences(display, self.program.readout(rows=False)) + [str(failure)]
        problems = differences(expected, settled(self.program.readout, expected))
        return problems + [self.program.scene()] if problems else []


def window_under_pointer():
    where = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True,
                           text=True).stdout
    return next((line[len("WINDOW="):] for line in where.split() if line.startswith("WINDOW=")),
                None)


def focused_window():
    return xdotool("getwindowfocus")


def window_named(title):
    """The visible window of exactly this title: xdotool matches names in any case, and in
    part."""
    for window in visible_windows(title):
        if xdotool("getwindowname", window) == title:
            return window
    return None


def visible_windows(pattern):
    return x_windows("--onlyvisible", "--name", pattern)


def settled(read, expected):
    """What read() gives once it gives the expected, or what it still gives after a while."""
    end = time.monotonic() + SETTLE
    while True:
        got = read()
        if all(got.get(name) == value for name, value in expected.items()):
            return got
        if time.monotonic() > end:
            return got
        time.sleep(0.05)


def differences(expected, got):
    return [f"{name}: expected {value!r}, the program shows {got.get(name)!r}"
            for name, value in expected.items() if got.get(name) != value]


def run_sequence(sequence):
    """Runs a sequence ({"about": seed, "actions": [...]}) on a fresh program; the problems
    found."""
    try:
        session = Session()
    except Failure as failure:
        return [str(failure)]
    try:
        at = "the About box at the start"
        session.start(sequence["about"])
        for number, action in enumerate(sequence["actions"]):
            at = f"action {number}, {action}"
            session.act(action)
        at = "the check at the end"
        problems = session.check()
    except Failure as failure:
        problems = [f"at {at}: {failure}"]
    except GLib.GError as error:  # the program left the bus
        problems = [f"at {at}: {error}; {session.program.scene()}"]
    finally:
        session.close()
    return problems


def drawn_sequence(seed, index, length):
    """Sequence INDEX of a seed: drawn afresh, the same every time."""
    rng = random.Random(f"{seed}/{index}")
    sequence = {"about": rng.randrange(10**6), "actions": []}
    focus = "keypad"
    for _ in range(length):
        action = choose_action(rng, focus)
        sequence["actions"].append(action)
        focus = focus_after(action, focus)
    return sequence


def focus_after(action, focus):
    """Which window has the keyboard after the action: a click gives it to the keypad, the
    Stack and Registers command to the Stack window; dialogs hand it back when they close."""
    if "click" in action or "picture" in action:
        return "keypad"
    if "menu" in action:
        if action["menu"][1] == "Stack and Registers...":
            return "stack"
        if "mouse" in action["menu"][2]:
            return "keypad"
    return focus


# The plain cases.

def keys(*names, delay=12):
    if names:
        xdotool("key", "--delay", str(delay), *names)


def display_of(program):
    return program.readout()[DISPLAY]


def expect_display(program, text, what):
    end = time.monotonic() + SETTLE
    while display_of(program) != text and time.monotonic() < end:
        time.sleep(0.05)
    shown = display_of(program)
    return [] if shown == text else [f"{what}: the display shows {shown!r}, not {text!r}"]


def started(close_about=True):
    """A fresh program with its About box up, or closed and the keyboard back on the keypad."""
    program = Program()
    program.wait_for_keyboard(ABOUT)
    if close_about:
        keys("Return")
        program.wait_for_keyboard(KEYPAD)
    return program


@contextlib.contextmanager
def plain_case(problems, what, close_about=True):
    """A fresh program for one plain case: a failure becomes one of the problems, named by what
    the case typed, and the program is closed however the case ends."""
    program = started(close_about)
    try:
        yield program
    except Failure as failure:
        problems.append(f"{what}: {failure}")
    finally:
        program.close()


def keys_after_a_box_opened_over_a_menu():
    """A menu opened during the hold of a key whose operation shows a message box: once the
    box is closed, the keys reach the keypad again."""
    problems = []
    # A trig error leaves the number as typed, for the 7s to go on.
    for keys_to_the_box, box, shown in [(["4", "Right", "Insert"], "ERROR", "77"),
                                         (["3", "period", "5", "ctrl+x"], "Factorial function",
                                          "77"),
                                         (["2", "Shift_L", "Delete"], "Trig Error", "277")]:
        with plain_case(problems, " ".join(keys_to_the_box)) as program:
            keys(*keys_to_the_box, "alt+d")
            time.sleep(0.3)
            keys("c")
            time.sleep(1)
            program.wait_for_keyboard(box)
            keys("Return")
            time.sleep(0.8)
            keys("7")
            time.sleep(0.3)
            keys("7")
            problems += expect_display(program, shown, " ".join(keys_to_the_box) + " alt+d")
    return problems


def keys_right_after_a_dialog_closed():
    """Keys typed at once after a dialog, a box or a menu closes, with no gap between them,
    reach the keypad in order while the window system hands the keyboard back: the first few
    still come addressed to the closing window."""
    problems = []
    for opening, title, typed, shown in [
            ([], ABOUT, ["Return", "1", "2", "period", "5", "Return", "7", "period", "2", "5",
                         "plus"], "19.7500"),
            (["p"], "Preferences", ["Escape", "7"], "7"),
            (["4", "Right", "Insert"], "ERROR", ["Return", "7"], "7"),
            (["alt+s"], None, ["Escape", "Escape", "4", "5"], "45")]:
        with plain_case(problems, " ".join(opening + typed), bool(opening)) as program:
            if opening:
                keys(*opening)
            if title is None:
                wait_for("the Statistics menu", lambda: program.menu_item(
                    "Statistics", "Number of Observations", showing=True))
            elif opening:
                program.wait_for_keyboard(title)
            keys(*typed, delay=0)
            problems += expect_display(program, shown, " ".join(opening + typed))
    return problems


def keyboard_back_to_the_window_clicked():
    """A click on the keypad while the Stack window has the keyboard, on a button whose dialog
    opens at once: once the dialog is closed, the keyboard is the keypad's, the window clicked
    (Alt and a letter then open its menus), not the Stack window's."""
    program = started()
    try:
        keys("alt+m", "r")
        program.wait_for_keyboard(STACK_WINDOW)
        sto = program.keypad_points()["Sto"]
        xdotool("mousemove", str(sto[0]), str(sto[1]), "click", "1")
        program.wait_for_keyboard(TITLES["store"])
        keys("Escape")
        program.wait_for_keyboard(KEYPAD)
        time.sleep(0.5)  # the keyboard stays where it went
        return [] if program.has_keyboard(KEYPAD) else [
            f"after the Store dialog, the keyboard went on to: {focused_window()}"]
    except Failure as failure:
        return [str(failure)]
    finally:
        program.close()


def pixels(extents):
    return subprocess.run(
        ["import", "-window", "root", "-crop",
         f"{extents.width}x{extents.height}+{extents.x}+{extents.y}", "rgb:-"],
        check=True, capture_output=True).stdout


def armed_menu_title_shows():
    """Alt and a letter, then Escape: the bar keeps the keyboard and shows it on the title,
    until a second Escape, after which the keypad takes keys again."""
    problems = []
    program = started()
    try:
        xdotool("mousemove", "1000", "700")  # a title under the pointer is drawn apart
        title = program.menu_item("Statistics", None).get_extents(Atspi.CoordType.SCREEN)
        plain = pixels(title)
        shown = visible_windows(".*")
        keys("alt+s")
        wait_for("the Statistics menu", lambda: set(visible_windows(".*")) - set(shown))
        keys("Escape")
        wait_for("the Statistics menu to close", lambda: set(visible_windows(".*")) <= set(shown))
        time.sleep(0.3)  # the bar drawn as it stays
        if pixels(title) == plain:
            problems.append("Alt+S Escape: the Statistics title looks as when not armed")
        keys("Escape")
        try:
            wait_for("the plain title", lambda: pixels(title) == plain, 5)
        except Failure:
            problems.append("a second Escape leaves the Statistics title drawn armed")
        keys("7")
        problems += expect_display(program, "7", "7 after leaving the menu bar")
    finally:
        program.close()
    return problems


# The menu's title, how it is opened again after Escape, and how its first item is picked.
MENU_REOPENED_CASES = [("Statistics", "keys", "Return"), ("Module", "keys", "Return")]
if X11:
    MENU_REOPENED_CASES += [("Statistics", "keys", "click"), ("Statistics", "mouse", "Return"),
                            ("Module", "keys", "click")]


def keys_after_a_menu_reopened():
    """Alt and a letter, Escape, the same menu again by Alt and the letter or by its title, and
    an item picked by Return or by a click: the command runs, and the keys typed after it reach
    the keypad."""
    problems = []
    for title, reopened_by, picked_by in MENU_REOPENED_CASES:
        what = f"alt+{MENUS[title][0]} Escape, {title} by {reopened_by}, an item by {picked_by}"
        with plain_case(problems, what) as program:
            first_item = MENUS[title][1][0][0]
            def item_showing():
                return program.menu_item(title, first_item, showing=True)
            keys(f"alt+{MENUS[title][0]}", delay=CHORD_HOLD_MS[1])
            wait_for(f"the {title} menu", item_showing)
            keys("Escape")
            wait_for(f"the {title} menu to close", lambda: not item_showing())
            if reopened_by == "keys":
                keys(f"alt+{MENUS[title][0]}", delay=CHORD_HOLD_MS[1])
            else:
                point = centre(program.menu_item(title, None))
                xdotool("mousemove", str(point[0]), str(point[1]), "click", "1")
            entry = wait_for(f"the {title} menu again", item_showing)
            if picked_by == "Return":
                # A menu opened by the mouse has no item chosen yet.
                keys(*["Down"] * (reopened_by == "mouse"), "Return")
            else:
                point = centre(entry)
                xdotool("mousemove", str(point[0]), str(point[1]))
                wait_for("the menu under the pointer",
                         lambda: window_under_pointer() not in (window_named(KEYPAD), None))
                xdotool("click", "1")
            wait_for(f"the {title} menu to close again", lambda: not item_showing())
            time.sleep(0.3)
            keys("4", "5")
            problems += expect_display(program, "45", what)
    return problems


# A sequence that lost the last digit 5 times in 13, the display 0 where the calculator alone
# shows 00: it needs the menus before it and the click on 0 right after the key 0. A word is
# a key typed, "click:" and a push button's caption, "menu" Statistics opened and left, or "copy"
# Data > Copy to Clipboard by its letter.
LOST_DIGIT = ("1 menu slash 9 0 Home copy 7 click:8 slash copy copy Delete Prior slash click:2 7 "
              "minus click:x<>y KP_Multiply 1 6 3 x h 3 minus 1 x 0 click:0")
LOST_DIGIT_RUNS = 5  # each with gaps of its own


def lost_digit_action(word):
    if word == "menu":
        return {"menu mode": "Statistics"}
    if word == "copy":
        return {"menu": ["Data", "Copy to Clipboard", "keys", "letter"]}
    if word.startswith("click:"):
        return {"click": word[len("click:"):]}
    return {"type": word}


def the_sequence_that_lost_a_digit():
    problems = []
    for run in range(LOST_DIGIT_RUNS):
        rng = random.Random(f"lost digit/{run}")
        sequence = {"about": rng.randrange(10**6),
                    "actions": [{"seed": rng.randrange(10**6), **lost_digit_action(word)}
                                for word in LOST_DIGIT.split()]}
        found = run_sequence(sequence)
        if found:
            problems += [f"run {run}: {problem}" for problem in found] + how_to_replay(sequence)
    return problems


PLAIN_CASES = {"x11": [keys_after_a_box_opened_over_a_menu, armed_menu_title_shows,
                       keys_right_after_a_dialog_closed, keyboard_back_to_the_window_clicked,
                       keys_after_a_menu_reopened, the_sequence_that_lost_a_digit],
               "wayland": [keys_right_after_a_dialog_closed, keys_after_a_menu_reopened]}


def how_to_replay(sequence, drawn_by=None):
    return [f"replay with {drawn_by + ', or with ' if drawn_by else ''}INTERLEAVING_REPLAY=FILE, "
            "FILE holding:", json.dumps(sequence, ensure_ascii=False)]


def report(title, problems):
    print(f"FAIL {title}", flush=True)
    for problem in problems:
        print(f"    {problem}", flush=True)


def main():
    started_at = time.monotonic()
    replay = os.environ.get("INTERLEAVING_REPLAY")
    if replay:
        text = replay if replay.lstrip().startswith("{") else open(replay).read()
        problems = run_sequence(json.loads(text))
        if problems:
            report("the replayed sequence", problems)
        return 1 if problems else 0

    failed = 0
    only = os.environ.get("INTERLEAVING_ONLY")
    if PART == "plain":
        for case in PLAIN_CASES[PLATFORM]:
            if only and case.__name__ != only:
                continue
            try:
                problems = case()
            except Failure as failure:
                problems = [str(failure)]
            if problems:
                failed += 1
                report(case.__name__, problems + [f"rerun with INTERLEAVING_ONLY={case.__name__}"])
            else:
                print(f"ok {case.__name__}", flush=True)
        return 1 if failed else 0

    seed = int(os.environ.get("INTERLEAVING_SEED") or random.SystemRandom().randrange(10**6))
    count = int(os.environ.get("INTERLEAVING_SEQUENCES", "24" if X11 else "6"))
    length = int(os.environ.get("INTERLEAVING_ACTIONS", "12"))
    print(f"INTERLEAVING_SEED={seed}: {count} sequences of {length} actions on {PLATFORM}",
          flush=True)
    for index in [int(only)] if only else range(count):
        sequence = drawn_sequence(seed, index, length)
        problems = run_sequence(sequence)
        if problems:
            failed += 1
            report(f"sequence {index} of seed {seed}", problems + how_to_replay(
                sequence, f"INTERLEAVING_SEED={seed} INTERLEAVING_ACTIONS={length} "
                          f"INTERLEAVING_ONLY={index}"))
    print(f"{failed} failed, in {time.monotonic() - started_at:.0f} s", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    try:
        status = main()
    finally:
        for process in STARTED:
            stop(process)
    sys.exit(status)
