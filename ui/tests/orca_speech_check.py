#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""What a blind user hears: Dorvix driven by the keyboard alone under the Orca screen reader.

Starts Orca with a private preferences folder (no speech synthesiser: Orca still writes every
utterance to its debug log, which is flushed line by line here), then the program given on the
command line, and drives it with xdotool as a user would. A first session does Alt+E before
anything else, with a screen reader slow to answer (each key held a quarter of a second, as a
speaking Orca holds it) and a desktop that takes a moment to say the help document has no viewer,
then closes the warning and types a year. The second: 2009, Tab, Enter on "Calcul Grégorien";
Orca's status-bar command; Shift+Tab back to the year box; Tab Tab, Enter on "Calcul Julien";
Tab to "Rafraîchir" and Enter; a wrong year and its box; Escape. After each key it waits, within
a bounded time, for what Orca must say, read from the log.

Prints every utterance of the session. Needs a display, a session bus (on which the AT-SPI bus
starts on demand) and French locale data for Orca (LOCPATH may point at it); .ci/a11y sets
them up. Exits with 0 when every check passed, 1 otherwise.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

from window_texts import (CAPTION, GREGORIAN_2009, STATUS_AFTER_GREGORIAN, STATUS_AFTER_REFRESH,
                          YEAR_PROMPT, verb)

REJECTION_TITLE = "Saisie erronée de l'Année"
HELP_MISSING_TITLE = "Fichier Explications absent ou non associé"
HEADER_2009 = "Calendrier Grégorien - Année : 2009"
# Julian 2009's Mardi-Gras, its Gregorian date said in full.
JULIAN_MARDI_GRAS_2009 = "mardi 18 février 2009 (mardi 3 mars 2009)"
# Role names Orca would say in English if its French were missing.
ENGLISH = re.compile(r"\b(push button|frame|text|label|status bar|alert|dialog|filler|panel)\b")
# "SPEECH OUTPUT: 'text'" followed by an optional voice and Orca's voice settings.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\}|None)?$")

POLL_SECONDS = 0.1
WAIT_SECONDS = 20.0

failures = []


STARTED = time.monotonic()


def check(condition, what):
    elapsed = f"{time.monotonic() - STARTED:5.1f} s "
    print(elapsed + ("  ok    " if condition else "  FAIL  ") + what)
    if not condition:
        failures.append(what)
    return condition


def spoken(text):
    return " ".join(text.split())


class Speech:
    """The utterances of Orca's debug log, read as the log grows."""

    def __init__(self, path):
        self.path = path
        self.utterances = []
        self._offset = 0
        self._partial = ""

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self._offset)
                chunk = log.read()
                self._offset = log.tell()
        except FileNotFoundError:
            return
        lines = (self._partial + chunk).split("\n")
        self._partial = lines.pop()
        for line in lines:
            found = UTTERANCE.search(line)
            if found:
                self.utterances.append(found.group(1))

    def mark(self):
        self.read()
        return len(self.utterances)

    def since(self, start, end=None):
        self.read()
        return self.utterances[start:end]

    def wait_for_any(self):
        """Waits until Orca has said anything at all; True when it has."""
        end = time.monotonic() + WAIT_SECONDS
        while not self.since(0):
            if time.monotonic() > end:
                return False
            time.sleep(POLL_SECONDS)
        return True

    def wait_for(self, start, *fragments):
        """Waits until the utterances since `start` hold every fragment; True when they do."""
        end = time.monotonic() + WAIT_SECONDS
        while True:
            said = " | ".join(self.since(start))
            if all(fragment in said for fragment in fragments):
                return True
            if time.monotonic() > end:
                return False
            time.sleep(POLL_SECONDS)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=30)


def type_year_and_tab(speech, year):
    """Types `year` into the focused year box, then Tab to "Calcul Grégorien"."""
    start = speech.mark()
    xdotool("type", "--delay", "80", year)
    check(speech.wait_for(start, year[-1]), f"{year}: the typed digits are echoed")
    start = speech.mark()
    xdotool("key", "Tab")
    check(speech.wait_for(start, "Calcul Grégorien"), "Tab: Orca says Calcul Grégorien")


def start_program(program, speech, path):
    """Starts the program and gives its window the keyboard; the process, and whether it did."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", PATH=path)
    start = speech.mark()
    dorvix = subprocess.Popen([program], env=environment)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                            str(dorvix.pid), "--name", "^Calcul du Jour de P"],
                           capture_output=True, text=True, timeout=30)
    windows = found.stdout.split()
    if not check(bool(windows), "the window appears"):
        return dorvix, False
    xdotool("windowactivate", "--sync", windows[0])
    check(speech.wait_for(start, CAPTION, YEAR_PROMPT),
          "Orca says the window's title and the year box")
    return dorvix, True


def ended(dorvix):
    try:
        return dorvix.wait(timeout=WAIT_SECONDS) == 0
    except subprocess.TimeoutExpired:
        return False


def alt_e_first_session(program, speech, work, slow_orca):
    """Alt+E before anything else, Orca slow to answer, the desktop slow to find no viewer."""
    # A desktop on which the help document's type has no viewer, and which takes a moment to say
    # so: the warning comes once the keys Orca held have reached the window.
    slow_desktop = os.path.join(work, "slow-desktop")
    os.mkdir(slow_desktop)
    with open(os.path.join(slow_desktop, "xdg-mime"), "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\nsleep 0.5\n")
    os.chmod(os.path.join(slow_desktop, "xdg-mime"), 0o755)
    dorvix, shown = start_program(program, speech, slow_desktop + ":" + os.environ["PATH"])
    if not shown:
        return dorvix
    open(slow_orca, "w").close()
    start = speech.mark()
    # Alt is let go before E, as fingers often do.
    xdotool("keydown", "alt+e")
    xdotool("keyup", "alt")
    xdotool("keyup", "e")
    check(speech.wait_for(start, "alerte", HELP_MISSING_TITLE), "Alt+E: the warning box")
    # Every key held by Orca has reached the window once it says the box's button.
    check(speech.wait_for(start, "Annuler bouton"), "the warning box's focused button")
    os.remove(slow_orca)
    start = speech.mark()
    xdotool("key", "Escape")
    check(speech.wait_for(start, YEAR_PROMPT), "the box closed: Orca says the year box")
    type_year_and_tab(speech, "2009")
    start = speech.mark()
    xdotool("key", "Return")
    easter = GREGORIAN_2009[2]
    check(speech.wait_for(start, spoken(easter[0] + verb(easter[1]) + easter[2])),
          "the digits typed after the box reached the year box: 2009 computed")
    xdotool("key", "Escape")
    check(ended(dorvix), "Escape ends the program")
    return dorvix


def run_session(program, speech, orca):
    dorvix, shown = start_program(program, speech, os.environ["PATH"])
    if not shown:
        return dorvix

    type_year_and_tab(speech, "2009")

    calculation = speech.mark()
    xdotool("key", "Return")
    easter = GREGORIAN_2009[2]
    # The lines as they are spoken: their blanks simplified.
    easter_line = spoken(easter[0] + verb(easter[1]) + easter[2])
    check(speech.wait_for(calculation, STATUS_AFTER_GREGORIAN, easter_line),
          "Enter: Orca says the Easter line and the status line")
    lines = [HEADER_2009] + [spoken(prefix + verb(day) + date)
                             for prefix, day, date in GREGORIAN_2009] + [STATUS_AFTER_GREGORIAN]

    # Orca's status-bar command (Insert, then keypad Enter twice) reads the status line.
    status_command = speech.mark()
    xdotool("keydown", "Insert", "key", "--delay", "100", "KP_Enter", "KP_Enter")
    xdotool("keyup", "Insert")
    check(speech.wait_for(status_command, STATUS_AFTER_GREGORIAN + " barre d’état"),
          "Orca's status-bar command finds the status line")
    said = " | ".join(speech.since(calculation, status_command))
    positions = [said.find(line) for line in lines]
    check(all(p >= 0 for p in positions) and positions == sorted(positions),
          "after Enter: the heading, the five lines and the status line, in that order")
    check(all(said.count(line) == 1 for line in lines), "after Enter: each line once")
    status_said = " | ".join(speech.since(status_command))
    check("par défaut" not in status_said,
          "the status-bar command finds no default button" +
          ("" if "par défaut" not in status_said else f": {status_said}"))

    # Back in the year box, its text is said whole, and said selected.
    start = speech.mark()
    xdotool("key", "shift+Tab")
    check(speech.wait_for(start, YEAR_PROMPT, "2009 sélectionné"),
          "Shift+Tab: Orca says the year box and 2009 selected, whole")
    start = speech.mark()
    xdotool("key", "--delay", "100", "Tab", "Tab")
    check(speech.wait_for(start, "Calcul Julien"), "two Tabs: Orca says Calcul Julien")
    julian = speech.mark()
    xdotool("key", "Return")
    check(speech.wait_for(julian, JULIAN_MARDI_GRAS_2009, "soit 13 jours plus tard"),
          "Enter on Calcul Julien: the Gregorian dates said in full, then the Julian note")
    check("03/03/2009" not in " | ".join(speech.since(julian)),
          "no Gregorian date said digit by digit")

    start = speech.mark()
    xdotool("key", "Tab")
    check(speech.wait_for(start, "Rafraîchir"), "Tab: Orca says Rafraîchir")
    refresh = speech.mark()
    xdotool("key", "Return")
    check(speech.wait_for(refresh, YEAR_PROMPT, STATUS_AFTER_REFRESH),
          "Enter on Rafraîchir: Orca says the year box and the status line")

    type_year_and_tab(speech, "1949")
    rejection = speech.mark()
    xdotool("key", "Return")
    check(speech.wait_for(rejection, "alerte ", REJECTION_TITLE, "Annuler bouton"),
          "a wrong year: Orca says the box's title and its focused button")
    # The box takes Escape as its own; the second one ends the program.
    start = speech.mark()
    xdotool("key", "Escape")
    check(speech.wait_for(start, YEAR_PROMPT), "the box closed, the focus is back in the year box")
    check(speech.wait_for(start, "1949"), "the year box is read back whole: 1949, not 194")
    xdotool("key", "Escape")
    check(ended(dorvix), "Escape ends the program")

    english = [u for u in speech.since(0) if ENGLISH.search(u)]
    check(not english, "nothing in English" + (f": {english}" if english else ""))
    return dorvix


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PROGRAM", file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        prefs = os.path.join(work, "orca")
        os.mkdir(prefs)
        # While this file exists, Orca is slow to answer.
        slow_orca = os.path.join(work, "slow-orca")
        # Orca runs these settings at its start: its log written line by line, as the test
        # reads it, and no speech synthesiser (Orca logs what it would say all the same).
        with open(os.path.join(prefs, "orca-customizations.py"), "w", encoding="utf-8") as f:
            f.write("import orca.debug\nimport orca.settings\n"
                    "if orca.debug.debugFile:\n"
                    "    orca.debug.debugFile.reconfigure(line_buffering=True)\n"
                    "orca.settings.speechServerFactory = None\n"
                    "orca.settings.speechFactoryModules = []\n"
                    # While the flag file is there, Orca holds each key a quarter of a second
                    # before it lets the program have it, as a speaking Orca does.
                    "import os, time, orca.input_event\n"
                    "_process = orca.input_event.KeyboardEvent.process\n"
                    "def _held(event):\n"
                    f"    if os.path.exists({slow_orca!r}):\n"
                    "        time.sleep(0.25)\n"
                    "    return _process(event)\n"
                    "orca.input_event.KeyboardEvent.process = _held\n")
        log = os.path.join(work, "orca.log")
        # Orca and the program in French, as the users this program is written for.
        environment = dict(os.environ, LANG="fr_FR.UTF-8", LC_ALL="fr_FR.UTF-8", LANGUAGE="fr",
                           HOME=work)
        os.environ.update(LANG="fr_FR.UTF-8", LC_ALL="fr_FR.UTF-8")
        orca = subprocess.Popen(["orca", "-u", prefs, "--debug-file", log], env=environment,
                                stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "err"),
                                                                       "w"))
        speech = Speech(log)
        processes = [orca]
        try:
            # Orca speaks once it listens to the desktop: then the program may start.
            if check(speech.wait_for_any(), "Orca speaks"):
                processes.append(alt_e_first_session(program, speech, work, slow_orca))
                processes.append(run_session(program, speech, orca))
        finally:
            for process in processes:
                if process is not None and process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(timeout=10)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()
            print("What Orca said:")
            for utterance in speech.since(0):
                print("    " + utterance)
    print("screen reader check: " + ("passed" if not failures else f"{len(failures)} failed"))
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
