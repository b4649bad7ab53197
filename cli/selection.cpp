#include "selection.h"

#include "calculation_run.h"
#include "cli_texts.h"

namespace
{

// A terminal ends each line of the window's message with "\n".
QString TerminalMessage(const Rejection &rejection)
{
    return rejection.lines.join(u'\n');
}

} // namespace

std::variant<Selection, UsageError> SelectYears(const YearRequest &request, const QDateTime &now,
                                                const QLocale &regional)
{
    Selection selection{request.option, regional, now, {}, {}};
    const auto run = [&](const QString &yearText) {
        return RunCalculation(yearText, request.option, now, regional);
    };

    if (!request.range) {
        for (const QString &yearText : request.yearTexts) {
            const CalculationOutcome outcome = run(yearText);
            if (const auto *rejection = std::get_if<Rejection>(&outcome))
                selection.rejections.append(TerminalMessage(*rejection));
            else
                selection.years.append(std::get<FeastTexts>(outcome).days);
        }
        return selection;
    }

    const CalculationOutcome first = run(request.range->first);
    const CalculationOutcome last = run(request.range->last);
    const auto *firstYear = std::get_if<FeastTexts>(&first);
    const auto *lastYear = std::get_if<FeastTexts>(&last);
    if (!firstYear || !lastYear) {
        for (const CalculationOutcome *bound : {&first, &last}) {
            if (const auto *rejection = std::get_if<Rejection>(bound))
                selection.rejections.append(TerminalMessage(*rejection));
        }
        return selection;
    }
    const qint16 firstNumber = firstYear->days.year;
    const qint16 lastNumber = lastYear->days.year;
    if (firstNumber > lastNumber)
        return UsageError{CliTexts::RangeBackwards.arg(firstNumber).arg(lastNumber)};

    // Both bounds lie in the range, and so does every year between them.
    selection.years.reserve(lastNumber - firstNumber + 1);
    for (int year = firstNumber; year <= lastNumber; ++year)
        selection.years.append(YearFeastDays(qint16(year), request.option));
    return selection;
}
