// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calculation_run.h"

#include "calendar_option.h"
#include "feasts.h"

namespace
{

const QString RejectionStart = QStringLiteral("L'Année indiquée : ");
const QString RejectionRange = QStringLiteral(" ne semble pas être comprise entre %1 et %2")
                                   .arg(WindowYears.first)
                                   .arg(WindowYears.last);
const QString RejectionSecondLine =
    QStringLiteral("Ou bien la valeur n'est pas numérique. - Revoir");
const QString RejectionLineBreak = QStringLiteral("\r\n");
const QString RejectionTitle = QStringLiteral(" Saisie erronée de l'Année.");

Rejection RejectionFor(const QString &yearText, RejectionReason reason)
{
    return {RejectionStart + EchoedText(yearText) + RejectionRange + RejectionLineBreak +
                RejectionSecondLine,
            RejectionTitle, reason};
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
    const YearReading reading = ReadYear(yearText, regional.numbers, WindowYears);
    if (const auto *reason = std::get_if<RejectionReason>(&reading))
        return RejectionFor(yearText, *reason);
    return FeastLines(YearFeastDays(std::get<qint16>(reading), option.calendar), now.date(),
                      regional.dates);
}
