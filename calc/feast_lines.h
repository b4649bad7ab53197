#pragma once

#include "calendar_option.h"
#include "easter_date.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// The texts of one computed year: the header, the five feast lines in the order Mardi-Gras,
// Jour des Cendres, Pâques, Ascension, Pentecôte, and for the Julian calendar a status text.
// Beside them, the year and the real day of each feast (for a Julian run, the day its Julian
// date names), from which other forms (a table, a calendar file) are written.
struct FeastTexts {
    static constexpr int FeastCount = 5;
    QString header;
    std::array<QString, FeastCount> feastLines;
    std::optional<QString> status;
    qint16 year = 0;
    std::array<QDate, FeastCount> feastDays;
};

// The real days of the five feasts, in the order of the lines, from the real day of Easter.
std::array<QDate, FeastTexts::FeastCount> FeastDays(QDate easterDay);

// "était le ", "est le " or "sera le ": the feast day compared with today, by day only.
QString FeastVerb(QDate feastDay, QDate today);

FeastTexts FeastLines(const CalendarOption &option, qint16 year, const EasterResult &easter,
                      QDate today, const QLocale &regional);
