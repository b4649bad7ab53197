// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What a genealogy program imports (--gedcom): each day read (--lire) or each date (--jour) as a
// date value of GEDCOM 5.5.1, one a line, in the order of the other forms' rows, so that a user
// pastes a line into a DATE field:
//   25 APR 1702                    a Gregorian day
//   15 FEB 1701/02                 a Gregorian day read from a dual year (1702 of today's count)
//   @#DJULIAN@ 15 FEB 1702         a day of the Julian calendar (--julien)
//   @#DFRENCH R@ 12 PLUV 3         a date typed in the Republican calendar
// The day without a leading zero, the year in Arabic numerals without leading zeros (GEDCOM's
// years have three or four digits: 532 is "532"). GEDCOM has dual years in the Gregorian
// calendar only: a Julian day read from a dual year is written in its later year.

#include "calendars.h"
#include "output_forms.h"
#include "selection.h"

#include <QDate>
#include <QString>

// The GEDCOM date value of `day` as read in `calendar`: typed as a Republican date, in the
// French calendar of GEDCOM; read from a dual year, with it where GEDCOM has one.
QString GedcomDateValue(QDate day, Calendar calendar, bool republican, bool dualYear);

bool WriteDayGedcom(const Selection &selection, const OutputSink &sink);
bool WriteReadingGedcom(const Selection &selection, const OutputSink &sink);
