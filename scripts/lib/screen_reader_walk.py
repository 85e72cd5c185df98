#!/usr/bin/python3
"""A keyboard-only walk through the program while Orca listens.

Run by scripts/check-screen-reader inside a session that scripts/lib/screen-reader.sh
started: screen_reader_walk.py SESSION_DIR LOCALE PROGRAM_PID. It presses keys with
xdotool, waits for what Orca speaks (read from SESSION_DIR/orca.log) and checks it; it
prints each check with what Orca said and exits non-zero when one failed, or when the
program's window or Orca's speech never came. WALK_TIMES=1 adds the time of each check.
"""
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_walk import FOCUSED, Walk, WalkLost, number, popup_open, role, running  # noqa: E402


def showing_link_centre():
    """The centre of the program's link on the current sheet, on the screen."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Calculator":
            link = pyatspi.findDescendant(app, lambda o: o.getRole() == pyatspi.ROLE_LINK
                                          and o.getState().contains(pyatspi.STATE_SHOWING))
            if link is not None:
                box = link.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                return box.x + box.width // 2, box.y + box.height // 2
    raise WalkLost("the AT-SPI tree shows no link")


class ProgramWalk(Walk):
    """The walk through the three sheets, the menus and the dialogs."""

    def __init__(self, session, locale, app_pid):
        super().__init__(session)
        self.locale = locale
        self.app_pid = app_pid
        self.decimal = "," if locale.startswith("de") else "."

    def num(self, text):
        return number(text, self.decimal)

    def role(self, name):
        return role(self.locale, name)

    def page(self):
        """A pattern for the role of a sheet: a page, or the page tab that stands for it."""
        names = (re.escape(self.role(r)) for r in ("page tab", "page"))
        return r"(?:" + "|".join(names) + r")\b"

    def focus(self, source, *keys, timeout=4.0):
        """Presses keys, then returns what Orca said for the focus reaching source ("" when
        it never did)."""
        block = self.wait_focus(self.press(*keys), source, timeout)
        return block.said() if block else ""

    def tab_to(self, source, key="Tab", most=12):
        """Presses Tab (or key) until the focus reaches source; returns what Orca said then."""
        for _ in range(most):
            mark = self.press(key)
            if not self.wait_focus(mark, r".", 3):
                continue
            # A focus event of the key before may come late: the last one is where we are.
            self.wait_quiet(0.15, 3)
            focused = [b for b in self.reader.blocks[mark[1] :] if b.event == FOCUSED]
            block = [b for b in focused if b.detail1 == 1][-1]
            if re.search(source, block.source, re.IGNORECASE):
                return block.said()
        raise WalkLost(f"Tab never reached {source}")

    def open_help_menu(self):
        """Alt+H, checked: a chord can open and shut the menu at once; then it is pressed again."""
        for _ in range(3):
            if self.focus(r"\[menu item \| Disclaimer", "alt+h", timeout=3):
                return
            self.wait_quiet()
        raise WalkLost("Alt+H never opened the Help menu")

    def value_whole(self, point, name, said, text):
        return self.check(f"{point} {name} reads its value {text.replace('.', self.decimal)} whole",
                          bool(re.search(self.num(text), said)), said)

    def said_all(self, mark, patterns, timeout=4.0):
        """Waits until the speech since mark matches every pattern; returns (all matched,
        speech)."""
        together = "".join(f"(?=.*{p})" for p in patterns)
        said = self.wait_said(mark, together, timeout)
        return all(re.search(p, said, re.IGNORECASE | re.DOTALL) for p in patterns), said

    # The sheets

    def start(self):
        """Waits for Orca to present the program's window and its first focus."""
        mark = (0, 0)  # the program may have been presented before the walk began
        deadline = time.monotonic() + 25
        while not self.wait_focus(mark, r".", 0.5):
            if not running(self.app_pid):
                raise WalkLost("the program did not start, or ended")
            if time.monotonic() > deadline:
                raise WalkLost("Orca never spoke a focus in the program's window")

    def bore_sheet(self):
        # From the tab row; the sheet's group box may be a stop of its own before it.
        mark = self.mark()
        said = self.tab_to(r"\| Air Pressure", most=3)
        self.value_whole(1, "Air Pressure", said, "60")
        way_in = self.said_since(mark)
        group = way_in.lower().count("cylinder bore size calculations")
        self.check("9 no 'layered pane' and the group said once on the way in",
                   self.role("layered pane").lower() not in way_in.lower() and group <= 1,
                   way_in)
        self.value_whole(1, "Force Required", self.focus(r"\| Force Required", "Tab"), "100")
        self.value_whole(1, "Safety Factor", self.focus(r"\| Safety Factor", "Tab"), "1.5")
        self.focus(r"\[push button \| Get Bore Size", "Tab")
        passed, said = self.said_all(self.press("space"), [
            r"Area Required", self.num("2.5") + r"\W+Sq", r"Minimum Bore Size",
            self.num("1.78") + r"\W+inch", self.num("45") + r"\W+millim"])
        self.check("2 Get Bore Size announces area and both bores with their units", passed, said)
        # Enter, as Space, presses the focused button: a new safety factor, a new area.
        self.focus(r"\| Safety Factor", "shift+Tab")
        self.type_text("2")
        self.focus(r"\[push button \| Get Bore Size", "Tab")
        passed, said = self.said_all(self.press("Return"), [r"Area Required", self.num("3.33")])
        self.check("5 Enter presses Get Bore Size (new area 3.33 announced)", passed, said)

    def review_to(self, first, step, pattern, steps):
        """Orca's flat review: the line that first gives, then up to steps lines by step,
        until one says pattern. Whether it was reached, and every line heard."""
        lines = [self.said_once_quiet(self.press(first))]
        while not re.search(pattern, lines[-1]) and len(lines) <= steps:
            lines.append(self.said_once_quiet(self.press(step)))
        return bool(re.search(pattern, lines[-1])), lines

    def bore_results(self):
        """Orca's flat review from an entry to the two Minimum Bore Size results, which are
        no keyboard stops, and Orca's "current accessible" (Insert+KP_Begin) on each."""
        self.focus(r"\| Safety Factor", "shift+Tab")
        reached, lines = self.review_to("Insert+KP_Home", "KP_Page_Up", r"Minimum Bore Size", 5)
        self.check("3 flat review from an entry reads the whole sheet, down to the results",
                   reached, " | ".join(lines))
        if not reached:
            self.check("6 the two Minimum Bore Size results say inches and millimetres", False,
                       "flat review did not reach them")
            return
        heard = []
        for line in range(2):
            if line:
                self.wait_said(self.press("KP_Page_Up"), r".", 2)
            self.wait_said(self.press("Insert+KP_End"), r".", 2)
            self.wait_said(self.press("KP_Left"), r"\d", 2)
            mark = self.press("Insert+KP_Begin")
            heard.append(self.wait_said(mark, r"(?i)text\W.*\d", 3))
        self.check("6 the two Minimum Bore Size results say inches and millimetres",
                   "inch" in heard[0].lower() and "millim" in heard[1].lower(), " | ".join(heard))

    def force_sheet(self):
        passed, said = self.said_all(self.press("ctrl+Tab"), [r"Cylinder Force\W+" + self.page()])
        self.check("3 Ctrl+Tab speaks the sheet as a page: 'Cylinder Force page'", passed, said)
        # Millimetres first, then inches again: the unit carries over to the Cv sheet.
        self.tab_to(r"\[radio button", most=4)
        self.focus(r"\[radio button \| Millimet", "Down")
        said = self.tab_to(r"\| Cylinder Bore", most=3)
        self.check("6 Cylinder Bore follows the unit chosen: millimetres", "millim" in said.lower(),
                   said)
        self.tab_to(r"\[radio button", key="shift+Tab", most=3)
        self.focus(r"\[radio button \| Inch", "Up")
        said = self.tab_to(r"\| Cylinder Bore", most=3)
        self.value_whole(1, "Cylinder Bore", said, "2")
        self.check("6 Cylinder Bore says its unit, inches", "inch" in said.lower(), said)
        said = self.focus(r"\| Rod Diameter", "Tab")
        self.value_whole(1, "Rod Diameter", said, "0.625")
        self.check("6 Rod Diameter says its unit, inches", "inch" in said.lower(), said)
        self.focus(r"\[push button \| Get Force", "Tab")
        passed, said = self.said_all(self.press("space"), [
            r"Push", self.num("188.4") + r"\W+pound", r"Pull", self.num("170") + r"\W+pound"])
        self.check("2 Get Force announces push and pull force in pounds", passed, said)
        self.focus(r"\[combo box \| NFPA", "Tab")
        # A new choice from the closed list: its item is spoken on the arrow key, and on focus.
        item = [self.num("1.50"), self.num("0.625") if self.decimal == "," else r"625"]
        passed, said = self.said_all(self.press("Down", "Down"), item)
        self.check("4 Down on the closed NFPA list speaks the new item", passed, said)
        if self.decimal == ",":
            self.check("4 German items read naturally: 'bore 1,50, rod 0,625', no ',625'",
                       passed and not re.search(r"(?<!\d)[.,]625", said), said)
        self.tab_to(r"\[combo box \| Disposable", most=2)
        said = self.focus(r"\[combo box", "shift+Tab")
        self.check("4 focus on the NFPA list speaks its chosen item",
                   all(re.search(p, said) for p in item), said)

    def cv_sheet(self):
        passed, said = self.said_all(self.press("ctrl+Tab"), [r"Valve Cv Rating\W+" + self.page()])
        self.check("3 Ctrl+Tab speaks the sheet as a page: 'Valve Cv Rating page'", passed, said)
        said = self.tab_to(r"\| Pressure Drop")
        self.value_whole(1, "Pressure Drop", said, "5")
        self.check("6 Pressure Drop says psi", "psi" in said.lower(), said)
        # No drop: volume and flow are written, then the information box.
        self.press("BackSpace")
        self.focus(r"\[push button \| Get Cv Factor", "Tab")
        passed, said = self.said_all(self.press("space"), [
            r"Volume", self.num("3.14") + r"\W+cubic", self.num("0.62") + r"\W+SCFM",
            r"Please enter numeric values only"], timeout=6)
        self.check("2 Get Cv Factor without a drop announces volume and flow, then the box",
                   passed, said)
        self.focus(r"\[push button \| Get Cv Factor", "Return")
        self.focus(r"\| Pressure Drop", "shift+Tab")
        self.type_text("5")
        self.focus(r"\[push button \| Get Cv Factor", "Tab")
        passed, said = self.said_all(self.press("space"), [r"Cv", self.num("0.034")])
        self.check("2 Get Cv Factor announces the Cv factor", passed, said)
        self.focus(r"\[push button \| Total System SCFM", "Tab")
        passed, said = self.said_all(self.press("space"), [r"Total", self.num("0.62")])
        self.check("2 Total System SCFM announces the total", passed, said)

    # Menus, dialogs, keys

    def dialogs(self):
        self.open_help_menu()
        passed, said = self.said_all(self.press("Return"), [
            r"Disclaimer", r"furnished only as a guide"])
        self.check("7 Disclaimer reads its title and text on opening", passed, said)
        self.wait_quiet()
        self.press("Return")
        self.wait_quiet()
        self.open_help_menu()
        self.focus(r"\[menu item \| Contact Information", "Down")
        passed, said = self.said_all(self.press("Return"), [
            r"Contact Information", r"Alderbrook", r"555-0142"])
        self.check("7 Contact Information reads its title and whole text on opening", passed, said)
        self.wait_quiet()
        self.press("Return")
        self.wait_quiet()

    def keys(self):
        block = self.wait_focus(self.press("F10"), r"\[(menu item|menu bar)", 3, spoken=True)
        said = block.said() if block else ""
        self.check("8 F10 reaches the menu bar", bool(said), said)
        if said:
            said = self.focus(r"^(?!\[menu)", "Escape", timeout=3)
            self.check("8 Esc leaves the menu bar for the control it came from", bool(said), said)
            for _ in range(2):
                if said:
                    break
                said = self.focus(r"^(?!\[menu)", "Escape", timeout=2)
        said = self.tab_to(r"\[spin button \| Date|\| Date", most=14)
        for key in ("alt+Down", "F4"):
            mark = self.press(key)
            block = self.wait_focus(mark, r"^(?!.*\| Date\]).", 3, spoken=True)
            opened = popup_open()
            said = block.said() if block else self.said_since(mark)
            self.check(f"8 {key.replace('alt', 'Alt')} opens the date picker's calendar",
                       bool(block) and opened, said)
            if opened:
                block = self.wait_focus(self.press("Escape"), r"\| Date", 3)
                self.check(f"8 Esc closes the calendar opened by {key}",
                           bool(block) and not popup_open(), block.said() if block else "")
        self.copy_menu()
        for key in ("shift+F10", "Menu"):
            mark = self.press(key)
            block = self.wait_focus(mark, r"\[menu item \|", 3, spoken=True)
            said = block.said() if block else self.said_since(mark)
            opened = popup_open()
            if opened and not block:
                said += " [a menu is open, but Orca heard no item in it]"
            self.check(f"8 {key.replace('shift', 'Shift')} opens the date field's context menu "
                       "and Orca speaks its item", bool(block), said)
            if opened:
                self.wait_focus(self.press("Escape"), r"\| Date", 3)

    def copy_menu(self):
        """The link under the logo, reached by Orca's flat review from the date field (the
        link's line lies just above the tab row at the bottom), then right-clicked by Orca
        (KP_Multiply). Should flat review not reach it, the same click as Orca's, a press
        and release at once, goes to the link's place as the AT-SPI tree gives it."""
        reached, lines = self.review_to("Insert+KP_Page_Up", "KP_Home", r"zorvell\.example", 6)
        # A sheet Orca first met while it was hidden: flat review must still read it.
        self.check("3 flat review on the Cv sheet, shown after another, reaches its link",
                   reached, " | ".join(lines))
        if reached:
            how, mark = "Orca's right click", self.press("KP_Multiply")
        else:
            how, mark = "a right click as Orca makes it", self.mark()
            x, y = showing_link_centre()
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True)
        block = self.wait_focus(mark, r"\[menu item \| Copy", 6, spoken=True)
        self.wait_quiet()
        self.check(f"8 the link's Copy menu, opened by {how}, stays open",
                   bool(block) and popup_open(), self.said_since(mark))
        if popup_open():
            self.press("Escape")
            self.wait_quiet()

    def run(self):
        self.start()
        self.bore_sheet()
        self.bore_results()
        self.force_sheet()
        self.cv_sheet()
        self.keys()
        self.dialogs()


def main():
    session, locale, app_pid = sys.argv[1], sys.argv[2], sys.argv[3]
    walk = ProgramWalk(session, locale, app_pid)
    print(f"Orca listens in {locale}:", flush=True)
    started = time.monotonic()
    try:
        walk.run()
    except WalkLost as lost:
        recent = walk.utterances[-6:]
        walk.check(f"the walk went on: {lost}", False, " ".join(u.text for u in recent))
        if not running(app_pid):
            with open(os.path.join(session, "app.log"), errors="replace") as log:
                print("The program's output:\n" + log.read()[-2000:], flush=True)
    failed = walk.failed()
    print(f"{len(walk.results) - len(failed)} of {len(walk.results)} checks passed in {locale} "
          f"({time.monotonic() - started:.0f} s)", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
