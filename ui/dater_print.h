// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The pages the window "Dater un acte" prints: a month as a perpetual calendar prints it, and a
// year's almanac (its movable and fixed days, its comput), each as one document for Qt's print
// support, on paper or in a PDF file.

#include "calendars.h"

#include <QLocale>
#include <QString>

class QPrinter;

// The month `month` of `year` in `calendar`'s numbering, as HTML for a QTextDocument.
QString MonthPageHtml(int year, int month, Calendar calendar, const QLocale &dates);

// The almanac of `year` in `calendar`'s numbering, as HTML for a QTextDocument.
QString AlmanacPageHtml(int year, Calendar calendar, const QLocale &dates);

// Prints `html` on `printer`.
void PrintPage(const QString &html, QPrinter *printer);

// Writes `html` as a PDF file at `path`; false when it could not be written.
bool WritePdf(const QString &html, const QString &path);
