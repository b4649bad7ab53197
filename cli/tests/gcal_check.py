#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --csv --cycle against gcal's Christian holidays (Debian package gcal), every year
1583-4099 in both calendars: the Gregorian one with --gregorian-reform=1582, the Julian one with
a reform after the last year, so that gcal keeps the Julian calendar throughout. gcal lists its
days in every year, whatever the century: each is compared only in the years where the day it
names is the one dorvix gives (gcal's Corpus Christi is the Thursday, which France kept until
1801). gcal's French names are not those of French registers (its "Dimanche des
Septuagénaires"), so its English ones are read. Prints the count of differences.

Usage: gcal_check.py DORVIX LIBFAKETIME GCAL
"""

import csv
import datetime
import io
import os
import subprocess
import sys

sys.dont_write_bytecode = True
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

# gcal's name, the day's word, and the years in which gcal's rule is the day's.
DAYS = (
    ("Septuagesima Sunday", "septuagesime", 1583, 1969),
    ("Sexagesima Sunday", "sexagesime", 1583, 1969),
    ("Quinquagesima Sunday", "quinquagesime", 1583, 1969),
    ("Ash Wednesday", "jour-des-cendres", 1583, 4099),
    ("1st Sunday in Lent", "1er-dimanche-de-careme", 1583, 4099),
    ("2nd Sunday in Lent", "2e-dimanche-de-careme", 1583, 4099),
    ("3rd Sunday in Lent", "3e-dimanche-de-careme", 1583, 4099),
    ("4th Sunday in Lent", "laetare", 1583, 4099),
    ("Passion Sunday", "5e-dimanche-de-careme", 1583, 4099),
    ("Palm Sunday", "rameaux", 1583, 4099),
    ("Good Friday", "vendredi-saint", 1583, 4099),
    ("Good Saturday/Easter Eve", "samedi-saint", 1583, 4099),
    ("Easter Sunday", "paques", 1583, 4099),
    ("Easter Monday", "lundi-de-paques", 1583, 4099),
    ("Christ's Ascension Day", "ascension", 1583, 4099),
    ("Whitsunday/Pentecost", "pentecote", 1583, 4099),
    ("Whit Monday", "lundi-de-pentecote", 1583, 4099),
    ("Holy Trinity", "trinite", 1583, 4099),
    ("Feast of Corpus Christi", "fete-dieu", 1583, 1801),
    ("Feast of Heart Jesus", "sacre-coeur", 1857, 4099),
    ("1st Advent", "avent", 1583, 4099),
)
MONTHS = {name: number for number, name in enumerate(
    ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"), 1)}
REFORMS = {"gregorien": "1582", "julien": "4100,12,1,14"}


def gcal_days(gcal, year, calendar):
    """gcal's days of one year: {word: real day}."""
    listing = subprocess.run(
        [gcal, "--gregorian-reform=" + REFORMS[calendar], "-n", "-u", "--christian-holidays",
         "--exclude-holiday-list-title", str(year)],
        env=dict(os.environ, LC_ALL="C", LANGUAGE=""), capture_output=True, text=True,
        check=True).stdout
    found = {}
    for line in listing.splitlines():
        name, _, date = line.partition(" (Chr) ")
        words = [word for gcal_name, word, first, last in DAYS
                 if gcal_name == name.strip() and first <= year <= last]
        if not words:
            continue
        # "- Sun,  Feb  8th 2009"
        fields = date.replace(",", " ").split()
        month, day = MONTHS[fields[2]], int(fields[3].rstrip("stndrh"))
        found[words[0]] = (oracle.civil_of_julian(year, month, day) if calendar == "julien"
                           else datetime.date(year, month, day))
    return found


def main():
    reference.PROGRAM, reference.FAKETIME_LIBRARY, gcal = sys.argv[1:4]
    run = reference.run_dorvix(["--csv", "--cycle", "--gregorien", "--julien", "--de",
                                str(oracle.FIRST_YEAR), "--a", str(oracle.LAST_YEAR)])
    if run.returncode != 0:
        sys.exit("dorvix failed: %r" % run.stderr)
    rows = list(csv.DictReader(io.StringIO(run.stdout.decode("ascii"), newline="")))
    theirs = {}
    for row in rows:
        year, calendar = int(row["annee"]), row["calendrier"]
        for word, day in gcal_days(gcal, year, calendar).items():
            theirs[(year, calendar, word)] = day.isoformat()
    return oracle.compare_with_reference(
        "gcal", rows, theirs,
        lambda year, _: [word for _, word, first, last in DAYS if first <= year <= last])

if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main())
