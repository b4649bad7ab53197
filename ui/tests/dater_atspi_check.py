#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""Drives the window "Dater un acte" the way a screen reader does, through the AT-SPI bus.

Starts `PROGRAM --dater`, finds it on the bus by its process id, prints what a screen reader
reads from the window, types a date through the text interface of the box named "Date de
l'acte", presses "Lire" through the action interface, and checks that the reading is announced
as a notification naming its lines, then that a refusal is announced the same way.

Needs a display, a session bus and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; .ci/a11y sets them up.
Exits with 0 when every check passed, 1 otherwise.
"""

import os
import subprocess
import sys

import pyatspi  # noqa: E402

from atspi_check import (check, children, failures, find_application, press, pump,  # noqa: E402
                         read_list, wait_for, walk)

# 23 April 1702, as the window reads it (Easter 1702 fell on 16 April: the Sunday after is
# Quasimodo; 12 April in the Julian calendar).
SPOKEN_READING = ["Calendrier grégorien : dimanche 23 avril 1702.",
                  "Calendrier julien : dimanche 12 avril 1702.",
                  "Fête mobile : Quasimodo."]
SPOKEN_REFUSAL = "Non compris : « avrill »."


# What notifications said, as a screen reader hears them: the notification is left out of the
# window's reading order, and is met through its events only.
heard = []


def on_event(event):
    try:
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)
    except Exception:  # noqa: BLE001 - a node gone meanwhile says nothing
        pass


def announced(words):
    return any(all(w in said for w in words) for said in heard)


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PROGRAM", file=sys.stderr)
        return 2
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LC_ALL="C.UTF-8", LANG="C.UTF-8",
                       XDG_DATA_HOME=os.path.join(os.environ.get("XDG_RUNTIME_DIR", "/tmp"),
                                                  "dater-data"))
    for kind in ["object:property-change:accessible-name", "object:state-changed:showing",
                 "window:create"]:
        pyatspi.Registry.registerEventListener(on_event, kind)
    program = subprocess.Popen([sys.argv[1], "--dater"], env=environment)
    try:
        app = find_application(program.pid)
        if app is None:
            print("the program did not appear on the accessibility bus", file=sys.stderr)
            return 1
        pump(1.0)
        print("What a screen reader reads, top to bottom:")
        for line in read_list(app):
            print("    " + line)
        nodes = [n for _, n in walk(app) if n is not None]
        boxes = [n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT and
                 n.name == "Date de l'acte"]
        buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                   n.name == "Lire"]
        frames = [n for n in children(app) if n is not None and n.getRole() == pyatspi.ROLE_FRAME]
        check(bool(frames) and frames[0].name == "Dater un acte - Dorvix",
              "the window is named Dater un acte - Dorvix")
        check(len(boxes) == 1, "one text box is named Date de l'acte")
        check(len(buttons) == 1, "one button is named Lire")
        # A list is read by its choice and the label that names it.
        for name in ["Calendrier", "Style de l'année"]:
            labels = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.name == name]
            lists = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX and any(
                relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and
                relation.getTarget(0) in labels for relation in n.getRelationSet())]
            check(len(lists) == 1, f"a list is labelled {name}")
        if len(boxes) != 1 or len(buttons) != 1:
            return 1
        box = boxes[0]
        check(box.queryEditableText().setTextContents("23/04/1702"), "the box takes a date")
        check(press(buttons[0]), "Lire can be pressed")
        check(wait_for(lambda: announced(SPOKEN_READING)), "the reading is announced")
        for said in sorted(set(heard)):
            print("        heard: " + repr(said))
        heard.clear()
        box.queryEditableText().setTextContents("le 23 avrill 1702")
        check(press(buttons[0]), "Lire can be pressed again")
        check(wait_for(lambda: announced([SPOKEN_REFUSAL])), "the refusal is announced")
        for said in sorted(set(heard)):
            print("        heard: " + repr(said))
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=10)
    print("Dater un acte, accessibility bus check: " +
          ("passed" if not failures else f"{len(failures)} failed"))
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
