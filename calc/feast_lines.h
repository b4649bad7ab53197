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
struct FeastTexts {
    static constexpr int FeastCount = 5;
    QString header;
    std::array<QString, FeastCount> feastLines;
    std::optional<QString> status;
};

// "était le ", "est le " or "sera le ": the feast day compared with today, by day only.
QString FeastVerb(QDate feastDay, QDate today);

FeastTexts FeastLines(const CalendarOption &option, qint16 year, const EasterResult &easter,
                      QDate today, const QLocale &regional);
