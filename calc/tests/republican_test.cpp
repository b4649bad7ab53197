// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "republican.h"
#include "republican_oracle.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace
{

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// Every day of a year of thirty-day months is named as the decree names it.
TEST(Republican, DayNamesAreTheDecrees)
{
    int differences = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 30; ++day) {
            const QStringView expected(RepublicanOracle::DecreeDayNames[static_cast<std::size_t>(
                month - 1)][static_cast<std::size_t>(day - 1)]);
            const QStringView got = DecreeDayName({2, month, day});
            EXPECT_EQ(got, expected) << month << ' ' << day;
            differences += got == expected ? 0 : 1;
        }
    }
    for (int day = 1; day <= 6; ++day) {
        const QStringView expected(
            RepublicanOracle::DecreeComplementaryNames[static_cast<std::size_t>(day - 1)]);
        EXPECT_EQ(DecreeDayName({3, ComplementaryMonth, day}), expected) << day;
    }
    EXPECT_EQ(differences, 0);
}

// Dates as the concordances of the time print them, and their lines' words.
struct DateCase {
    QDate real;
    const char16_t *date;
    const char16_t *decadePlace;
    const char16_t *dayName;
};

const DateCase DateCases[] = {
    {QDate(1792, 9, 22), u"1er vendémiaire an I", u"primidi de la 1re décade", u"jour du raisin"},
    {QDate(1795, 1, 31), u"12 pluviôse an III", u"duodi de la 2e décade", u"jour du brocoli"},
    // The coup of 18 brumaire an VIII.
    {QDate(1799, 11, 9), u"18 brumaire an VIII", u"octidi de la 2e décade",
     u"jour de la dentelaire"},
    {QDate(1794, 7, 27), u"9 thermidor an II", u"nonidi de la 1re décade", u"jour de la mûre"},
    {QDate(1794, 9, 18), u"2e jour complémentaire an II", u"jour du Génie", u"jour du Génie"},
    // The day of the Révolution of the sextile an III.
    {QDate(1795, 9, 22), u"6e jour complémentaire an III", u"jour de la Révolution",
     u"jour de la Révolution"},
    {QDate(1805, 12, 31), u"10 nivôse an XIV", u"décadi de la 1re décade", u"jour du fléau"},
    {QDate(1871, 5, 6), u"16 floréal an 79", u"sextidi de la 2e décade", u"jour de la consoude"},
    {QDate(1871, 5, 24), u"4 prairial an 79", u"quartidi de la 1re décade", u"jour de l'angélique"},
};

TEST(Republican, DatesAsConcordancesPrintThem)
{
    for (const DateCase &c : DateCases) {
        const std::optional<RepublicanDate> date = RepublicanDateOf(c.real);
        ASSERT_TRUE(date) << Utf8(c.real.toString(Qt::ISODate));
        EXPECT_EQ(RepublicanDateText(*date), QString::fromUtf16(c.date));
        EXPECT_EQ(DecadePlaceText(*date), QString::fromUtf16(c.decadePlace));
        EXPECT_EQ(DayNameText(*date), QString::fromUtf16(c.dayName));
        EXPECT_EQ(RealDayOf(*date), c.real);
    }
}

// The days just outside each time the calendar was used have no Republican date.
TEST(Republican, NoDateOutsideItsUse)
{
    for (const QDate day : {QDate(1792, 9, 21), QDate(1806, 1, 1), QDate(1871, 5, 5),
                            QDate(1871, 5, 25), QDate(1850, 1, 1), QDate(), QDate(2026, 9, 22)})
        EXPECT_FALSE(RepublicanDateOf(day)) << Utf8(day.toString(Qt::ISODate));
    const QList<RepublicanUse> uses = RepublicanUses();
    ASSERT_EQ(uses.size(), 2);
    EXPECT_EQ(uses[0].first, QDate(1792, 9, 22));
    EXPECT_EQ(uses[0].last, QDate(1805, 12, 31));
    EXPECT_EQ(uses[1].first, QDate(1871, 5, 6));
    EXPECT_EQ(uses[1].last, QDate(1871, 5, 24));
}

TEST(Republican, YearsAsTheyWereWritten)
{
    EXPECT_EQ(RepublicanYearText(1), u"I");
    EXPECT_EQ(RepublicanYearText(4), u"IV");
    EXPECT_EQ(RepublicanYearText(9), u"IX");
    EXPECT_EQ(RepublicanYearText(14), u"XIV");
    EXPECT_EQ(RepublicanYearText(79), u"79");
    for (int year = 1; year <= 14; ++year)
        EXPECT_EQ(IsSextile(year), year == 3 || year == 7 || year == 11) << year;
}

// Typed dates and the real days they name.
struct ReadingCase {
    const char16_t *typed;
    QDate real;
};

const ReadingCase ReadingCases[] = {
    {u"12 pluviôse an III", QDate(1795, 1, 31)},
    {u"12 pluviose an 3", QDate(1795, 1, 31)},
    {u"le 12 Pluviôse de l'an III", QDate(1795, 1, 31)},
    {u"  12  PLUVIOSE  AN  iii  ", QDate(1795, 1, 31)},
    {u"duodi 12 pluviôse an III", QDate(1795, 1, 31)},
    {u"12 pluviôse an III de la République française", QDate(1795, 1, 31)},
    {u"18 brumaire an VIII", QDate(1799, 11, 9)},
    {u"1er vendémiaire an I", QDate(1792, 9, 22)},
    {u"le premier vendémiaire de l’an II", QDate(1793, 9, 22)},
    {u"le 2e jour complémentaire de l'an II", QDate(1794, 9, 18)},
    {u"deuxième jour complémentaire an II", QDate(1794, 9, 18)},
    {u"2ème jour complémentaire de l'an 2", QDate(1794, 9, 18)},
    {u"jour de la Vertu an II", QDate(1794, 9, 17)},
    {u"la fête de l'Opinion de l'an II", QDate(1794, 9, 20)},
    {u"jour de la Révolution an III", QDate(1795, 9, 22)},
    {u"6e sansculottide an VII", QDate(1799, 9, 22)},
    {u"jour complémentaire 5 an XIII", QDate(1805, 9, 22)},
    {u"10 nivôse an XIV", QDate(1805, 12, 31)},
    {u"16 floréal an 79", QDate(1871, 5, 6)},
    {u"4 prairial an LXXIX", QDate(1871, 5, 24)},
};

TEST(Republican, ReadsTypedDates)
{
    for (const ReadingCase &c : ReadingCases) {
        const RepublicanReading reading = ReadRepublicanDate(QString::fromUtf16(c.typed));
        const QDate *real = std::get_if<QDate>(&reading);
        ASSERT_NE(real, nullptr) << Utf8(QString::fromUtf16(c.typed));
        EXPECT_EQ(*real, c.real) << Utf8(QString::fromUtf16(c.typed));
    }
}

// Typed Republican dates that name no day, and the words their reason must hold.
struct RefusalCase {
    const char16_t *typed;
    const char16_t *reasonHolds;
};

const RefusalCase RefusalCases[] = {
    {u"11 nivôse an XIV", u"l'an XIV s'est terminé le 10 nivôse"},
    {u"1er vendémiaire an XV", u"n'était pas en usage en l'an XV"},
    {u"12 pluviôse an 40", u"n'était pas en usage en l'an XL"},
    {u"15 floréal an 79", u"du 16 floréal au 4 prairial an 79"},
    {u"5 prairial an 79", u"du 16 floréal au 4 prairial an 79"},
    {u"6e jour complémentaire an II", u"l'an II n'était pas sextile"},
    {u"jour de la Révolution an IV", u"l'an IV n'était pas sextile"},
    {u"7e jour complémentaire an III", u"que cinq jours complémentaires, six"},
    {u"31 pluviôse an III", u"n'a que trente jours"},
    {u"0 pluviôse an III", u"pas de jour 0"},
    {u"12 pluviôse an 0", u"pas d'an 0"},
    {u"12 pluviôse an IIII", u"« IIII » n'est pas un nombre romain"},
    {u"12 pluviôse", u"l'année manque"},
    {u"deuxième jour complémentaire", u"l'année manque"},
    {u"primidi 12 pluviôse an III", u"le 12 pluviôse an III est un duodi, non un primidi"},
    {u"primidi 2e jour complémentaire an II", u"aucune décade"},
    {u"12 pluviôse an III et demi", u"une date républicaine s'écrit"},
    {u"pluviôse", u"une date républicaine s'écrit"},
    {u"99999999999 pluviôse an III", u"n'a que trente jours"},
};

TEST(Republican, RefusesWithTheReason)
{
    for (const RefusalCase &c : RefusalCases) {
        const RepublicanReading reading = ReadRepublicanDate(QString::fromUtf16(c.typed));
        const RepublicanRefusal *refusal = std::get_if<RepublicanRefusal>(&reading);
        ASSERT_NE(refusal, nullptr) << Utf8(QString::fromUtf16(c.typed));
        EXPECT_TRUE(refusal->reason.contains(QString::fromUtf16(c.reasonHolds)))
            << Utf8(QString::fromUtf16(c.typed)) << ": " << Utf8(refusal->reason);
    }
}

// Texts that are no Republican date are left to the other readings.
TEST(Republican, LeavesOtherTextsAlone)
{
    for (const char16_t *typed : {u"", u"1795-01-31", u"31/01/1795", u"le 3 mars de l'an 1700",
                                  u"dimanche", u"\uFFFD\u0000", u"<b>an</b>"})
        EXPECT_TRUE(
            std::holds_alternative<NotRepublican>(ReadRepublicanDate(QString::fromUtf16(typed))))
            << Utf8(QString::fromUtf16(typed));
}

} // namespace
