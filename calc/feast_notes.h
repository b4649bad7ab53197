// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the documents say of a movable day beyond its row: its name in English, for the English
// manual page, and a remark in each language, written after the day's date. Read only by the
// writers of the manual pages' and the help pages' lists of days (man/day_lists_page.cpp),
// which take everything else (word, names, rule, eras, holidays) from the day's row. A day
// without a note here is listed all the same, under its French name.

#include "feast_table.h"
#include "table_checks.h"

#include <QStringView>

#include <array>
#include <cstddef>

struct FeastNote {
    Feast feast;
    // Its name in English, as a sentence of the English manual page begins it.
    QStringView english;
    // A remark on its date or its names, in French (the help pages, the French manual page)
    // and in English; empty for none.
    QStringView frenchRemark;
    QStringView englishRemark;
};

// In the order of FeastTable, one note a day at most.
inline constexpr auto FeastNoteTable = std::to_array<FeastNote>({
    {Feast::Septuagesime, u"Septuagesima Sunday", u"", u""},
    {Feast::Sexagesime, u"Sexagesima Sunday", u"", u""},
    {Feast::JeudiGras, u"the Thursday before Lent", u"le premier des jours gras",
     u"the first of the days before Lent"},
    {Feast::Quinquagesime, u"Quinquagesima Sunday", u"", u""},
    {Feast::DimancheGras, u"the Sunday before Lent", u"jour de la Quinquagésime jusqu'en 1969",
     u"Quinquagesima's day until 1969"},
    {Feast::LundiGras, u"the Monday before Lent", u"", u""},
    {Feast::MardiGras, u"Shrove Tuesday", u"", u""},
    {Feast::JourDesCendres, u"Ash Wednesday", u"", u""},
    {Feast::PremierDimancheDeCareme, u"the first Sunday of Lent", u"", u""},
    {Feast::QuatreTempsDeCareme, u"the Lent Ember days", u"", u""},
    {Feast::DeuxiemeDimancheDeCareme, u"the second Sunday of Lent", u"", u""},
    {Feast::TroisiemeDimancheDeCareme, u"the third Sunday of Lent", u"", u""},
    {Feast::MiCareme, u"Mid-Lent Thursday", u"jeudi de la troisième semaine",
     u"the Thursday of the third week"},
    {Feast::Laetare, u"Laetare Sunday", u"4e dimanche de Carême", u"the fourth Sunday of Lent"},
    {Feast::CinquiemeDimancheDeCareme, u"Passion Sunday, then the fifth Sunday of Lent", u"", u""},
    {Feast::DimancheDesRameaux, u"Palm Sunday", u"", u""},
    {Feast::JeudiSaint, u"Maundy Thursday", u"", u""},
    {Feast::VendrediSaint, u"Good Friday", u"", u""},
    {Feast::SamediSaint, u"Holy Saturday", u"", u""},
    {Feast::Paques, u"Easter", u"", u""},
    {Feast::LundiDePaques, u"Easter Monday", u"", u""},
    {Feast::Quasimodo, u"Low Sunday", u"", u""},
    {Feast::Rogations, u"the Rogation days",
     u"depuis 1970, comme les Quatre-Temps, laissées aux conférences des évêques",
     u"since 1970, as the Ember days, left to the conferences of bishops"},
    {Feast::Ascension, u"Ascension Day", u"", u""},
    {Feast::VigileDeLaPentecote, u"the Vigil of Pentecost", u"", u""},
    {Feast::Pentecote, u"Pentecost", u"", u""},
    {Feast::LundiDePentecote, u"Whit Monday", u"", u""},
    {Feast::QuatreTempsDePentecote, u"the Whitsun Ember days", u"", u""},
    {Feast::Trinite, u"Trinity Sunday", u"", u""},
    {Feast::FeteDieu, u"Corpus Christi", u"le dimanche en France, depuis l'indult de 1802",
     u"on the Sunday in France, since the indult of 1802"},
    {Feast::OctaveDeLaFeteDieu, u"the octave day of Corpus Christi",
     u"jusqu'au décret Cum nostra hac aetate de 1955",
     u"until the decree Cum nostra hac aetate of 1955"},
    {Feast::SacreCoeur, u"the Sacred Heart", u"", u""},
    {Feast::FeteDesMeres, u"Mother's Day in France", u"loi du 24 mai 1950",
     u"by the law of 24 May 1950"},
    {Feast::QuatreTempsDeSeptembre, u"the September Ember days",
     u"la semaine après la Sainte-Croix (14 septembre), puis après le troisième dimanche de "
     u"septembre",
     u"the week after the Holy Cross (14 September), then after the third Sunday of September"},
    {Feast::ChristRoi, u"Christ the King",
     u"le dernier dimanche d'octobre, puis le dimanche avant l'Avent",
     u"the last Sunday of October, then the Sunday before Advent"},
    {Feast::Avent, u"the first Sunday of Advent", u"", u""},
    {Feast::QuatreTempsDeDecembre, u"the December Ember days",
     u"après la Sainte-Luce (13 décembre)", u"after Saint Lucy (13 December)"},

    {Feast::PublicainEtPharisien, u"the Sunday of the Publican and the Pharisee",
     u"début du Triode", u"the first of the Triodion"},
    {Feast::FilsProdigue, u"the Sunday of the Prodigal Son", u"", u""},
    {Feast::SamediDesDefunts, u"the Saturday of the Dead", u"", u""},
    {Feast::JugementDernier, u"the Sunday of the Last Judgment", u"de l'Apocréo, du Carnaval",
     u"of Meatfare, Carnaval"},
    {Feast::Pardon, u"the Sunday of Forgiveness", u"de la Tyrophagie", u"Cheesefare, Tyrophagie"},
    {Feast::LundiPur, u"Clean Monday", u"début du Grand Carême", u"the first day of Great Lent"},
    {Feast::Orthodoxie, u"the Sunday of Orthodoxy", u"1er dimanche du Grand Carême",
     u"the first Sunday of Great Lent"},
    {Feast::GregoirePalamas, u"the Sunday of Saint Gregory Palamas", u"", u""},
    {Feast::VenerationDeLaCroix, u"the Sunday of the Veneration of the Cross", u"", u""},
    {Feast::JeanClimaque, u"the Sunday of Saint John Climacus", u"", u""},
    {Feast::JeudiDuGrandCanon, u"the Thursday of the Great Canon", u"de saint André de Crète",
     u"of Saint Andrew of Crete"},
    {Feast::SamediDeLAcathiste, u"the Saturday of the Akathist", u"", u""},
    {Feast::MarieLEgyptienne, u"the Sunday of Saint Mary of Egypt", u"", u""},
    {Feast::SamediDeLazare, u"Lazarus Saturday", u"", u""},
    {Feast::RameauxOrthodoxes, u"Palm Sunday", u"", u""},
    {Feast::GrandJeudi, u"Great Thursday", u"", u""},
    {Feast::GrandVendredi, u"Great Friday", u"", u""},
    {Feast::GrandSamedi, u"Great Saturday", u"", u""},
    {Feast::PaquesOrthodoxes, u"Easter", u"", u""},
    {Feast::LundiDuRenouveau, u"Bright Monday", u"", u""},
    {Feast::Thomas, u"the Sunday of Thomas", u"2e dimanche de Pâques",
     u"the second Sunday of Easter"},
    {Feast::Myrophores, u"the Sunday of the Myrrh-bearers", u"", u""},
    {Feast::Paralytique, u"the Sunday of the Paralytic", u"", u""},
    {Feast::MiPentecote, u"Mid-Pentecost Wednesday", u"", u""},
    {Feast::Samaritaine, u"the Sunday of the Samaritan Woman", u"", u""},
    {Feast::AveugleNe, u"the Sunday of the Blind Man", u"", u""},
    {Feast::AscensionOrthodoxe, u"Ascension Day", u"", u""},
    {Feast::PeresDuPremierConcile, u"the Sunday of the Fathers of the First Ecumenical Council",
     u"", u""},
    {Feast::SamediDesDefuntsDeLaPentecote, u"the Saturday of the Dead before Pentecost", u"", u""},
    {Feast::PentecoteOrthodoxe, u"Pentecost", u"", u""},
    {Feast::LundiDuSaintEsprit, u"the Monday of the Holy Spirit", u"", u""},
    {Feast::TousLesSaints, u"the Sunday of All Saints", u"fin du Pentecostaire",
     u"the last of the Pentecostarion"},
});

namespace FeastNoteCheck
{
// The first note out of the table's order or given twice.
constexpr int FirstNoteOutOfOrder()
{
    for (std::size_t i = 1; i < FeastNoteTable.size(); ++i) {
        if (FeastNoteTable[i - 1].feast >= FeastNoteTable[i].feast)
            return int(i);
    }
    return NoBadRow;
}
} // namespace FeastNoteCheck

static_assert(FeastNoteCheck::FirstNoteOutOfOrder() == NoBadRow,
              "FeastNoteTable: this row's day comes before the row's above it in FeastTable, or "
              "is the same day");

// The note of `feast`; none when it has none.
constexpr const FeastNote *NoteOf(Feast feast)
{
    for (const FeastNote &note : FeastNoteTable) {
        if (note.feast == feast)
            return &note;
    }
    return nullptr;
}
