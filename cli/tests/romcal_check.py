#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --csv --cycle against romcal's calendar of France (the liturgical calendar library of
npm, vendored in cli/tests/liturgy/ and run by .ci/references), which knows the calendar of 1970
onwards: every day both give, every year from 1970 to 4099. romcal's days are the liturgy's:
its Sunday of Divine Mercy is the Quasimodo, its Body and Blood of Christ the Fête-Dieu, kept
on the Sunday in France. Prints the count of differences.

Usage: romcal_check.py DORVIX LIBFAKETIME ROMCAL_DAYS
ROMCAL_DAYS is the output of cli/tests/liturgy/liturgical_days.js: "YEAR DATE ID" lines.
"""

import csv
import io
import sys

sys.dont_write_bytecode = True
import feast_oracle as oracle  # noqa: E402
import ics_icalendar_check as reference  # noqa: E402

FIRST, LAST = 1970, 4099
# romcal's id, the day's word.
DAYS = {
    "ash_wednesday": "jour-des-cendres",
    "lent_1_sunday": "1er-dimanche-de-careme",
    "lent_2_sunday": "2e-dimanche-de-careme",
    "lent_3_sunday": "3e-dimanche-de-careme",
    "lent_4_sunday": "laetare",
    "lent_5_sunday": "5e-dimanche-de-careme",
    "palm_sunday_of_the_passion_of_the_lord": "rameaux",
    "holy_thursday": "jeudi-saint",
    "friday_of_the_passion_of_the_lord": "vendredi-saint",
    "holy_saturday": "samedi-saint",
    "easter_sunday": "paques",
    "easter_monday": "lundi-de-paques",
    "divine_mercy_sunday": "quasimodo",
    "ascension_of_the_lord": "ascension",
    "pentecost_sunday": "pentecote",
    "most_holy_trinity": "trinite",
    "most_holy_body_and_blood_of_christ": "fete-dieu",
    "most_sacred_heart_of_jesus": "sacre-coeur",
    "our_lord_jesus_christ_king_of_the_universe": "christ-roi",
    "advent_1_sunday": "avent",
}


def main():
    reference.PROGRAM, reference.FAKETIME_LIBRARY, listing = sys.argv[1:4]
    theirs = {}
    with open(listing, encoding="utf-8") as days:
        for line in days:
            fields = line.split()
            if len(fields) == 3 and fields[0].isdigit() and fields[2] in DAYS:
                theirs[(int(fields[0]), "gregorien", DAYS[fields[2]])] = fields[1]
    run = reference.run_dorvix(["--csv", "--cycle", "--de", str(FIRST), "--a", str(LAST)])
    if run.returncode != 0:
        sys.exit("dorvix failed: %r" % run.stderr)
    rows = csv.DictReader(io.StringIO(run.stdout.decode("ascii"), newline=""))
    return oracle.compare_with_reference("romcal (France)", rows, theirs,
                                         lambda year, calendar: DAYS.values())

if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main())
