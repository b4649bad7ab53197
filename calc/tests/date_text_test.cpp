// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calendars.h"
#include "date_text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <variant>

namespace
{

// A day as a table writes it: in the numbers of the calendar named.
struct Day {
    int year;
    int month;
    int day;
    Calendar numbering;

    QDate real() const { return QDate(year, month, day, NumberingOf(numbering)); }
};

struct DateCase {
    const char *name;
    // A view, for the row that holds a NUL.
    std::u16string_view text;
    Calendar calendar;
    // The day read, or why it is refused.
    std::variant<Day, DateRefusal> expected;
};

constexpr Calendar G = Calendar::Gregorian;
constexpr Calendar J = Calendar::Julian;

const DateCase DateCases[] = {
    // Both forms, in both calendars.
    {"IsoForm", u"1702-04-23", G, Day{1702, 4, 23, G}},
    {"FrenchForm", u"23/04/1702", G, Day{1702, 4, 23, G}},
    {"FrenchFormWithoutLeadingZeros", u"3/4/1702", G, Day{1702, 4, 3, G}},
    {"JulianNumbersNameTheirOwnDay", u"12/04/1702", J, Day{1702, 4, 23, G}},
    {"JulianIsoForm", u"1702-04-12", J, Day{1702, 4, 12, J}},
    {"BlanksAround", u" \t23/04/1702\n ", G, Day{1702, 4, 23, G}},
    {"LeadingZerosOfTheYear", u"23/04/01702", G, Day{1702, 4, 23, G}},
    // The range's edges, the year read in the calendar's own numbers.
    {"FirstDayOfTheRange", u"1583-01-01", G, Day{1583, 1, 1, G}},
    {"LastDayOfTheRange", u"31/12/4099", G, Day{4099, 12, 31, G}},
    {"JulianFirstDay", u"01/01/1583", J, Day{1583, 1, 1, J}},
    {"JulianLastDayIsGregorian4100", u"31/12/4099", J, Day{4100, 1, 28, G}},
    {"DayBeforeTheRange", u"1582-12-31", G, DateRefusal::OutsideRange},
    {"JulianDayBeforeTheRange", u"31/12/1582", J, DateRefusal::OutsideRange},
    {"DayAfterTheRange", u"01/01/4100", G, DateRefusal::OutsideRange},
    {"YearZero", u"0000-01-01", G, DateRefusal::OutsideRange},
    {"FiveDigitYear", u"01/01/10000", G, DateRefusal::OutsideRange},
    {"HugeYear", u"1/1/99999999999999999999999999999999", G, DateRefusal::OutsideRange},
    // Numbers that name no day.
    {"NoThirtyFirstOfFebruary", u"31/02/1702", G, DateRefusal::NoSuchDay},
    {"GregorianCenturyWithoutLeapDay", u"29/02/1700", G, DateRefusal::NoSuchDay},
    {"JulianCenturyWithItsLeapDay", u"29/02/1700", J, Day{1700, 2, 29, J}},
    {"GregorianLeapCentury", u"2000-02-29", G, Day{2000, 2, 29, G}},
    {"NoThirteenthMonth", u"2024-13-01", G, DateRefusal::NoSuchDay},
    {"NoMonthZero", u"01/00/2024", G, DateRefusal::NoSuchDay},
    {"NoDayZero", u"2024-01-00", G, DateRefusal::NoSuchDay},
    {"NoThirtySecond", u"32/01/2024", G, DateRefusal::NoSuchDay},
    {"NoThirtyFirstOfApril", u"1702-04-31", G, DateRefusal::NoSuchDay},
    // Texts that are no date.
    {"Empty", u"", G, DateRefusal::NotADate},
    {"BlanksOnly", u"  ", G, DateRefusal::NotADate},
    {"Text", u"Quasimodo", G, DateRefusal::NotADate},
    {"YearAlone", u"1702", G, DateRefusal::NotADate},
    {"TwoDigitYear", u"23/04/02", G, DateRefusal::NotADate},
    // Three digits name one year, here outside the years read.
    {"ThreeDigitGregorianYear", u"11/11/702", G, DateRefusal::OutsideRange},
    {"IsoWithoutLeadingZeros", u"1702-4-23", G, DateRefusal::NotADate},
    {"IsoWithADayOfThreeDigits", u"1702-04-023", G, DateRefusal::NotADate},
    {"FrenchWithADayOfThreeDigits", u"023/04/1702", G, DateRefusal::NotADate},
    {"MixedSeparators", u"23-04/1702", G, DateRefusal::NotADate},
    {"PeriodsAreNotSlashes", u"23.04.1702", G, DateRefusal::NotADate},
    {"BackwardsIso", u"23-04-1702", G, DateRefusal::NotADate},
    {"MinusSign", u"-1702-04-23", G, DateRefusal::NotADate},
    {"PlusSign", u"+23/04/1702", G, DateRefusal::NotADate},
    {"NegativeDay", u"-1/04/1702", G, DateRefusal::NotADate},
    {"TimeAfterTheDate", u"1702-04-23T10:00", G, DateRefusal::NotADate},
    {"WordsAfterTheDate", u"23/04/1702 dimanche", G, DateRefusal::NotADate},
    {"BlankInside", u"23/ 04/1702", G, DateRefusal::NotADate},
    {"CarriageReturnIsNoBlank", u"23/04/1702\r", G, DateRefusal::NotADate},
    {"NoBreakSpaceIsNoBlank", u"\u00A023/04/1702", G, DateRefusal::NotADate},
    {"ControlCharacter", u"23/04\u0007/1702", G, DateRefusal::NotADate},
    {"NulCharacter", std::u16string_view(u"23/04/1702\0", 11), G, DateRefusal::NotADate},
    {"BrokenUnicode", u"23/04/1702\uFFFD", G, DateRefusal::NotADate},
    {"FullWidthDigits", u"２３/０４/１７０２", G, DateRefusal::NotADate},
    {"ArabicIndicDigits", u"٢٣/٠٤/١٧٠٢", G, DateRefusal::NotADate},
    {"FullWidthSolidus", u"23／04／1702", G, DateRefusal::NotADate},
    {"Markup", u"<b>23/04/1702</b>", G, DateRefusal::NotADate},
};

class DateReadingTest : public testing::TestWithParam<DateCase>
{
};

TEST_P(DateReadingTest, DayOrReason)
{
    const DateCase &row = GetParam();
    const QString text =
        QString::fromUtf16(row.text.data(), static_cast<qsizetype>(row.text.size()));
    const TypedDateReading reading = ReadDate(text, row.calendar, CommandLineYears);
    if (const auto *day = std::get_if<Day>(&row.expected))
        EXPECT_EQ(reading, TypedDateReading(day->real()));
    else
        EXPECT_EQ(reading, TypedDateReading(std::get<DateRefusal>(row.expected)));
}

INSTANTIATE_TEST_SUITE_P(Table, DateReadingTest, testing::ValuesIn(DateCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A pasted megabyte is refused at once, whatever it holds.
TEST(DateReading, LongTexts)
{
    const QString digits(1 << 20, u'9');
    EXPECT_EQ(ReadDate(QStringLiteral("01/01/") + digits, Calendar::Gregorian, CommandLineYears),
              TypedDateReading(DateRefusal::OutsideRange));
    EXPECT_EQ(ReadDate(digits + QStringLiteral("-01-01x"), Calendar::Gregorian, CommandLineYears),
              TypedDateReading(DateRefusal::NotADate));
    EXPECT_EQ(ReadDate(QString(1 << 20, u' '), Calendar::Gregorian, CommandLineYears),
              TypedDateReading(DateRefusal::NotADate));
}

// Every day of the range reads back as itself, in both forms and both calendars.
TEST(DateReading, EveryDayOfTheRange)
{
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Julian}) {
        const QCalendar numbering = NumberingOf(calendar);
        const QDate last(CommandLineYears.last, 12, 31, numbering);
        for (QDate day(CommandLineYears.first, 1, 1, numbering); day <= last;
             day = day.addDays(1)) {
            const int year = day.year(numbering);
            const int month = day.month(numbering);
            const int dayOfMonth = day.day(numbering);
            const QString iso = QStringLiteral("%1-%2-%3")
                                    .arg(year)
                                    .arg(month, 2, 10, QChar(u'0'))
                                    .arg(dayOfMonth, 2, 10, QChar(u'0'));
            const QString french = QStringLiteral("%1/%2/%3").arg(dayOfMonth).arg(month).arg(year);
            ASSERT_EQ(ReadDate(iso, calendar, CommandLineYears), TypedDateReading(day))
                << qPrintable(iso);
            ASSERT_EQ(ReadDate(french, calendar, CommandLineYears), TypedDateReading(day))
                << qPrintable(french);
        }
    }
}

} // namespace

TEST(DateReading, ThreeYearDigitsNameAJulianYearFrom532)
{
    const QCalendar julian(QCalendar::System::Julian);
    EXPECT_EQ(ReadDate(QStringLiteral("1/1/532"), Calendar::Julian, YearsOf(Calendar::Julian)),
              TypedDateReading(QDate(532, 1, 1, julian)));
    EXPECT_EQ(ReadDate(QStringLiteral("532-11-11"), Calendar::Julian, YearsOf(Calendar::Julian)),
              TypedDateReading(QDate(532, 11, 11, julian)));
    EXPECT_EQ(ReadDate(QStringLiteral("31/12/531"), Calendar::Julian, YearsOf(Calendar::Julian)),
              TypedDateReading(DateRefusal::OutsideRange));
    EXPECT_EQ(ReadDate(QStringLiteral("1/1/53"), Calendar::Julian, YearsOf(Calendar::Julian)),
              TypedDateReading(DateRefusal::NotADate));
}
