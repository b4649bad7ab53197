// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calculation_run.h"

#include "calendar_option.h"
#include "easter_date.h"
#include "year_text.h"

#include <cmath>

namespace
{

const QString RejectionStart = QStringLiteral("L'Année indiquée : ");
const QString RejectionRange =
    QStringLiteral(" ne semble pas être comprise entre %1 et %2").arg(FirstYear).arg(LastYear);
const QString RejectionSecondLine =
    QStringLiteral("Ou bien la valeur n'est pas numérique. - Revoir");
const QString RejectionLineBreak = QStringLiteral("\r\n");
const QString RejectionTitle = QStringLiteral(" Saisie erronée de l'Année.");

Rejection RejectionFor(const QString &yearText, RejectionReason reason)
{
    const QStringList lines{RejectionStart + EchoedText(yearText) + RejectionRange,
                            RejectionSecondLine};
    return {lines.join(RejectionLineBreak), RejectionTitle, reason, lines};
}

} // namespace

QString EchoedText(const QString &typed)
{
    qsizetype end = 0;
    for (qsizetype characters = 0; end < typed.size(); ++characters) {
        if (characters == EchoedCharacters)
            return typed.first(end) + u'…';
        const bool pair = typed[end].isHighSurrogate() && end + 1 < typed.size() &&
                          typed[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return typed;
}

CalculationOutcome RunCalculation(const QString &yearText, const CalendarOption &option,
                                  const QDateTime &now, const RegionalSettings &regional)
{
    const QDate today = now.date();
    const double value = LeadingNumberValue(yearText);
    // The comparisons are false for a NaN, so only a value of the range gets through.
    const bool inRange = value >= FirstYear && value <= LastYear;
    const std::optional<double> number = RegionalNumber(yearText, regional.numbers);
    if (!inRange || !number) {
        // Outside the range only when the text reads as a real number that lies outside it;
        // "nan", or a text refused for what comes before its digits, is not a year at all.
        const bool outside =
            number && std::isfinite(*number) && (*number < FirstYear || *number > LastYear);
        return RejectionFor(yearText,
                            outside ? RejectionReason::OutsideRange : RejectionReason::NotAYear);
    }

    // In the default rounding mode, nearbyint takes a half to the even neighbour.
    const auto year = static_cast<qint16>(std::nearbyint(value));
    return FeastLines(option, year, ComputeEasterDate(year, option), today, regional.dates);
}
