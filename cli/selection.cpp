#include "selection.h"

#include "calculation_run.h"
#include "cli_texts.h"
#include "repeated_years.h"

namespace
{

// Keeps an accepted year, or the line of a refused one.
void Add(const QString &yearText, const CalculationOutcome &outcome, Selection &selection)
{
    if (const auto *rejection = std::get_if<Rejection>(&outcome))
        selection.rejections.append(CliTexts::RefusalLine(yearText, rejection->reason));
    else
        selection.years.append(std::get<FeastTexts>(outcome));
}

} // namespace

std::variant<Selection, UsageError> SelectYears(const YearRequest &request, const QDateTime &now,
                                                const RegionalSettings &regional)
{
    Selection selection{request.option, regional.dates, now, {}, {}};
    const auto run = [&](const QString &yearText) {
        return RunCalculation(yearText, request.option, now, regional);
    };

    if (!request.range) {
        RepeatedYears repeats;
        for (const QString &yearText : request.yearTexts) {
            if (repeats.isAcceptedAgain(yearText))
                continue;
            const CalculationOutcome outcome = run(yearText);
            if (repeats.keep(yearText, outcome))
                Add(yearText, outcome, selection);
        }
        return selection;
    }

    const CalculationOutcome first = run(request.range->first);
    const CalculationOutcome last = run(request.range->last);
    const auto *firstYear = std::get_if<FeastTexts>(&first);
    const auto *lastYear = std::get_if<FeastTexts>(&last);
    if (!firstYear || !lastYear) {
        for (const auto &[text, bound] :
             {std::pair{request.range->first, &first}, std::pair{request.range->last, &last}}) {
            if (std::holds_alternative<Rejection>(*bound))
                Add(text, *bound, selection);
        }
        return selection;
    }
    if (firstYear->year > lastYear->year)
        return UsageError{CliTexts::RangeBackwards.arg(firstYear->year).arg(lastYear->year)};

    // The bounds are computed already; the years between them are run from their numbers.
    selection.years.reserve(lastYear->year - firstYear->year + 1);
    selection.years.append(*firstYear);
    for (int year = firstYear->year + 1; year < lastYear->year; ++year) {
        const QString yearText = QString::number(year);
        Add(yearText, run(yearText), selection);
    }
    if (lastYear->year != firstYear->year)
        selection.years.append(*lastYear);
    return selection;
}
