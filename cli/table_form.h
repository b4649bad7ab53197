// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include "output_forms.h"
#include "selection.h"

#include <QList>
#include <QString>
#include <QStringList>

// A table of the years for each calendar, one section each, an empty line between two: a title
// naming the calendar, then the years, within 80 columns. Up to ten days, in columns: a heading
// row, then one row per year with the year and each day's first date as a short regional date,
// columns aligned with blanks; at most five dates stand on a line, so with more each year
// takes a second line, under headings of two lines. With more days (--cycle), one line per day
// kept that year, in the order of their dates: the year on the first, the day's name and its
// first date. A Julian feast is given by its civil (Gregorian) date, the day it falls on in
// today's calendar; a day not kept that year is left blank or out. No year, no table.
bool WriteTableForm(const Selection &selection, const OutputSink &sink);

// Rows of cells as the lines of a table: each column as wide as `widths` says, two blanks
// between columns; the last cell of a row is not padded, nor is a line ended with blanks.
QString AlignedRows(const QList<QStringList> &rows, const QList<qsizetype> &widths);
