// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What a genealogy program imports (--gedcom): each day read (--lire) or each date (--jour) as a
// date value of GEDCOM 5.5.1, one a line, in the order of the other forms' rows, so that a user
// pastes a line into a DATE field:
//   25 APR 1702                    a Gregorian day
//   @#DJULIAN@ 15 FEB 1702         a day of the Julian calendar (--julien)
//   @#DFRENCH R@ 12 PLUV 3         a date typed in the Republican calendar
// The day without a leading zero, the year in Arabic numerals without leading zeros (GEDCOM's
// years have three or four digits: 532 is "532").
//
// The year is always today's count, the one that begins on 1 January, whatever the document
// wrote: a dual year ("15 février 1701/02") or a year of another style (--style paques). GEDCOM
// 5.5.1 allows a dual year ("1701/02") in the Gregorian calendar's dates only, yet defines it as
// the Old Style and New Style years of England's Julian calendar before 1752; Gramps, like the
// standard's own example, imports every dual year as a Julian date, so that a Gregorian day
// written "15 FEB 1701/02" would land eleven days later (26 February 1702) in the genealogy
// program. The Julian calendar's dates have no dual year at all. The year of today's count puts
// the day where the document does in every program that reads GEDCOM; the texts and CSV forms
// still say how the year was written.

#include "calendars.h"
#include "output_forms.h"
#include "selection.h"

#include <QDate>
#include <QString>

// The GEDCOM date value of `day` as read in `calendar`: typed as a Republican date, in the
// French calendar of GEDCOM.
QString GedcomDateValue(QDate day, Calendar calendar, bool republican);

bool WriteDayGedcom(const Selection &selection, const OutputSink &sink);
// Written through its reading stream (reading_forms.h).
bool WriteReadingGedcom(const Selection &selection, const OutputSink &sink);
