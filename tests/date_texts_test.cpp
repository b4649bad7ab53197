#include "date_texts.h"
#include "year_range.h"

#include <gtest/gtest.h>

#include <QList>

// The date texts are put together from a form read once per regional settings; whatever the
// settings, form and calendar, they must read exactly as Qt's own QLocale::toString.

namespace
{

QList<QCalendar> Calendars()
{
    QList<QCalendar> calendars{QCalendar(), JulianCalendar()};
    // A calendar with other month names, where the texts must come from Qt unchanged.
    const QCalendar other(QCalendar::System::IslamicCivil);
    if (other.isValid())
        calendars.append(other);
    return calendars;
}

void ExpectSameAsQt(const QLocale &regional, QDate first, QDate last, int step)
{
    for (const QCalendar &numbering : Calendars()) {
        for (QDate day = first; day <= last; day = day.addDays(step)) {
            ASSERT_EQ(LongDateText(day, regional, numbering).toStdString(),
                      regional.toString(day, QLocale::LongFormat, numbering).toStdString())
                << regional.name().toStdString() << " " << numbering.name().toStdString() << " "
                << day.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(ShortDateText(day, regional, numbering).toStdString(),
                      regional.toString(day, QLocale::ShortFormat, numbering).toStdString())
                << regional.name().toStdString() << " " << numbering.name().toStdString() << " "
                << day.toString(Qt::ISODate).toStdString();
        }
    }
}

const QDate FirstDay(FirstYear, 1, 1);
const QDate LastDay(LastYear, 12, 31);

TEST(DateTexts, FrenchSettingsReadAsQtOnEveryDayOfTheRange)
{
    for (const QLocale::Territory territory :
         {QLocale::France, QLocale::Belgium, QLocale::Canada, QLocale::Switzerland}) {
        ExpectSameAsQt(QLocale(QLocale::French, territory), FirstDay, LastDay, 1);
    }
}

TEST(DateTexts, EveryLocaleReadsAsQt)
{
    // Quoted words (pt_BR), other digits (ar_EG), two-digit years (fr_CH) and every other
    // format Qt knows, on a day of each year, each time in another month.
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(all.size(), 100);
    for (const QLocale &regional : all)
        ExpectSameAsQt(regional, FirstDay, LastDay, 367);
    ExpectSameAsQt(QLocale::system(), FirstDay, LastDay, 29);
    ExpectSameAsQt(QLocale::c(), FirstDay, LastDay, 29);
}

TEST(DateTexts, DaysOutsideFourDigitYearsReadAsQt)
{
    const QLocale french(QLocale::French, QLocale::France);
    ExpectSameAsQt(french, QDate(-5, 1, 1), QDate(12, 1, 1), 97);
    ExpectSameAsQt(french, QDate(9998, 12, 1), QDate(10001, 2, 1), 13);
    EXPECT_EQ(LongDateText(QDate(), french), QString());
}

} // namespace
