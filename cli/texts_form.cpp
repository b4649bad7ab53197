#include "texts_form.h"

#include "easter_date.h"
#include "feast_lines.h"

QString TextsForm(const Selection &selection)
{
    const QDate today = selection.now.date();
    QString out;
    for (const FeastDays &days : selection.years) {
        const CalendarOption option = OptionOf(days.calendar);
        const FeastTexts texts = FeastLines(option, days.year, ComputeEasterDate(days.year, option),
                                            today, selection.regional);
        if (!out.isEmpty())
            out += u'\n';
        out += texts.header + u'\n';
        for (const QString &line : texts.feastLines)
            out += line + u'\n';
        if (texts.status)
            out += *texts.status + u'\n';
    }
    return out;
}
