#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""dorvix --ics read back by Python's icalendar (Debian's python3-icalendar), independently of
libical: every year of the range in both calendars against the Easter references, the
accents, and a strict reading of a 151-year file.

Usage: ics_icalendar_check.py DORVIX LIBFAKETIME [unittest arguments]
"""

import datetime
import os
import subprocess
import sys
import unittest

import icalendar

# The module beside this one is imported from the source tree, which stays as it is.
sys.dont_write_bytecode = True
import feast_oracle as oracle  # noqa: E402

PROGRAM = None
FAKETIME_LIBRARY = None

FIRST, LAST = 1950, 2100
MOVABLE = oracle.MOVABLE
JULIAN_END = " (calendrier julien)"
easter = oracle.easter


def run_dorvix(arguments, now="2009-04-15 12:00:00", extra=None):
    """The built program as a user runs it: no display, a fixed "today", no locale chosen."""
    left_out = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE",
                "LD_PRELOAD", "TZ")
    environment = {name: value for name, value in os.environ.items()
                   if name not in left_out and not name.startswith(("LC_", "FAKETIME"))}
    if "ASAN_OPTIONS" in environment:
        # libfaketime is preloaded before the sanitizers' runtime.
        environment["ASAN_OPTIONS"] += ":verify_asan_link_order=0"
    environment["LD_PRELOAD"] = FAKETIME_LIBRARY
    environment["FAKETIME"] = now
    environment.update(extra or {})
    return subprocess.run([PROGRAM] + arguments, env=environment, stdin=subprocess.DEVNULL,
                          capture_output=True, check=False)


def range_file(calendar, now="2009-04-15 12:00:00"):
    run = run_dorvix(["--ics", calendar, "--de", str(FIRST), "--a", str(LAST)], now)
    if run.returncode != 0 or run.stderr:
        raise AssertionError("dorvix failed: %d %r" % (run.returncode, run.stderr))
    return run.stdout


def component_classes():
    """Every kind of component icalendar reads, found as the subclasses of its Component: its
    table of them is a dictionary up to icalendar 6 and a module from 7 on, while the classes
    stay subclasses of Component in every version."""
    found = set()
    pending = [icalendar.cal.Component]
    while pending:
        cls = pending.pop()
        if cls not in found:
            found.add(cls)
            pending.extend(cls.__subclasses__())
    return found


def strictly_parsed(data):
    """icalendar keeps going past what it cannot read, noting it in each component's errors:
    here any such line or value raises instead, and the notes are checked empty too."""
    classes = component_classes()
    saved = {cls: cls.ignore_exceptions for cls in classes}
    try:
        for cls in classes:
            cls.ignore_exceptions = False
        calendar = icalendar.Calendar.from_ical(data)
    finally:
        for cls, value in saved.items():
            cls.ignore_exceptions = value
    for component in calendar.walk():
        if component.errors:
            raise AssertionError("%s: %r" % (component.name, component.errors))
    return calendar


def events(calendar):
    return [component for component in calendar.walk() if component.name == "VEVENT"]


CALENDARS = (("--gregorien", False), ("--julien", True))


class EveryYear(unittest.TestCase):
    def test_dates_and_summaries_match_the_reference(self):
        for option, julian in CALENDARS:
            with self.subTest(calendar=option):
                found = events(strictly_parsed(range_file(option)))
                self.assertEqual(len(found), (LAST - FIRST + 1) * len(MOVABLE))
                for index, event in enumerate(found):
                    year, feast = FIRST + index // len(MOVABLE), MOVABLE[index % len(MOVABLE)]
                    day = feast.first_day(year, julian)
                    start, end = event.decoded("DTSTART"), event.decoded("DTEND")
                    # A date, not a date and time: an all-day event.
                    self.assertIs(type(start), datetime.date)
                    self.assertEqual(event["DTSTART"].params.get("VALUE"), "DATE")
                    self.assertEqual(start, day, event["UID"])
                    self.assertEqual(end, day + datetime.timedelta(days=1))
                    self.assertEqual(str(event["SUMMARY"]),
                                     feast.era(year, julian)[3] + (JULIAN_END if julian else ""))
                    self.assertEqual(str(event["TRANSP"]), "TRANSPARENT")


class Texts(unittest.TestCase):
    def test_accents_are_intact_whatever_the_process_locale(self):
        for locale in ({"LANG": "fr_FR.UTF-8"}, {"LANG": "C"}, {"LC_ALL": "C"}):
            with self.subTest(locale=locale):
                run = run_dorvix(["--ics", "--julien", "2025"], extra=locale)
                self.assertEqual(run.returncode, 0)
                calendar = strictly_parsed(run.stdout)
                self.assertEqual(str(calendar["X-WR-CALNAME"]),
                                 "Fêtes mobiles (calendrier julien)")
                found = events(calendar)
                self.assertEqual(str(found[2]["SUMMARY"]), "Pâques (calendrier julien)")
                self.assertEqual(
                    str(found[0]["DESCRIPTION"]),
                    "Mardi-Gras, fête mobile du calendrier julien : mardi 4 mars 2025 dans le "
                    "calendrier civil (grégorien), mardi 19 février 2025 en date julienne.")


# The days of --toutes, in date order.
EVERY_DAY = oracle.TOUTES
HOLIDAY = "Jour férié"


def categories(event):
    """The event's categories as texts, none when it has no CATEGORIES property."""
    if "CATEGORIES" not in event:
        return []
    found = event["CATEGORIES"]
    return [str(c) for value in (found if isinstance(found, list) else [found])
            for c in value.cats]


class EveryDay(unittest.TestCase):
    """--toutes with both calendars: one file, each year's Gregorian days then its Julian ones,
    the French public holidays marked on the Gregorian events only."""

    def test_every_day_of_both_calendars_in_one_file(self):
        run = run_dorvix(["--ics", "--toutes", "--gregorien", "--julien", "--de", str(FIRST),
                          "--a", str(LAST)])
        self.assertEqual((run.returncode, run.stderr), (0, b""))
        for line in run.stdout.split(b"\r\n")[:-1]:
            self.assertLessEqual(len(line), 75)
        calendar = strictly_parsed(run.stdout)
        self.assertEqual(str(calendar["X-WR-CALNAME"]),
                         "Fêtes mobiles (calendriers grégorien et julien)")
        found = events(calendar)
        self.assertEqual(len(found), (LAST - FIRST + 1) * 2 * len(EVERY_DAY))
        self.assertEqual(len({str(event["UID"]) for event in found}), len(found))
        for index, event in enumerate(found):
            year = FIRST + index // (2 * len(EVERY_DAY))
            julian = index // len(EVERY_DAY) % 2 == 1
            feast = EVERY_DAY[index % len(EVERY_DAY)]
            with self.subTest(uid=str(event["UID"])):
                day = feast.first_day(year, julian)
                self.assertEqual(event.decoded("DTSTART"), day)
                self.assertEqual(event.decoded("DTEND"), day + datetime.timedelta(days=1))
                self.assertEqual(str(event["SUMMARY"]),
                                 feast.era(year, julian)[3] + (JULIAN_END if julian else ""))
                self.assertEqual(categories(event),
                                 [HOLIDAY] if feast.holiday_in(year) and not julian else [])

    def test_the_gregorian_ascension_is_a_holiday_without_it(self):
        run = run_dorvix(["--ics", "2009"])
        found = events(strictly_parsed(run.stdout))
        self.assertEqual([categories(event) for event in found],
                         [[], [], [], [HOLIDAY], []])


class Centuries(unittest.TestCase):
    """The command line's range beyond the window's: the first years, the years around 3000
    (past which libical writes the days it is given as values wrongly) and the last years, every
    day of both calendars, against python3-dateutil."""

    def test_every_day_against_dateutil(self):
        for first, last in ((1583, 1600), (2995, 3005), (4090, 4099)):
            run = run_dorvix(["--ics", "--toutes", "--gregorien", "--julien", "--de", str(first),
                              "--a", str(last)])
            self.assertEqual((run.returncode, run.stderr), (0, b""))
            found = events(strictly_parsed(run.stdout))
            self.assertEqual(len(found), (last - first + 1) * 2 * len(EVERY_DAY))
            for index, event in enumerate(found):
                year = first + index // (2 * len(EVERY_DAY))
                julian = index // len(EVERY_DAY) % 2 == 1
                day = EVERY_DAY[index % len(EVERY_DAY)].first_day(year, julian)
                with self.subTest(uid=str(event["UID"])):
                    self.assertTrue(str(event["UID"]).startswith("%d-" % year))
                    self.assertEqual(event.decoded("DTSTART"), day)
                    self.assertEqual(event.decoded("DTEND"), day + datetime.timedelta(days=1))


class StrictReading(unittest.TestCase):
    """A 151-year file as a calendar program imports it: read without a single complaint, and
    with the properties RFC 5545 requires, each once."""

    def test_a_range_of_151_years_reads_without_a_warning(self):
        for option, julian in CALENDARS:
            with self.subTest(calendar=option):
                data = range_file(option)
                # Content lines end in CRLF and are folded within 75 octets.
                lines = data.split(b"\r\n")
                self.assertEqual(lines[-1], b"")
                for line in lines[:-1]:
                    self.assertNotIn(b"\n", line)
                    self.assertLessEqual(len(line), 75)
                    line.decode("utf-8")
                calendar = strictly_parsed(data)
                self.assertEqual(calendar.name, "VCALENDAR")
                self.assertEqual(str(calendar["VERSION"]), "2.0")
                self.assertTrue(str(calendar["PRODID"]).startswith("-//Dorvix//Dorvix "))
                self.assertEqual(str(calendar["CALSCALE"]), "GREGORIAN")
                self.assertEqual([c.name for c in calendar.subcomponents],
                                 ["VEVENT"] * ((LAST - FIRST + 1) * len(MOVABLE)))
                for event in calendar.subcomponents:
                    for name in ("UID", "DTSTAMP", "DTSTART", "DTEND", "SUMMARY",
                                 "DESCRIPTION", "TRANSP"):
                        self.assertIn(name, event)
                        # A property given twice is read as a list.
                        self.assertNotIsInstance(event[name], list, name)
                # What icalendar reads, it writes back to the same content.
                self.assertEqual(icalendar.Calendar.from_ical(calendar.to_ical()), calendar)

    def test_the_strict_reading_refuses_a_damaged_value(self):
        # Whatever icalendar is installed, the strict reading above would see a damage: a date
        # that a lenient reading only notes, refused here, in the file Dorvix writes.
        data = range_file("--gregorien")
        start = data.index(b"DTSTART;VALUE=DATE:") + len(b"DTSTART;VALUE=DATE:")
        damaged = data[:start + 4] + b"XX" + data[start + 6:]
        self.assertEqual(icalendar.Calendar.from_ical(data).walk("VEVENT")[0].errors, [])
        with self.assertRaises(ValueError):
            strictly_parsed(damaged)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PROGRAM, FAKETIME_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
