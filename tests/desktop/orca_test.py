"""Abacord as a blind user hears it: the Orca screen reader itself, its speech written to a file.

Run by orca_test.sh, which gives it an X server, a session bus and settings of its own:
    orca_test.py PROGRAM SCRATCH_FOLDER
It starts Orca, then the program, types with xdotool as a user would, and reads what Orca said.
Orca's speech is compared with the spaces taken out and in lower case: it may space a number
out ("5 .0000") or end a sentence with a full stop.
"""

import os
import signal
import subprocess
import sys
import time
import unittest

from real_program import stop, x_windows

PROGRAM, SCRATCH = sys.argv[1], sys.argv[2]
SPOKEN = os.path.join(SCRATCH, "spoken.txt")
WAIT = 20  # seconds for Orca to speak in answer to a key
SLOW_WAIT = 90  # for Orca or the program to start on a loaded machine
QUIET = 2  # seconds without the words a step must not bring


def plain(utterance):
    return "".join(utterance.split()).lower()


class Speech:
    """What Orca has said, utterance by utterance, and a mark from which a step reads it."""

    def __init__(self):
        self.mark = 0

    def all(self):
        try:
            with open(SPOKEN, encoding="utf-8", errors="replace") as spoken:
                return [line.rstrip("\n") for line in spoken]
        except FileNotFoundError:
            return []

    def since_mark(self):
        return self.all()[self.mark:]

    def set_mark(self):
        self.mark = len(self.all())

    def wait_for(self, what, heard, seconds=WAIT):
        """Waits for an utterance since the mark that `heard` accepts in its plain form."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if any(heard(plain(u)) for u in self.since_mark()):
                return
            time.sleep(0.1)
        raise AssertionError(f"Orca never said {what}; it said {self.since_mark()}")


speech = Speech()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def keys(window_title, *names):
    """Gives the window the keyboard and types the keys one by one, as a user's fingers do."""
    end = time.monotonic() + WAIT
    while not (found := x_windows("--name", f"^{window_title}")):
        if time.monotonic() > end:
            raise AssertionError(f"no window {window_title!r}")
        time.sleep(0.1)
    xdotool("windowfocus", "--sync", found[0])
    for name in names:
        xdotool("key", name)
        time.sleep(0.3)


def read_title(window_title):
    """Orca+KP_Enter, Orca's key for the title. Orca takes a key that types what the key before
    typed within half a second (Return, say) for a double press, which reads the status bar."""
    time.sleep(1)
    keys(window_title, "KP_Insert+KP_Enter")


def said(text):
    """The plain form of the text is in the utterance."""
    return lambda utterance: plain(text) in utterance


def said_exactly(text):
    return lambda utterance: utterance.rstrip(".") == plain(text)


class OrcaTest(unittest.TestCase):
    """One run of the program, in steps that build on each other (they run in name order)."""

    program = None  # stopped by main, also when a step fails

    @classmethod
    def setUpClass(cls):
        speech.set_mark()
        OrcaTest.program = subprocess.Popen([PROGRAM], cwd=SCRATCH)
        speech.wait_for("the About box", said("About Abacord"), SLOW_WAIT)
        speech.wait_for("the About box's text", said("Version 1.10"))
        cls.about = speech.since_mark()
        speech.set_mark()
        keys("About Abacord", "Return")
        speech.wait_for("the keypad's window", said("Abacord frame"))
        time.sleep(QUIET)
        spoken = speech.since_mark()
        cls.after_about = spoken[[said("Abacord frame")(plain(u)) for u in spoken].index(True):]

    def test_0_the_about_box_is_read_and_no_button_after_it(self):
        """Its name and version with it; once it closes the keypad, not a button of it."""
        self.assertTrue(any(said("Abacord, Version 1.10")(plain(u)) for u in self.about),
                        self.about)
        self.assertFalse([u for u in self.after_about if "push button" in u], self.after_about)

    def test_1_each_result_is_spoken(self):
        speech.set_mark()
        keys("Abacord$", "2", "Return", "3", "plus")
        speech.wait_for("the sum", said("5.0000"))
        # ENTER's and the sum's, each once, each as a notification; not the digits typed.
        # Orca says "notification" and the value as one utterance or as two.
        spoken = [plain(u).rstrip(".") for u in speech.since_mark()]
        results = [(u.removeprefix("notification"),
                    u.startswith("notification") or spoken[i - 1] == "notification")
                   for i, u in enumerate(spoken) if "0000" in u]
        self.assertEqual(results, [("2.0000", True), ("5.0000", True)], spoken)

    def test_2_the_title_is_read_on_insert_and_keypad_enter(self):
        speech.set_mark()
        read_title("Abacord$")
        speech.wait_for("the title", said_exactly("Abacord"))

    def test_3_a_number_being_typed_is_not_spoken_back(self):
        speech.set_mark()
        keys("Abacord$", "1", "2")
        speech.wait_for("the key 2", said_exactly("2"))
        time.sleep(QUIET)
        self.assertEqual([plain(u) for u in speech.since_mark()], ["1", "2"])

    def test_4_an_error_box_is_read_once_and_no_result_after_it(self):
        speech.set_mark()
        keys("Abacord$", "Right", "Home")  # log of -12
        speech.wait_for("the box", said("Base 10 Logarithm Error"))
        speech.wait_for("its text", said("Number must be greater than 0."))
        speech.set_mark()
        keys("Base 10 Logarithm Error", "Return")
        speech.wait_for("the keypad again", said("Abacord frame"))
        time.sleep(QUIET)
        spoken = speech.since_mark()
        self.assertFalse([u for u in spoken if "notification" in plain(u) or "Error" in u], spoken)

    def test_5_what_undo_brings_back_is_spoken_a_number_being_typed_too(self):
        keys("Abacord$", "1", "Return", "0", "period", "5", "plus")  # "+" with Shift held
        speech.wait_for("the sum", said("1.5000"))
        speech.set_mark()
        keys("Abacord$", "ctrl+z")
        # As a notification: Orca says "notification" and the value as one utterance or two.
        speech.wait_for("the number that was being typed", said_exactly("0.5"))
        spoken = [plain(u).rstrip(".") for u in speech.since_mark()]
        self.assertIn("notification", spoken[spoken.index("0.5") - 1], spoken)
        speech.set_mark()
        keys("Abacord$", "Delete")  # sin, not the arc sine: undo left no SHIFT armed
        speech.wait_for("the sine", said("0.0087"))


def stop_speech_dispatcher():
    """Orca's speech server, spawned for this run in its runtime folder, goes with it."""
    pid_file = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                            "speech-dispatcher.pid")
    try:
        with open(pid_file) as f:
            os.kill(int(f.read().split()[0]), signal.SIGTERM)
    except (OSError, ValueError, IndexError):
        pass


def start_orca():
    """Starts Orca and waits for its first words; exits 77 if another Orca started first."""
    output = open(os.path.join(SCRATCH, "orca.out"), "w")
    orca = subprocess.Popen(["orca", "--user-prefs", os.path.join(SCRATCH, "orca")],
                            stdout=output, stderr=subprocess.STDOUT)
    end = time.monotonic() + SLOW_WAIT
    while time.monotonic() < end and not speech.all():
        if orca.poll() is not None:
            with open(os.path.join(SCRATCH, "orca.out")) as f:
                said_instead = f.read()
            if "Another screen reader" in said_instead:
                print("SKIPPED: another Orca of this user started meanwhile; Orca starts only alone")
                sys.exit(77)
            print(f"FAIL: Orca stopped at once (exit {orca.returncode}):\n{said_instead}")
            sys.exit(1)
        time.sleep(0.1)
    if not speech.all():
        stop(orca)
        print("FAIL: Orca started but said nothing in", SLOW_WAIT, "seconds")
        for name in sorted(os.listdir(os.path.join(SCRATCH, "speech-log"))):
            with open(os.path.join(SCRATCH, "speech-log", name), errors="replace") as log:
                print(f"--- {name}:", *log.readlines()[-15:], sep="")
        stop_speech_dispatcher()
        sys.exit(1)
    return orca


def main():
    orca = start_orca()
    try:
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    finally:
        if OrcaTest.program is not None:
            stop(OrcaTest.program)
        stop(orca)
        stop_speech_dispatcher()
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
