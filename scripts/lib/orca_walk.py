"""Walking a program with the keyboard while Orca listens: keys pressed with xdotool at
Orca's pace, what Orca said read back from its debug log, and checks on it."""
import gettext
import os
import re
import subprocess
import time

from orca_log import Reader

FOCUSED = "object:state-changed:focused"


class WalkLost(Exception):
    """The walk cannot go on: a key did not lead where it must."""


class Walk:
    def __init__(self, session):
        self.reader = Reader(os.path.join(session, "orca.log"))
        self.utterances = []
        self.results = []  # (check, passed, what was heard)
        self.began = time.monotonic()

    # Reading the log

    def poll(self):
        self.utterances += self.reader.poll()

    def mark(self):
        self.poll()
        return len(self.utterances), len(self.reader.blocks)

    def said_since(self, mark):
        self.poll()
        return " ".join(u.text for u in self.utterances[mark[0] :])

    def wait_said(self, mark, pattern, timeout=4.0):
        """Waits until the speech since mark matches pattern; returns that speech."""
        regex = re.compile(pattern, re.IGNORECASE)
        deadline = time.monotonic() + timeout
        while True:
            said = self.said_since(mark)
            if regex.search(said) or time.monotonic() > deadline:
                return said
            time.sleep(0.05)

    def wait_focus(self, mark, source, timeout=4.0, spoken=False):
        """Waits until Orca has finished presenting the focus moving to an object whose
        "[role | name]" matches source (and, if spoken, said something for it); returns
        that block (None when it never came)."""
        regex = re.compile(source, re.IGNORECASE)
        deadline = time.monotonic() + timeout
        while time.monotonic() <= deadline:
            self.poll()
            for block in self.reader.blocks[mark[1] :]:
                if block.event == FOCUSED and block.detail1 == 1 and block.done:
                    if regex.search(block.source) and (block.texts or not spoken):
                        return block
            time.sleep(0.05)
        return None

    def said_once_quiet(self, mark):
        """What Orca said since mark, once it has been quiet for a while (a flat review
        key, for one, speaks once and then nothing)."""
        self.wait_quiet(0.3, 3)
        return self.said_since(mark)

    def wait_quiet(self, quiet=0.4, timeout=4.0):
        """Waits until Orca has written nothing for a while: it has done with the last key."""
        deadline = time.monotonic() + timeout
        last, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            self.poll()
            if self.reader.line != last:
                last, since = self.reader.line, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.05)

    # Pressing keys

    def key_events(self, kind, since):
        """How many key events of a kind ("PRESSED", "RELEASED") Orca has processed since
        the block numbered since."""
        self.poll()
        prefix = f"ATSPI_KEY_{kind}_EVENT"
        return sum(1 for b in self.reader.blocks[since:] if b.event.startswith(prefix))

    def xdotool(self, action, key, kind):
        """One key action, then waits until Orca has processed it. Qt hands each key to
        the screen reader first and goes on by itself when no answer comes within a tenth
        of a second; keys sent faster than Orca answers may then arrive out of order."""
        since = self.mark()[1]
        subprocess.run(["xdotool", action, key], check=True)
        deadline = time.monotonic() + 2
        while not self.key_events(kind, since) and time.monotonic() < deadline:
            time.sleep(0.02)

    def press(self, *keys):
        """Presses each key in turn ("Tab", "ctrl+Tab", "alt+Down"), each once Orca is
        quiet; a chord holds its modifiers down around the key. Returns the mark before
        the first key."""
        mark = self.mark()
        for key in keys:
            self.wait_quiet(0.15, 3)
            *modifiers, name = key.split("+")
            for modifier in modifiers:
                self.xdotool("keydown", modifier, "PRESSED")
            self.xdotool("key", name, "RELEASED")
            for modifier in reversed(modifiers):
                self.xdotool("keyup", modifier, "RELEASED")
        return mark

    def type_text(self, text):
        mark = self.mark()
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
        return mark

    # Checks

    def check(self, name, passed, heard):
        self.results.append((name, passed, heard))
        print(f"{'ok  ' if passed else 'FAIL'} {name}\n       Orca: {heard!r}", flush=True)
        if os.environ.get("WALK_TIMES"):
            print(f"       at {time.monotonic() - self.began:.1f} s", flush=True)
        return passed

    def failed(self):
        return [name for name, passed, _ in self.results if not passed]


def role(locale, name):
    """A role as Orca says it in the locale: AT-SPI's own translation of its name."""
    language = locale.split(".")[0]
    translation = gettext.translation("at-spi2-core", languages=[language], fallback=True)
    return translation.gettext(name)


def number(text, decimal):
    """A pattern for the number text (written with a point) as the locale shows it, read whole:
    no digit or separator right before or after it."""
    return r"(?<![\d.,])" + re.escape(text.replace(".", decimal)) + r"(?![\d]|[.,]\d)"


def running(pid):
    """Whether the process is there and not a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def popup_open():
    """Whether a popup (a menu, a list or a calendar) is on the screen: Qt maps each popup
    as a window of its own that no window manager frames (override-redirect)."""
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "."],
                           capture_output=True, text=True).stdout.split()
    for window in shown:
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        if re.search(r"Override Redirect State: yes", info):
            return True
    return False
