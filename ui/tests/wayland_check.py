#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""Uses Dorvix under a Wayland compositor through the AT-SPI accessibility bus.

Starts the program given on the command line on the Qt platform given (wayland for the native
plugin, xcb for Xwayland), then, as a screen reader would: types 2009 into the year box through
the text interface, presses "Calcul Grégorien" through the action interface, reads the Easter
line back, opens the About box with the menu bar's access key (Alt+A) and closes it with
"Annuler", and finally presses Escape, which must end the program. The keys come from the
compositor's own keyboard: each key name written to the key pipe is pressed and released by
weston's seat (see ui/tests/weston_keyboard.c), the way a key of a real keyboard arrives.

Anything the program writes on standard error (a Qt warning such as "qt.qpa.wayland: ...") fails
the check: under Wayland nothing the window does may be refused noisily.

Needs WAYLAND_DISPLAY (and DISPLAY for xcb), a session bus and the key pipe; .ci/wayland sets
them up. Exits with 0 when every check passed, 1 otherwise.
"""

import os
import subprocess
import sys
import tempfile

import pyatspi

# The shared pieces are imported from the source tree, which stays as it was checked out.
sys.dont_write_bytecode = True
from atspi_check import (GREGORIAN_2009, Window, check, children, failures, find_application,
                         fresh_name, press, pump, result_texts, verb, wait_for)  # noqa: E402

ABOUT_TITLE = " A Propos"
ABOUT_BUTTONS = ["Annuler", "Réessayer", "Continuer"]
ABOUT_FIRST_LINE = "Dorvix - Calcul du Jour de Pâques"


def easter_line():
    prefix, day, date = next(feast for feast in GREGORIAN_2009 if feast[0] == "  Pâques ")
    return prefix + verb(day) + date


def press_key(pipe, name):
    """Presses and releases a key of the compositor's keyboard."""
    # Not blocking: without weston reading the pipe, this fails at once instead of waiting.
    keys = os.open(pipe, os.O_WRONLY | os.O_NONBLOCK)
    try:
        os.write(keys, (name + "\n").encode("ascii"))
    finally:
        os.close(keys)


def about_box(app):
    for node in children(app):
        if node is not None and node.name == ABOUT_TITLE and \
                node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def box_buttons(box):
    found = []

    def collect(node):
        for child in children(node):
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                found.append(child)
            collect(child)

    collect(box)
    return found


def is_active(node):
    return node.getState().contains(pyatspi.STATE_ACTIVE)


def check_gregorian(window):
    box = window.text_boxes[0]
    check(box.queryEditableText().setTextContents("2009"), "the year box takes 2009")
    check(press(window.button("Calcul Grégorien")), "Calcul Grégorien can be pressed")
    expected = easter_line()
    check(wait_for(lambda: len(window.results) == 6 and result_texts(window)[3] == expected),
          f"the Easter line reads {expected!r}")


def check_about(app, window, key_pipe):
    # The menu entry's action would wait for the box to close before it answers: the access
    # key opens it as a user does.
    press_key(key_pipe, "Alt+a")
    if not check(wait_for(lambda: about_box(app) is not None),
                 f"a box titled {ABOUT_TITLE!r} opens"):
        return
    box = about_box(app)
    check(box.getRole() == pyatspi.ROLE_ALERT, "it is an alert")
    labels = [n for n in children(box) if n is not None and n.getRole() == pyatspi.ROLE_LABEL]
    check(any(fresh_name(n).startswith(ABOUT_FIRST_LINE) for n in labels),
          f"its text begins with {ABOUT_FIRST_LINE!r}")
    buttons = box_buttons(box)
    check([b.name for b in buttons] == ABOUT_BUTTONS, "its buttons are " + ", ".join(ABOUT_BUTTONS))
    cancel = next((b for b in buttons if b.name == "Annuler"), None)
    check(cancel is not None and press(cancel), "Annuler can be pressed")
    check(wait_for(lambda: about_box(app) is None), "Annuler closes the box")
    check(wait_for(lambda: is_active(window.frame)), "the window is active again")
    check(fresh_name(window.results[3]) == easter_line(), "the window is unchanged behind it")


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in ("wayland", "xcb"):
        print(f"usage: {sys.argv[0]} PROGRAM wayland|xcb KEY_PIPE", file=sys.stderr)
        return 2
    program_path, platform, key_pipe = sys.argv[1:]
    print(f"Dorvix under Wayland, Qt platform {platform}")
    # Settings that are not French give the window's French (France) dates, which the expected
    # line is written in, whatever the machine's own settings. The session is a Wayland one in
    # both runs; with xcb the program runs as where qt6-wayland is missing, through Xwayland.
    # Qt's messages go to standard error even where a Qt build would send them to the journal.
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM=platform,
                       XDG_SESSION_TYPE="wayland", QT_FORCE_STDERR_LOGGING="1", LC_ALL="C.UTF-8",
                       LANG="C.UTF-8")
    with tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace") as errors:
        program = subprocess.Popen([program_path], env=environment, stderr=errors)
        try:
            app = find_application(program.pid)
            if not check(app is not None, "the program appears on the accessibility bus"):
                return 1
            window = Window(app)
            if not check(window.frame is not None and len(window.text_boxes) == 1 and
                         window.button("Calcul Grégorien") is not None and
                         window.status is not None, "the window shows its controls"):
                return 1
            # Let the program learn which events are listened to before anything changes.
            pump(0.5)
            check(wait_for(lambda: is_active(window.frame)),
                  "the compositor gives the window the keyboard")
            check_gregorian(window)
            check_about(app, window, key_pipe)
            press_key(key_pipe, "Escape")
            try:
                code = program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                code = None
            check(code == 0, "Escape ends the program")
        finally:
            if program.poll() is None:
                program.terminate()
                program.wait(timeout=10)
        errors.seek(0)
        written = errors.read()
    check(written == "", "the program writes nothing on standard error")
    for line in written.splitlines():
        print("        " + line)
    print(f"Wayland check ({platform}): " + ("passed" if not failures else f"{len(failures)} failed"))
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
