#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""Every list of the days' names is the program's: the names --fete takes, as the program's
own message lists them from its table of days, against the completions of bash, zsh and fish,
both manual pages and the help page of the cycle, each in the table's order.

Usage: feast_words_check.py DORVIX SOURCE_FOLDER
"""

import os
import re
import subprocess
import sys


def program_words(dorvix):
    refusal = subprocess.run([dorvix, "--fete", "?"], capture_output=True, text=True,
                             env=dict(os.environ, LC_ALL="C.UTF-8")).stderr
    return refusal.split("les noms sont : ")[1].split(" ; voir")[0].split(", ")


def shell_list(path, start, end):
    text = open(path, encoding="utf-8").read()
    body = text.split(start, 1)[1].split(end, 1)[0]
    return body.replace("\\\n", " ").split()


def manual_words(path):
    """The bold names of the list under --cycle, in their order."""
    text = open(path, encoding="utf-8").read()
    section = text.split(".B \\-\\-cycle\n", 1)[1].split("\n.RS\n", 1)[1].split("\n.RE\n", 1)[0]
    words = []
    for line in section.splitlines():
        if line.startswith((".B ", ".BR ")) and not line.startswith(".BR ("):
            words += [w.replace("\\-", "-") for w in re.findall(r'(?<![\\"])\b[0-9a-z\\-]+', line[3:])
                      if w not in ("BR",)]
    return [w for w in words if w.strip("-")]


def help_words(path):
    return re.findall(r"<td><code>([^<]+)</code></td>", open(path, encoding="utf-8").read())


def main():
    dorvix, source = sys.argv[1], sys.argv[2]
    expected = program_words(dorvix)
    lists = {
        "bash": shell_list(os.path.join(source, "completion/dorvix.bash"), "_dorvix_feasts=(",
                           ")"),
        "zsh": shell_list(os.path.join(source, "completion/_dorvix"), "local -a feasts=(", ")"),
        "fish": shell_list(os.path.join(source, "completion/dorvix.fish"),
                           "set -g __dorvix_feasts", "\n\n"),
        "dorvix.1": manual_words(os.path.join(source, "man/dorvix.1.in")),
        "dorvix.fr.1": manual_words(os.path.join(source, "man/dorvix.fr.1.in")),
        "cycle.html": help_words(os.path.join(source, "help/cycle.html")),
    }
    failed = False
    for name, words in lists.items():
        if words != expected:
            failed = True
            print("%s lists:\n  %s\nthe program's table:\n  %s" % (name, words, expected))
    print("%d names, the same in %d lists" % (len(expected), len(lists)) if not failed else "")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main())
