#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""Every list of the days' names is the program's: the names --fete takes in each cycle, as the
program's own message lists them from its table of days (the Latin cycle's, and with --orthodoxe
the Orthodox one's), against the completions of bash, zsh and fish, both manual pages and the
help pages of the two cycles, each in the table's order; and the fixed days' words as the usage
lists them, against the same lists and the help page of the fixed days. The manual pages are
read as built (MAN_FOLDER/en/dorvix.1, MAN_FOLDER/fr/dorvix.1), their lists of days being
written from the tables when building, and so are the completions (COMPLETION_FOLDER) and the
help pages of the two cycles (HELP_FOLDER, "-" for a build without the help, whose pages of the
cycles are then left out).

Usage: feast_words_check.py DORVIX SOURCE_FOLDER MAN_FOLDER COMPLETION_FOLDER HELP_FOLDER
"""

import os
import re
import subprocess
import sys


def program_words(dorvix, calendars):
    refusal = subprocess.run([dorvix] + calendars + ["--fete", "?"], capture_output=True,
                             text=True, env=dict(os.environ, LC_ALL="C.UTF-8")).stderr
    return refusal.split("les noms sont : ")[1].split(" ; voir")[0].split(", ")


def usage_fixed_words(dorvix):
    """The fixed days' words as the program's usage lists them from its table."""
    usage = subprocess.run([dorvix, "--help"], capture_output=True, text=True,
                           env=dict(os.environ, LC_ALL="C.UTF-8")).stdout
    block = usage.split("Et ceux des fêtes fixes", 1)[1].split("\n\n", 1)[0]
    return "".join(block.splitlines()[2:]).replace(" ", "").split(",")


def shell_list(path, start, end):
    text = open(path, encoding="utf-8").read()
    body = text.split(start, 1)[1].split(end, 1)[0]
    return body.replace("\\\n", " ").split()


def manual_words(path, option):
    """The bold names of the list under the option, in their order."""
    text = open(path, encoding="utf-8").read()
    heading = ".TP\n.B \\-\\-%s\n" % option
    section = text.split(heading, 1)[1].split("\n.RS\n", 1)[1].split("\n.RE\n", 1)[0]
    words = []
    for line in section.splitlines():
        if line.startswith((".B ", ".BR ")) and not line.startswith(".BR ("):
            words += [w.replace("\\-", "-") for w in re.findall(r'(?<![\\"])\b[0-9a-z\\-]+', line[3:])
                      if w not in ("BR",)]
    return [w for w in words if w.strip("-")]


def help_words(path):
    return re.findall(r"<td><code>([^<]+)</code></td>", open(path, encoding="utf-8").read())


def main():
    dorvix, source, man, completions, listed_help = sys.argv[1:6]

    def path(name):
        return os.path.join(source, name)

    def completion(name):
        return os.path.join(completions, name)

    english_page = os.path.join(man, "en", "dorvix.1")
    french_page = os.path.join(man, "fr", "dorvix.1")

    cycles = {
        "Latin": ([], {
            "bash": shell_list(completion("dorvix.bash"), "_dorvix_feasts=(", ")"),
            "zsh": shell_list(completion("_dorvix"), "local -a feasts=(", ")"),
            "fish": shell_list(completion("dorvix.fish"), "set -g __dorvix_feasts ",
                               "\n#"),
            "dorvix.1": manual_words(english_page, "cycle"),
            "dorvix.fr.1": manual_words(french_page, "cycle"),
        }),
        "Orthodox": (["--orthodoxe"], {
            "bash": shell_list(completion("dorvix.bash"), "_dorvix_orthodox_feasts=(", ")"),
            "zsh": shell_list(completion("_dorvix"), "local -a orthodox_feasts=(", ")"),
            "fish": shell_list(completion("dorvix.fish"),
                               "set -g __dorvix_orthodox_feasts", "\n\n"),
            "dorvix.1": manual_words(english_page, "orthodoxe"),
            "dorvix.fr.1": manual_words(french_page, "orthodoxe"),
        }),
    }
    fixed = {
        "bash": shell_list(completion("dorvix.bash"), "_dorvix_fixed_days=(", ")"),
        "zsh": shell_list(completion("_dorvix"), "local -a fixed_days=(", ")"),
        "fish": shell_list(completion("dorvix.fish"), "set -g __dorvix_fixed_days ", "\n#"),
        "dorvix.1": manual_words(english_page, "fixes"),
        "dorvix.fr.1": manual_words(french_page, "fixes"),
        "fixes.html": help_words(path("help/fixes.html")),
    }
    if listed_help != "-":
        cycles["Latin"][1]["cycle.html"] = help_words(os.path.join(listed_help, "cycle.html"))
        cycles["Orthodox"][1]["orthodoxe.html"] = help_words(
            os.path.join(listed_help, "orthodoxe.html"))
    failed = False
    expected = usage_fixed_words(dorvix)
    for name, words in fixed.items():
        if words != expected:
            failed = True
            print("%s lists for the fixed days:\n  %s\nthe program's table:\n  %s"
                  % (name, words, expected))
    if not failed:
        print("fixed days: %d names, the same in %d lists" % (len(expected), len(fixed)))
    for cycle, (calendars, lists) in cycles.items():
        expected = program_words(dorvix, calendars)
        for name, words in lists.items():
            if words != expected:
                failed = True
                print("%s lists for the %s cycle:\n  %s\nthe program's table:\n  %s"
                      % (name, cycle, words, expected))
        if not failed:
            print("%s cycle: %d names, the same in %d lists" % (cycle, len(expected), len(lists)))
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    sys.exit(main())
