#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --csv --fixes against romcal's calendar of France (run by .ci/references from the
tarballs of cli/tests/liturgy/), which knows the calendar of 1970 onwards: each fixed day of the
calendar of 1969 on every year romcal keeps it, 1970 to 4099. romcal gives the day celebrated:
a memorial or feast that a Sunday or a solemnity impedes is not in its list that year, and is
not compared; the solemnities it may move (the Annonciation, Saint Joseph, the Immaculée
Conception) and the Épiphanie, which France keeps on the Sunday between 2 and 8 January while
acts mean 6 January, are left out; and Saint Catherine before 2002, which romcal, giving the
calendar of today to every year, keeps. Prints the count of differences.

Usage: romcal_fixed_check.py DORVIX LIBFAKETIME ROMCAL_DAYS
"""

import csv
import io
import sys

sys.dont_write_bytecode = True
import ics_icalendar_check as reference  # noqa: E402

FIRST, LAST = 1970, 4099
# romcal's id, the fixed day's word.
DAYS = {
    "mary_mother_of_god": "circoncision",
    "genevieve_of_paris_virgin": "sainte-genevieve",
    "hilary_of_poitiers_bishop": "saint-hilaire",
    "remigius_of_reims_bishop": "saint-remi",
    "anthony_of_egypt_abbot": "saint-antoine",
    "sebastian_of_milan_martyr": "saint-sebastien",
    "agnes_of_rome_virgin": "sainte-agnes",
    "vincent_of_saragossa_deacon": "saint-vincent",
    "conversion_of_saint_paul_apostle": "conversion-de-saint-paul",
    "presentation_of_the_lord": "chandeleur",
    "blaise_of_sebaste_bishop": "saint-blaise",
    "agatha_of_sicily_virgin": "sainte-agathe",
    "chair_of_saint_peter_apostle": "chaire-de-saint-pierre",
    "george_of_lydda_martyr": "saint-georges",
    "mark_evangelist": "saint-marc",
    "philip_and_james_apostles": "saints-philippe-et-jacques",
    "matthias_apostle": "saint-mathias",
    "visitation_of_mary": "visitation",
    "barnabas_apostle": "saint-barnabe",
    "nativity_of_john_the_baptist": "saint-jean-baptiste",
    "peter_and_paul_apostles": "saints-pierre-et-paul",
    "thomas_apostle": "saint-thomas",
    "benedict_of_nursia_abbot": "saint-benoit",
    "mary_magdalene": "madeleine",
    "james_apostle": "saint-jacques",
    "joachim_and_anne_parents_of_mary": "sainte-anne",
    "lawrence_of_rome_deacon": "saint-laurent",
    "assumption_of_the_blessed_virgin_mary": "assomption",
    "bartholomew_apostle": "saint-barthelemy",
    "louis_ix_of_france": "saint-louis",
    "passion_of_saint_john_the_baptist": "decollation-de-saint-jean",
    "nativity_of_the_blessed_virgin_mary": "nativite-notre-dame",
    "exaltation_of_the_holy_cross": "sainte-croix",
    "matthew_apostle": "saint-matthieu",
    "michael_gabriel_and_raphael_archangels": "saint-michel",
    "denis_of_paris_bishop_and_companions_martyrs": "saint-denis",
    "luke_evangelist": "saint-luc",
    "simon_and_jude_apostles": "saints-simon-et-jude",
    "all_saints": "toussaint",
    "commemoration_of_all_the_faithful_departed": "morts",
    "martin_of_tours_bishop": "saint-martin",
    "catherine_of_alexandria_virgin": "sainte-catherine",
    "andrew_apostle": "saint-andre",
    "nicholas_of_myra_bishop": "saint-nicolas",
    "lucy_of_syracuse_virgin": "sainte-luce",
    "nativity_of_the_lord": "noel",
    "stephen_the_first_martyr": "saint-etienne",
    "john_apostle": "saint-jean-l-evangeliste",
    "holy_innocents_martyrs": "innocents",
    "sylvester_i_pope": "saint-sylvestre",
}


def main():
    reference.PROGRAM, reference.FAKETIME_LIBRARY, listing = sys.argv[1:4]
    theirs = {}
    with open(listing, encoding="utf-8") as days:
        for line in days:
            fields = line.split()
            if len(fields) == 3 and fields[0].isdigit() and fields[2] in DAYS:
                theirs.setdefault((int(fields[0]), DAYS[fields[2]]), set()).add(fields[1])
    years = sorted({year for year, _ in theirs}) or [FIRST]
    run = reference.run_dorvix(["--csv", "--fixes", "--de", str(max(FIRST, years[0])), "--a",
                                str(min(LAST, years[-1]))])
    if run.returncode != 0:
        sys.exit("dorvix failed: %r" % run.stderr)
    ours = {}
    for row in csv.DictReader(io.StringIO(run.stdout.decode("ascii"), newline="")):
        for word in DAYS.values():
            ours[(int(row["annee"]), word)] = row[word]
    compared = differences = 0
    for key, dates in sorted(theirs.items()):
        # romcal gives today's calendar to every year: Saint Catherine, out of the calendar of
        # 1969, back in the missal of 2002, is in its years between.
        if key[1] == "sainte-catherine" and key[0] < 2002:
            continue
        compared += 1
        if ours.get(key) not in dates:
            differences += 1
            if differences <= 20:
                print("%d %s: dorvix %r, romcal %s" % (key[0], key[1], ours.get(key),
                                                        sorted(dates)))
    print("romcal (France), fixed days: %d compared, %d differences" % (compared, differences))
    return 1 if differences else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main())
