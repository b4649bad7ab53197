#include "calculation_run.h"

#include "easter_date.h"
#include "year_range.h"
#include "year_text.h"

#include <cmath>

namespace
{

const QString RejectionStart = QStringLiteral("L'Année indiquée : ");
const QString RejectionRange =
    QStringLiteral(" ne semble pas être comprise entre %1 et %2").arg(FirstYear).arg(LastYear);
const QString RejectionEnd = QStringLiteral("\r\nOu bien la valeur n'est pas numérique. - Revoir");
const QString RejectionTitle = QStringLiteral(" Saisie erronée de l'Année.");

Rejection RejectionFor(const QString &yearText)
{
    return {RejectionStart + yearText + RejectionRange + RejectionEnd, RejectionTitle};
}

} // namespace

CalculationOutcome RunCalculation(const QString &yearText, const CalendarOption &option,
                                  const QDateTime &now, const QLocale &regional)
{
    const QDate today = now.date();
    const double value = LeadingNumberValue(yearText);
    // The comparisons are false for a NaN, so only a value of the range gets through.
    const bool inRange = value >= FirstYear && value <= LastYear;
    if (!inRange || !IsRegionalNumber(yearText, regional))
        return RejectionFor(yearText);

    // In the default rounding mode, nearbyint takes a half to the even neighbour.
    const auto year = static_cast<qint16>(std::nearbyint(value));
    return FeastLines(option, year, ComputeEasterDate(year, option), today, regional);
}
