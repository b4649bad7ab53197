#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --csv --cycle against Emacs's calendar (holiday-easter-etc with every Christian
holiday, and holiday-advent), run in batch: every Gregorian year 1583-4099, each day in the
years where Emacs's rule is the day's (its Corpus Christi is the Thursday, which France kept
until 1801; its Shrove Sunday is the Quinquagésime). Emacs's calendar is Gregorian for every
year, so the Julian calendar is not compared. Prints the count of differences.

Usage: emacs_check.py DORVIX LIBFAKETIME EMACS
"""

import csv
import io
import os
import subprocess
import sys

sys.dont_write_bytecode = True
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

# Emacs's name, the day's word, and the years in which Emacs's rule is the day's.
DAYS = {
    "Septuagesima Sunday": ("septuagesime", 1583, 1969),
    "Sexagesima Sunday": ("sexagesime", 1583, 1969),
    "Shrove Sunday": ("quinquagesime", 1583, 1969),
    "Shrove Tuesday": ("mardi-gras", 1583, 4099),
    "Ash Wednesday": ("jour-des-cendres", 1583, 4099),
    "Passion Sunday": ("5e-dimanche-de-careme", 1583, 4099),
    "Palm Sunday": ("rameaux", 1583, 4099),
    "Maundy Thursday": ("jeudi-saint", 1583, 4099),
    "Good Friday": ("vendredi-saint", 1583, 4099),
    "Easter Sunday": ("paques", 1583, 4099),
    "Ascension Day": ("ascension", 1583, 4099),
    "Pentecost (Whitsunday)": ("pentecote", 1583, 4099),
    "Whitmonday": ("lundi-de-pentecote", 1583, 4099),
    "Trinity Sunday": ("trinite", 1583, 4099),
    "Corpus Christi": ("fete-dieu", 1583, 1801),
    "Advent": ("avent", 1583, 4099),
}
# Each year seen through four windows of three months, which holiday functions list.
# The holiday functions read displayed-month and displayed-year as dynamic variables.
PROGRAM = """
(progn
 (require 'holidays)
 (defvar displayed-month)
 (defvar displayed-year)
 (setq calendar-christian-all-holidays-flag t)
 (dolist (year (number-sequence %d %d))
  (dolist (month '(2 5 8 11))
    (let ((displayed-month month) (displayed-year year))
      (dolist (holiday (append (holiday-easter-etc) (holiday-advent 0 "Advent")))
        (let ((date (car holiday)))
          (princ (format "%%d-%%02d-%%02d\\t%%s\\n" (nth 2 date) (nth 0 date) (nth 1 date)
                         (cadr holiday)))))))))
""" % (oracle.FIRST_YEAR, oracle.LAST_YEAR)


def main():
    reference.PROGRAM, reference.FAKETIME_LIBRARY, emacs = sys.argv[1:4]
    # Under a fixed locale, as every outside tool the tests read, whatever the build machine's.
    listing = subprocess.run([emacs, "--batch", "-Q", "--eval", PROGRAM], capture_output=True,
                             env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""), text=True,
                             check=True).stdout
    theirs = {}
    for line in listing.splitlines():
        date, _, name = line.partition("\t")
        if name in DAYS:
            theirs[(int(date[:4]), "gregorien", DAYS[name][0])] = date
    run = reference.run_dorvix(["--csv", "--cycle", "--de", str(oracle.FIRST_YEAR), "--a",
                                str(oracle.LAST_YEAR)])
    if run.returncode != 0:
        sys.exit("dorvix failed: %r" % run.stderr)
    rows = csv.DictReader(io.StringIO(run.stdout.decode("ascii"), newline=""))
    return oracle.compare_with_reference(
        "Emacs's calendar", rows, theirs,
        lambda year, _: [word for word, first, last in DAYS.values() if first <= year <= last])

if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main())
