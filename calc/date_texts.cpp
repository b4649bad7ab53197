#include "date_texts.h"

#include "date_form.h"

#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <vector>

namespace
{

// The forms read so far, one per regional settings, form and calendar: a process uses only a
// few. Entries are never changed or removed, so a form found under the lock stays valid after.
const DateForm &FormFor(const QLocale &regional, QLocale::FormatType type, QCalendar numbering)
{
    struct Entry {
        QLocale regional;
        QLocale::FormatType type;
        QString calendar;
        std::unique_ptr<const DateForm> form;
    };
    static QMutex mutex;
    static std::vector<Entry> forms;

    const QString calendar = numbering.name();
    const QMutexLocker lock(&mutex);
    for (const Entry &entry : forms) {
        if (entry.type == type && entry.regional == regional && entry.calendar == calendar)
            return *entry.form;
    }
    forms.push_back(
        {regional, type, calendar, std::make_unique<DateForm>(regional, type, numbering)});
    return *forms.back().form;
}

} // namespace

QString LongDateText(QDate day, const QLocale &regional, QCalendar numbering)
{
    return FormFor(regional, QLocale::LongFormat, numbering).text(day);
}

QString ShortDateText(QDate day, const QLocale &regional, QCalendar numbering)
{
    return FormFor(regional, QLocale::ShortFormat, numbering).text(day);
}
