#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""Every list of the names --style takes is the program's: the styles' words as the program's own
message lists them from its table of styles (a name it does not know), against the usage
(--help), both manual pages as built (MAN_FOLDER/en/dorvix.1, MAN_FOLDER/fr/dorvix.1), the help
pages of the styles and of the command line, and the completions of bash, zsh and fish as built
(COMPLETION_FOLDER), each in the table's order.

Usage: style_words_check.py DORVIX SOURCE_FOLDER MAN_FOLDER COMPLETION_FOLDER
"""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
from feast_words_check import shell_list  # noqa: E402

ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8")


def program_words(dorvix):
    refusal = subprocess.run([dorvix, "--jour", "--style", "zzzzzzzz", "2026-01-01"],
                             capture_output=True, text=True, env=ENVIRONMENT).stderr
    return refusal.split("les noms sont : ")[1].split(" ; voir")[0].split(", ")


def usage_words(dorvix):
    """The names the usage gives under --style, each followed by when its year begins."""
    usage = subprocess.run([dorvix, "--help"], capture_output=True, text=True,
                           env=ENVIRONMENT).stdout
    block = usage.split("  --style NOM", 1)[1].split(" ; la réponse", 1)[0]
    return re.findall(r"([a-z][a-z-]*) \(", " ".join(block.split()))


def manual_words(path, argument, answer):
    """The bold names under --style, from its argument's name to the sentence of its answer."""
    text = open(path, encoding="utf-8").read()
    section = text.split(".BI \\-\\-style \" %s\"\n" % argument, 1)[1]
    section = section.split(".IR %s ,\n" % argument, 1)[1].split("\n" + answer, 1)[0]
    return [line[3:].replace("\\-", "-") for line in section.splitlines()
            if line.startswith(".B ")]


def styles_page_words(path):
    return re.findall(r"<td><code>([^<]+)</code></td>", open(path, encoding="utf-8").read())


def command_line_page_words(path):
    """The names in the row of --style, from its argument to the sentence of its answer."""
    text = open(path, encoding="utf-8").read()
    row = text.split("<td><code>--style NOM</code></td>", 1)[1].split("La réponse", 1)[0]
    row = row.split("<code>NOM</code>", 1)[1]
    return re.findall(r"<code>([a-z][a-z-]*)</code>", row)


def main():
    dorvix, source, man, completions = sys.argv[1:5]

    def completion(name):
        return os.path.join(completions, name)

    lists = {
        "--help": usage_words(dorvix),
        "dorvix.1": manual_words(os.path.join(man, "en", "dorvix.1"), "NAME", "The answer"),
        "dorvix.fr.1": manual_words(os.path.join(man, "fr", "dorvix.1"), "NOM", "La réponse"),
        "styles.html": styles_page_words(os.path.join(source, "help", "styles.html")),
        "ligne_de_commande.html": command_line_page_words(
            os.path.join(source, "help", "ligne_de_commande.html")),
        "bash": shell_list(completion("dorvix.bash"), "_dorvix_styles=(", ")"),
        "zsh": shell_list(completion("_dorvix"), "local -a year_styles=(", ")"),
        "fish": shell_list(completion("dorvix.fish"), "set -g __dorvix_year_styles ", "\n"),
    }
    expected = program_words(dorvix)
    differences = 0
    for name, words in lists.items():
        if words != expected:
            differences += 1
            print("%s lists for --style:\n  %s\nthe program's table:\n  %s"
                  % (name, words, expected))
    print("year styles: %d names, %d lists compared, %d differences"
          % (len(expected), len(lists), differences))
    return 1 if differences or len(expected) < 6 else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    sys.exit(main())
