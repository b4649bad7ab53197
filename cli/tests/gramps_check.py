#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --gedcom as a genealogy program imports it: the values dorvix --lire --gedcom and
dorvix --jour --gedcom write for a table of phrases and dates (Gregorian; Julian with --julien,
before and after 1583; Republican; a dual year; year styles) made into a GEDCOM 5.5.1 file, one
individual's birth per value, imported by Gramps's command line into a new family tree of a
scratch home, exported again as Gramps XML, and each date Gramps understood compared with the
day computed here, outside the program: Easter from python3-dateutil, the Julian and Republican
calendars' numbers from python3-convertdate. A date Gramps kept as text, or with a quality, a
range or a dual year, is a difference; so is a day that Gramps's own calendars (its sort value,
a Julian day number) place elsewhere. Prints the count of dates compared and of differences.

Usage: gramps_check.py DORVIX GRAMPS
"""

import datetime
import gzip
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import convertdate.french_republican
import convertdate.julian
import dateutil.easter

DAY = datetime.timedelta(days=1)
GREGORIAN, JULIAN, FRENCH = "Gregorian", "Julian", "French Republican"
# The Julian day number of the proleptic Gregorian day 1 (datetime's ordinal 1).
ORDINAL_TO_JULIAN_DAY = 1721425


class Expected:
    """A day as Gramps should hold it: its calendar, its numbers there, and the real day."""

    def __init__(self, calendar, year, month, day, real):
        self.calendar, self.numbers, self.real = calendar, (year, month, day), real

    def __repr__(self):
        return "%s %04d-%02d-%02d (%s)" % ((self.calendar,) + self.numbers + (self.real,))


def gregorian(real):
    return Expected(GREGORIAN, real.year, real.month, real.day, real)


def julian(real):
    return Expected(JULIAN, *convertdate.julian.from_gregorian(real.year, real.month, real.day),
                    real)


def julian_day(year, month, day):
    return datetime.date(*convertdate.julian.to_gregorian(year, month, day))


def republican(year, month, day):
    real = datetime.date(*convertdate.french_republican.to_gregorian(year, month, day))
    return Expected(FRENCH, year, month, day, real)


def easter(year, in_julian):
    """The real day of Easter, the Julian one as its Julian numbers say."""
    if in_julian:
        numbers = dateutil.easter.easter(year, dateutil.easter.EASTER_JULIAN)
        return julian_day(numbers.year, numbers.month, numbers.day)
    return dateutil.easter.easter(year, dateutil.easter.EASTER_WESTERN)


def weekday_after(real, weekday):
    """The first `weekday` (Monday 0) strictly after `real`."""
    return real + ((weekday - real.weekday() - 1) % 7 + 1) * DAY


TUESDAY, SUNDAY = 1, 6

# Each case: the arguments of dorvix, then the days its values name, in their order. The dual
# year is written in one year in GEDCOM (gedcom_form.h says why), so that Gramps, which takes
# every dual year for a Julian date, puts the day where the document does.
CASES = [
    (["--lire", "le mardi après la Quasimodo 1702"], [gregorian(easter(1702, False) + 9 * DAY)]),
    (["--lire", "Pâques 1583"], [gregorian(easter(1583, False))]),
    (["--lire", "Pâques 4099"], [gregorian(easter(4099, False))]),
    (["--lire", "la Saint-Jean 1702"],
     [gregorian(datetime.date(1702, 6, 24)), gregorian(datetime.date(1702, 12, 27))]),
    (["--lire", "les Rogations 1702"],
     [gregorian(easter(1702, False) + n * DAY) for n in (36, 37, 38)]),
    (["--lire", "le 11 9bre 1702"], [gregorian(datetime.date(1702, 11, 11))]),
    (["--lire", "le vingt-troisième jour d'avril mil sept cent deux"],
     [gregorian(datetime.date(1702, 4, 23))]),
    (["--lire", "le 29 février 2000"], [gregorian(datetime.date(2000, 2, 29))]),
    # The dual year: the later one is today's count.
    (["--lire", "le 15 février 1701/02"], [gregorian(datetime.date(1702, 2, 15))]),
    (["--lire", "--julien", "le 15 février 1701/02"], [julian(julian_day(1702, 2, 15))]),
    (["--lire", "--julien", "le mardi après la Quasimodo 1702"],
     [julian(easter(1702, True) + 9 * DAY)]),
    (["--lire", "--julien", "le 29 février 1700"], [julian(julian_day(1700, 2, 29))]),
    # Before 1583, in the Julian calendar alone.
    (["--lire", "--julien", "Pâques 532"], [julian(easter(532, True))]),
    (["--lire", "--julien", "le mardi après la Saint-Martin d'hiver 1402"],
     [julian(weekday_after(julian_day(1402, 11, 11), TUESDAY))]),
    (["--lire", "--julien", "le lendemain de Pâques 1582"], [julian(easter(1582, True) + DAY)]),
    (["--lire", "--julien", "v idus octobris 1100"], [julian(julian_day(1100, 10, 11))]),
    # Year styles: the style de Pâques's 1563 runs from Easter 1563 to the eve of Easter 1564,
    # the Florentine 1600 from 25 March 1600, the style de Noël's 1600 from 25 December 1599.
    (["--lire", "--julien", "--style", "paques", "20 mars 1563"],
     [julian(day) for day in (julian_day(1563, 3, 20), julian_day(1564, 3, 20))
      if easter(1563, True) <= day < easter(1564, True)]),
    (["--lire", "--julien", "--style", "paques", "le dimanche après la Saint-Martin 1563"],
     [julian(weekday_after(julian_day(1563, 11, 11), SUNDAY))]),
    (["--lire", "--style", "annonciation", "20 mars 1600"],
     [gregorian(datetime.date(1601, 3, 20))]),
    (["--lire", "--style", "noel", "le 26 décembre 1600"],
     [gregorian(datetime.date(1599, 12, 26))]),
    # Republican dates, in GEDCOM's French calendar whatever the calendar read in.
    (["--lire", "12 pluviôse an III"], [republican(3, 5, 12)]),
    (["--lire", "--julien", "le 1er vendémiaire de l'an II"], [republican(2, 1, 1)]),
    (["--lire", "le 5e jour complémentaire de l'an IV"], [republican(4, 13, 5)]),
    (["--jour", "12 pluviôse an III", "30 fructidor an XIII"],
     [republican(3, 5, 12), republican(13, 12, 30)]),
    # Dates typed as numbers, at the edges of the years read.
    (["--jour", "1583-01-01", "1702-04-25", "4099-12-31"],
     [gregorian(datetime.date(1583, 1, 1)), gregorian(datetime.date(1702, 4, 25)),
      gregorian(datetime.date(4099, 12, 31))]),
    (["--jour", "--julien", "0532-01-01", "1402-11-14", "1700-02-29"],
     [julian(julian_day(532, 1, 1)), julian(julian_day(1402, 11, 14)),
      julian(julian_day(1700, 2, 29))]),
]

ENVIRONMENT = {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"}


def gedcom_values(dorvix, arguments):
    done = subprocess.run([dorvix, arguments[0], "--gedcom"] + arguments[1:], env=ENVIRONMENT,
                          capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit("dorvix %s: status %d, %s" % (" ".join(arguments), done.returncode,
                                              done.stderr.decode()))
    return done.stdout.decode().splitlines()


def gedcom_file(values):
    lines = ["0 HEAD", "1 SOUR DORVIX_CHECK", "1 GEDC", "2 VERS 5.5.1",
             "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8"]
    for number, value in enumerate(values):
        lines += ["0 @I%d@ INDI" % number, "1 NAME Case%d /Dorvix/" % number, "1 BIRT",
                  "2 DATE " + value]
    return "\n".join(lines + ["0 TRLR"]) + "\n"


def imported_dates(gramps, gedcom, scratch):
    """Each individual's birth date as Gramps's XML export writes it: {number: element}."""
    home = os.path.join(scratch, "home")
    os.mkdir(home)
    source = os.path.join(scratch, "dates.ged")
    exported = os.path.join(scratch, "dates.gramps")
    with open(source, "w", encoding="utf-8") as file:
        file.write(gedcom)
    # No display: Gramps's command line imports and exports without a window.
    environment = dict(ENVIRONMENT, HOME=home, GRAMPSHOME=home)
    done = subprocess.run([gramps, "-C", "Dorvix", "-i", source, "-e", exported],
                          env=environment, capture_output=True, check=False, timeout=600)
    if done.returncode != 0 or not os.path.exists(exported):
        sys.exit("gramps: status %d\n%s%s" % (done.returncode, done.stdout.decode(),
                                              done.stderr.decode()))
    with gzip.open(exported) as file:
        root = ElementTree.parse(file).getroot()
    space = {"g": root.tag[1:].split("}")[0]}
    events = {event.get("handle"): event for event in root.iterfind("g:events/g:event", space)}
    dates = {}
    for person in root.iterfind("g:people/g:person", space):
        number = int(person.find("g:name/g:first", space).text[len("Case"):])
        reference = person.find("g:eventref", space)
        event = events[reference.get("hlink")]
        dates[number] = [child for child in event if child.tag.split("}")[1].startswith("date")]
    return dates


def gramps_real_day(calendar, numbers):
    """The real day Gramps's own calendars give the numbers (its sort value)."""
    from gramps.gen.lib.date import Date
    date = Date()
    date.set(quality=Date.QUAL_NONE, modifier=Date.MOD_NONE,
             calendar=Date.calendar_names.index(calendar),
             value=(numbers[2], numbers[1], numbers[0], False))
    return datetime.date.fromordinal(date.get_sort_value() - ORDINAL_TO_JULIAN_DAY)


def difference(found, expected):
    """What is wrong with the date Gramps holds, or None."""
    if len(found) != 1 or found[0].tag.split("}")[1] != "dateval":
        return "kept as %s" % [(e.tag.split("}")[1], dict(e.attrib)) for e in found]
    attributes = dict(found[0].attrib)
    value = attributes.pop("val")
    calendar = attributes.pop("cformat", GREGORIAN)
    numbers = tuple(int(part) for part in value.split("-"))
    if attributes or (calendar, numbers) != (expected.calendar, expected.numbers):
        return "read as %s %s%s" % (calendar, value, " %s" % attributes if attributes else "")
    if gramps_real_day(calendar, numbers) != expected.real:
        return "placed on %s" % gramps_real_day(calendar, numbers)
    return None


def main(dorvix, gramps):
    values, expected, origins = [], [], []
    count_differences = 0
    for arguments, days in CASES:
        written = gedcom_values(dorvix, arguments)
        if len(written) != len(days):
            count_differences += 1
            print("dorvix %s: %d values, %d days expected" % (" ".join(arguments), len(written),
                                                             len(days)))
            continue
        values += written
        expected += days
        origins += [" ".join(arguments)] * len(days)
    with tempfile.TemporaryDirectory() as scratch:
        os.environ.update(HOME=os.path.join(scratch, "home"), GRAMPSHOME=os.path.join(scratch,
                                                                                      "home"))
        dates = imported_dates(gramps, gedcom_file(values), scratch)
        for number, (value, wanted, origin) in enumerate(zip(values, expected, origins)):
            problem = difference(dates.get(number, []), wanted)
            if problem:
                count_differences += 1
                print("%s: « %s » %s, instead of %s" % (origin, value, problem, wanted))
    print("dorvix --gedcom through Gramps: %d dates compared, %d differences"
          % (len(values), count_differences))
    return 1 if count_differences or not values else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
