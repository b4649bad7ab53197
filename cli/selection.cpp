#include "selection.h"

#include "calculation_run.h"
#include "cli_texts.h"

namespace
{

// The window's message breaks its two lines with "\r\n"; a terminal wants "\n". Only that
// break changes, never the typed text the message repeats.
QString TerminalMessage(const Rejection &rejection)
{
    QString message = rejection.message;
    const qsizetype lineBreak = message.lastIndexOf(QStringLiteral("\r\n"));
    if (lineBreak >= 0)
        message.replace(lineBreak, 2, QStringLiteral("\n"));
    return message;
}

// Keeps an accepted year, or the message of a refused one.
void Add(const CalculationOutcome &outcome, Selection &selection)
{
    if (const auto *rejection = std::get_if<Rejection>(&outcome))
        selection.rejections.append(TerminalMessage(*rejection));
    else
        selection.years.append(std::get<FeastTexts>(outcome));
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
        for (const QString &yearText : request.yearTexts)
            Add(run(yearText), selection);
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
    if (firstYear->year > lastYear->year)
        return UsageError{CliTexts::RangeBackwards.arg(firstYear->year).arg(lastYear->year)};

    // The bounds are computed already; the years between them are run from their numbers.
    selection.years.reserve(lastYear->year - firstYear->year + 1);
    selection.years.append(*firstYear);
    for (int year = firstYear->year + 1; year < lastYear->year; ++year)
        Add(run(QString::number(year)), selection);
    if (lastYear->year != firstYear->year)
        selection.years.append(*lastYear);
    return selection;
}
