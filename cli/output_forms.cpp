// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "output_forms.h"

#include "comput_forms.h"
#include "csv_form.h"
#include "day_forms.h"
#include "gedcom_form.h"
#include "ics_form.h"
#include "reading_forms.h"
#include "republican_forms.h"
#include "table_checks.h"
#include "table_form.h"
#include "texts_form.h"

const FormFacts &FactsOf(OutputForm form)
{
    return FormTable[static_cast<std::size_t>(form)];
}

// The forms each subject accepts, with their writers. The comput of a year is no event of a
// calendar, and a date's place no row of dates: neither has an iCalendar file, nor the places a
// table. GEDCOM writes a day in a genealogy program's field: only the dates and the days read.
constexpr std::array<SubjectFacts, SubjectCount> SubjectTable{{
    {Subject::Feasts,
     {},
     ArgumentKind::Years,
     true,
     {{{OutputForm::Texts, WriteTextsForm},
       {OutputForm::Table, WriteTableForm},
       {OutputForm::Csv, WriteCsvForm},
       {OutputForm::Ics, WriteIcsForm}}}},
    {Subject::Comput,
     u"comput",
     ArgumentKind::Years,
     false,
     {{{OutputForm::Texts, WriteComputTexts},
       {OutputForm::Table, WriteComputTable},
       {OutputForm::Csv, WriteComputCsv}}}},
    {Subject::Days,
     u"jour",
     ArgumentKind::Dates,
     false,
     {{{OutputForm::Texts, WriteDayTexts},
       {OutputForm::Csv, WriteDayCsv},
       {OutputForm::Gedcom, WriteDayGedcom}}}},
    // A Gregorian year holds the first days of parts of two Republican years: no table row.
    {Subject::Republican,
     u"republicain",
     ArgumentKind::Years,
     false,
     {{{OutputForm::Texts, WriteRepublicanTexts},
       {OutputForm::Csv, WriteRepublicanCsv},
       {OutputForm::Ics, WriteRepublicanIcs}}}},
    {Subject::Reading,
     u"lire",
     ArgumentKind::WrittenDates,
     false,
     {{{OutputForm::Texts, WriteReadingTexts},
       {OutputForm::Csv, WriteReadingCsv},
       {OutputForm::Ics, WriteReadingIcs},
       {OutputForm::Gedcom, WriteReadingGedcom}}}},
}};

constexpr WriterSlot EmptySlot;

// The subject's slot holding its writer in the form; an empty slot when it accepts none.
constexpr const WriterSlot &SlotOf(const SubjectFacts &subject, OutputForm form)
{
    for (const WriterSlot &slot : subject.writers) {
        if (slot.written && slot.form == form)
            return slot;
    }
    return EmptySlot;
}

// What the compiler checks of both tables; each check is the place of the first row that breaks
// its rule, NoBadRow when none does, so that a failure names the row (table_checks.h).
namespace FormOrder
{

constexpr int RowNotInItsPlace()
{
    for (std::size_t i = 0; i < FormTable.size(); ++i) {
        if (FormTable[i].form != static_cast<OutputForm>(i))
            return int(i);
    }
    return NoBadRow;
}

constexpr int SubjectNotInItsPlace()
{
    for (std::size_t i = 0; i < SubjectTable.size(); ++i) {
        if (SubjectTable[i].subject != static_cast<Subject>(i))
            return int(i);
    }
    return NoBadRow;
}

// Only the first row of each table, written without an option, has none.
constexpr int FormWithoutOption()
{
    for (std::size_t i = 1; i < FormTable.size(); ++i) {
        if (FormTable[i].option.isEmpty())
            return int(i);
    }
    return FormTable[0].option.isEmpty() ? NoBadRow : 0;
}

// A form chosen by an option has its lines in the usage, the form without an option none.
constexpr int FormWithoutUsage()
{
    for (std::size_t i = 0; i < FormTable.size(); ++i) {
        if (FormTable[i].option.isEmpty() != FormTable[i].usage.isEmpty())
            return int(i);
    }
    return NoBadRow;
}

constexpr int SubjectWithoutOption()
{
    for (std::size_t i = 1; i < SubjectTable.size(); ++i) {
        if (SubjectTable[i].option.isEmpty())
            return int(i);
    }
    return SubjectTable[0].option.isEmpty() ? NoBadRow : 0;
}

// The form no subject writes: its option could never be used. A form some subjects lack is
// refused with the others (the reader of the arguments names the subjects that write it), so
// that no run reaches a missing writer.
constexpr int FormNoSubjectWrites()
{
    for (std::size_t i = 0; i < FormTable.size(); ++i) {
        bool written = false;
        for (const SubjectFacts &subject : SubjectTable)
            written = written || SlotOf(subject, static_cast<OutputForm>(i)).written;
        if (!written)
            return int(i);
    }
    return NoBadRow;
}

// The subject without a writer in the default form: it is written with its option alone.
constexpr int SubjectWithoutTheDefaultForm()
{
    for (std::size_t i = 0; i < SubjectTable.size(); ++i) {
        if (!SlotOf(SubjectTable[i], OutputForm::Texts).written)
            return int(i);
    }
    return NoBadRow;
}

// The subject whose forms are not listed in the order of FormTable, each once, before its empty
// slots: a form listed twice would leave one of its writers unused.
constexpr int SubjectWithFormsOutOfOrder()
{
    for (std::size_t i = 0; i < SubjectTable.size(); ++i) {
        const auto &listed = SubjectTable[i].writers;
        for (std::size_t j = 1; j < listed.size(); ++j) {
            const bool afterAnEmptySlot = listed[j].written && !listed[j - 1].written;
            const bool outOfOrder =
                listed[j].written && listed[j - 1].written && listed[j].form <= listed[j - 1].form;
            if (afterAnEmptySlot || outOfOrder)
                return int(i);
        }
    }
    return NoBadRow;
}

// The subject that lists a form FormTable does not hold.
constexpr int SubjectWithAnUnknownForm()
{
    for (std::size_t i = 0; i < SubjectTable.size(); ++i) {
        for (const WriterSlot &slot : SubjectTable[i].writers) {
            if (slot.written && static_cast<std::size_t>(slot.form) >= FormTable.size())
                return int(i);
        }
    }
    return NoBadRow;
}

static_assert(RowNotInItsPlace() == NoBadRow, "FormTable: a row out of OutputForm's order");
static_assert(SubjectNotInItsPlace() == NoBadRow, "SubjectTable: a row out of Subject's order");
static_assert(FormWithoutOption() == NoBadRow,
              "FormTable: only the first form is chosen without an option");
static_assert(FormWithoutUsage() == NoBadRow,
              "FormTable: every form chosen by an option has its lines in the usage, only those");
static_assert(SubjectWithoutOption() == NoBadRow,
              "SubjectTable: only the first subject is asked for without an option");
static_assert(FormNoSubjectWrites() == NoBadRow,
              "SubjectTable: every form must have a subject that writes it");
static_assert(SubjectWithoutTheDefaultForm() == NoBadRow,
              "SubjectTable: every subject must have a writer in the first form");
static_assert(SubjectWithFormsOutOfOrder() == NoBadRow,
              "SubjectTable: a row lists its forms out of FormTable's order or twice");
static_assert(SubjectWithAnUnknownForm() == NoBadRow,
              "SubjectTable: a row lists a form FormTable does not hold");

} // namespace FormOrder

const SubjectFacts &FactsOf(Subject subject)
{
    return SubjectTable[static_cast<std::size_t>(subject)];
}

FormWriter WriterOf(Subject subject, OutputForm form)
{
    return SlotOf(FactsOf(subject), form).writer;
}

bool PiecedOutput::add(QStringView text)
{
    if (refused_)
        return false;
    pending_ += text;
    if (pending_.size() < PieceSize)
        return true;
    refused_ = !sink_(pending_.toUtf8());
    pending_.clear();
    return !refused_;
}

bool PiecedOutput::finish()
{
    if (refused_)
        return false;
    if (pending_.isEmpty())
        return true;
    refused_ = !sink_(pending_.toUtf8());
    pending_.clear();
    return !refused_;
}
