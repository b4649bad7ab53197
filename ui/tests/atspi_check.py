#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""Drives Dorvix the way a screen reader does, through the AT-SPI accessibility bus.

Starts the program given on the command line, finds it on the bus by its process id, prints what
a screen reader reads from the window (role, name, description, top to bottom), then uses it:
types a year through the text interface, presses "Calcul Grégorien" through the action interface
and reads the result lines back, checking that every line written was announced, also when a
second press writes the same lines again. A second round uses the keyboard alone (keys
synthesised on the X server): Tab to "Rafraîchir" and Return, a typed year, Tab to "Calcul
Julien" and Return, and finally Escape, which must end the program. Before them, Alt alone and
the arrows on the menu bar: each entry a menu item, focused and selected while highlighted.

Needs a display, a session bus and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; .ci/a11y sets them up.
Exits with 0 when every check passed, 1 otherwise.
"""

import datetime
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

from window_texts import (CAPTION, GREGORIAN_2009, STATUS_AFTER_GREGORIAN,  # noqa: E402
                          STATUS_AFTER_REFRESH, YEAR_PROMPT, verb)

MENU_ENTRIES = ["Explications", "A Propos", "Quitter"]
BUTTONS = ["Calcul Grégorien", "Calcul Julien", "Rafraîchir", "Quitter"]
DECORATIONS = ["Bandeau décoratif", "Trait de séparation",
               "Flèche vers la zone de saisie de l'année"]
STATUS_AT_START = "Indiquez une année pour la recherche ..."
STATUS_JULIAN = (" Pour les calculs dans le Calendrier Julien, la correspondance avec le "
                 "Grégorien est indiquée entre parenthèses, soit 13 jours plus tard.")

# Julian 2008, as GREGORIAN_2009 (window_texts.py), the lines as a screen reader reads them: the
# Gregorian date in parentheses in full, where the screen shows it short ("(11/03/2008)"). Julian
# Easter 2008 is 14 April in Julian numbers, the real day 27 April 2008, a Sunday; the Julian
# February of 2008 has 29 days, so Mardi-Gras is the 27th (11 March 2008).
JULIAN_2008 = [
    ("  Le Mardi-Gras ", datetime.date(2008, 3, 11),
     "mardi 27 février 2008  (mardi 11 mars 2008)"),
    ("  Le Jour des Cendres ", datetime.date(2008, 3, 12),
     "mercredi 28 février 2008  (mercredi 12 mars 2008)"),
    ("  Pâques ", datetime.date(2008, 4, 27), "dimanche 14 avril 2008  (dimanche 27 avril 2008)"),
    ("  L'Ascension ", datetime.date(2008, 6, 5), "jeudi 23 mai 2008  (jeudi 5 juin 2008)"),
    ("  La Pentecôte ", datetime.date(2008, 6, 15), "dimanche 2 juin 2008  (dimanche 15 juin 2008)"),
]


KEY_TAB = 0xFF09
KEY_RETURN = 0xFF0D
KEY_ESCAPE = 0xFF1B
KEY_RIGHT = 0xFF53

failures = []
name_changes = []
focus_gains = []


def check(condition, what):
    print(("  ok    " if condition else "  FAIL  ") + what)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    """Lets the bus deliver what is pending (events, replies) for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        pump(0.1)
    return condition()


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node, depth=0):
    yield depth, node
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def fresh_name(node):
    # Read from the program, not from the library's cache, so that the names checked are the
    # program's own and not what the change events left behind.
    node.clear_cache()
    return node.name


def find_application(pid, seconds=20.0):
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.get_process_id() == pid:
                found.append(app)
                return True
        return False

    wait_for(look, seconds)
    return found[0] if found else None


def read_list(app):
    """What a screen reader reads from the window, top to bottom, as printable lines."""
    lines = []
    for depth, node in walk(app):
        if depth == 0:
            continue
        line = "  " * (depth - 1) + f"{node.getRoleName()}: {node.name!r}"
        if node.description:
            line += f" ({node.description!r})"
        lines.append(line)
    return lines


def on_name_changed(event):
    name_changes.append(event.source)


def on_focus_changed(event):
    """Where the focus went, as a screen reader learns it: the role and name of what gained it,
    and whether it said it was focused then."""
    if event.detail1:
        source = event.source
        focus_gains.append((source.getRole(), source.name,
                            source.getState().contains(pyatspi.STATE_FOCUSED)))


class Window:
    """The controls of the window as the bus shows them."""

    def __init__(self, app):
        frames = [n for n in children(app) if n is not None and n.getRole() == pyatspi.ROLE_FRAME]
        self.frame = frames[0] if frames else None
        fillers = [n for n in children(self.frame) if n.getRole() == pyatspi.ROLE_FILLER] \
            if self.frame else []
        # The client area, which holds every control but the menu bar.
        self.client = fillers[0] if fillers else None
        nodes = [n for _, n in walk(self.frame)] if self.frame else []
        self.menu_items = [n for n in nodes if n.getRole() == pyatspi.ROLE_MENU_ITEM]
        self.text_boxes = [n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT]
        self.buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.labels = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
        status_bars = [n for n in nodes if n.getRole() == pyatspi.ROLE_STATUS_BAR]
        self.status = status_bars[0] if len(status_bars) == 1 else None
        self.names = [n.name for n in nodes]

    @property
    def results(self):
        """The labels below the year box, in the window's order: the header and the five feasts
        once a calculation wrote them (an empty line is not read); read afresh from the bus."""
        if self.client is None or not self.text_boxes:
            return []
        self.client.clear_cache()
        labels = [n for _, n in walk(self.client) if n.getRole() == pyatspi.ROLE_LABEL]
        return [n for n in labels if self.top(n) >= self.bottom(self.text_boxes[0])][:6]

    @staticmethod
    def top(node):
        return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y

    @staticmethod
    def bottom(node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.y + extents.height

    def button(self, caption):
        for node in self.buttons:
            if node.name == caption:
                return node
        return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.doAction(i)
    return False


def has_focus(node):
    return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)


def result_texts(window):
    return [fresh_name(label) for label in window.results]


def matches_lines(texts, header, feasts):
    if len(texts) != 6 or texts[0] != header:
        return False
    return texts[1:] == [prefix + verb(day) + date for prefix, day, date in feasts]


def check_structure(window):
    print("Structure")
    check(window.frame is not None and window.frame.name == CAPTION,
          "the window is a frame named after its caption")
    check(window.frame is not None and [n.getRole() for n in children(window.frame)] ==
          [pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_FILLER],
          "the menu bar is read first, then the client area")
    check([n.name for n in window.menu_items] == MENU_ENTRIES,
          "the menu bar holds Explications, A Propos, Quitter")
    check([n.name for n in window.buttons] == BUTTONS, "the four buttons are named by their captions")
    check(len(window.text_boxes) == 1 and window.text_boxes[0].name == YEAR_PROMPT,
          "the year box is named after its prompt")
    if window.text_boxes:
        box = window.text_boxes[0]
        labelled_by = [r for r in box.getRelationSet()
                       if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(bool(labelled_by) and labelled_by[0].getTarget(0).getRole() == pyatspi.ROLE_LABEL,
              "the year box is labelled by the prompt label")
        check(box.getState().contains(pyatspi.STATE_FOCUSABLE), "the year box is focusable")
    check(window.results == [], "no empty result line is read before a calculation")
    check(window.status is not None and fresh_name(window.status) == STATUS_AT_START,
          "the status line is the one status bar, and reads its text")
    check(not any(name in window.names for name in DECORATIONS),
          "the banner, the separator and the arrow are not read")
    check(len(window.labels) == 2, "the explanation and the prompt are read, no blank line")


def check_gregorian_by_interfaces(window):
    print("Gregorian 2009 through the text and action interfaces")
    box = window.text_boxes[0]
    check(box.queryEditableText().setTextContents("2009"), "the year box takes a typed year")
    check(box.queryText().getText(0, -1) == "2009", "the year box holds 2009")
    name_changes.clear()
    check(press(window.button("Calcul Grégorien")), "Calcul Grégorien can be pressed")
    expected_header = "Calendrier Grégorien - Année :  2009"
    check(wait_for(lambda: matches_lines(result_texts(window), expected_header, GREGORIAN_2009)),
          "the result lines read the Gregorian 2009 dates")
    check(wait_for(lambda: fresh_name(window.status) == STATUS_AFTER_GREGORIAN),
          "the status line reads the Gregorian instruction")
    announced = lambda: all(any(n == label for n in name_changes)  # noqa: E731
                            for label in window.results + [window.status])
    check(wait_for(announced), "each changed line and the status line announced a new name")
    name_changes.clear()
    check(press(window.button("Calcul Grégorien")), "Calcul Grégorien can be pressed again")
    check(wait_for(announced), "the same lines written again are announced again")
    for text in result_texts(window):
        print("        " + repr(text))


def activate(window):
    """Gives the window the keyboard by clicking its explanation, which takes no focus itself.

    Without a window manager the X server hands the keyboard to the window that is clicked."""
    explanation = next(n for n in children(window.client) if n.getRole() == pyatspi.ROLE_LABEL)
    extents = explanation.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(extents.x + extents.width // 2,
                                        extents.y + extents.height // 2, "b1c")
    pump(0.3)


def key(keysym, times=1):
    for _ in range(times):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        pump(0.1)


def entry_states(window):
    """Each menu-bar entry's role and the states a screen reader reads it by, afresh."""
    read = []
    for entry in window.menu_items:
        entry.clear_cache()
        states = entry.getState()
        read.append((entry.getRole(), states.contains(pyatspi.STATE_FOCUSABLE),
                     states.contains(pyatspi.STATE_SELECTABLE),
                     states.contains(pyatspi.STATE_FOCUSED), states.contains(pyatspi.STATE_SELECTED)))
    return read


def highlight_on(window, highlighted):
    return entry_states(window) == [(pyatspi.ROLE_MENU_ITEM, True, True, i == highlighted,
                                     i == highlighted) for i in range(len(MENU_ENTRIES))]


def check_menu_bar(window):
    print("The menu bar from the keyboard")
    check(highlight_on(window, None), "every entry is a focusable, selectable menu item")
    focus_gains.clear()
    # Alt alone, pressed and let go on the X server as a keyboard does. On a loaded machine the
    # window's late activation can take the keyboard back from the menu bar (the window gives
    # it to the control the user was in): then Alt is pressed again, as a user would, at most
    # three times, and the count is said.
    for presses in range(1, 4):
        subprocess.run(["xdotool", "key", "alt"], check=True, timeout=30)
        if wait_for(lambda: highlight_on(window, 0), 5.0):
            break
    print(f"        Alt pressed {presses} time(s)")
    check(highlight_on(window, 0), "Alt: Explications is focused and selected, the others are not")
    check(wait_for(lambda: (pyatspi.ROLE_MENU_ITEM, "Explications", True) in focus_gains),
          "Alt: the focus goes to the menu item Explications, which says it is focused")
    for entry in window.menu_items:
        states = sorted(pyatspi.stateToString(state) for state in entry.getState().getStates())
        print(f"        {entry.getRoleName()}: {entry.name!r} {' '.join(states)}")
    key(KEY_RIGHT)
    check(wait_for(lambda: highlight_on(window, 1)), "Right: A Propos is focused and selected")
    check(wait_for(lambda: (pyatspi.ROLE_MENU_ITEM, "A Propos", True) in focus_gains),
          "Right: the focus goes to the menu item A Propos")
    key(KEY_TAB)
    check(wait_for(lambda: has_focus(window.text_boxes[0]) and highlight_on(window, None)),
          "Tab: back in the year box, no entry focused or selected")


def check_keyboard_alone(window, program):
    print("Julian 2008 with the keyboard alone")
    box = window.text_boxes[0]
    key(KEY_TAB, 3)
    check(wait_for(lambda: has_focus(window.button("Rafraîchir"))), "three Tabs reach Rafraîchir")
    key(KEY_RETURN)
    check(wait_for(lambda: result_texts(window) == []),
          "Return on Rafraîchir empties the lines, which are no longer read")
    check(wait_for(lambda: fresh_name(window.status) == STATUS_AFTER_REFRESH),
          "the status line reads the refresh instruction")
    check(wait_for(lambda: has_focus(box) and box.queryText().getText(0, -1) == ""),
          "the focus is back in the emptied year box")
    pyatspi.Registry.generateKeyboardEvent(0, "2008", pyatspi.KEY_STRING)
    check(wait_for(lambda: box.queryText().getText(0, -1) == "2008"), "typed keys reach the year box")
    # A screen reader reads a text by its runs of attributes: one run, the whole text.
    runs = [tuple(box.queryText().getAttributeRun(offset, False)[1:]) for offset in range(5)]
    check(runs == [(0, 4)] * 5, f"the year box's text is one run of attributes: {runs}")
    key(KEY_TAB)
    check(wait_for(lambda: has_focus(window.button("Calcul Grégorien"))),
          "Tab moves to Calcul Grégorien")
    check(not window.button("Calcul Grégorien").getState().contains(pyatspi.STATE_IS_DEFAULT),
          "the focused button does not say it is the default one")
    key(KEY_TAB)
    check(wait_for(lambda: has_focus(window.button("Calcul Julien"))), "Tab moves to Calcul Julien")
    key(KEY_RETURN)
    expected_header = "Calendrier Julien - Année :  2008"
    check(wait_for(lambda: matches_lines(result_texts(window), expected_header, JULIAN_2008)),
          "Return on Calcul Julien shows the Julian 2008 dates")
    check(wait_for(lambda: fresh_name(window.status) == STATUS_JULIAN),
          "the status line reads the Julian note")
    for text in result_texts(window):
        print("        " + repr(text))
    key(KEY_TAB, 3)
    check(wait_for(lambda: has_focus(box)), "Tab from Quitter comes back to the year box")
    key(KEY_ESCAPE)
    try:
        code = program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        code = None
    check(code == 0, "Escape ends the program")


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PROGRAM", file=sys.stderr)
        return 2
    # Settings that are not French give the window's French (France) dates, which the expected
    # lines are written in, whatever the machine's own settings.
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LC_ALL="C.UTF-8", LANG="C.UTF-8")
    pyatspi.Registry.registerEventListener(on_name_changed,
                                           "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_focus_changed, "object:state-changed:focused")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = find_application(program.pid)
        if app is None:
            print("the program did not appear on the accessibility bus", file=sys.stderr)
            return 1
        window = Window(app)
        # Let the program learn which events are listened to before anything changes.
        pump(1.0)
        print("What a screen reader reads, top to bottom:")
        for line in read_list(app):
            print("    " + line)
        check_structure(window)
        if window.client is None or len(window.text_boxes) != 1 or window.status is None:
            return 1
        activate(window)
        check(wait_for(lambda: has_focus(window.text_boxes[0])),
              "the year box has the focus once the window has the keyboard")
        check_menu_bar(window)
        check_gregorian_by_interfaces(window)
        print("After Calcul Grégorien, top to bottom:")
        for line in read_list(app):
            print("    " + line)
        check_keyboard_alone(window, program)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=10)
    print("accessibility bus check: " + ("passed" if not failures else f"{len(failures)} failed"))
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
