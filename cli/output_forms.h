// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the command line writes, each one row of SubjectTable (the movable days, the comput, the
// places of dates): the option that asks for it, what its arguments are, and its writer in each
// output form; and the output forms, each one row of FormTable (texts, table, CSV, iCalendar,
// GEDCOM): the option that chooses it. A subject without a writer in a form is not written in it
// (--comput --ics is a wrong command line). Every writer hands its output to a sink piece by
// piece, so that the memory it takes does not grow with the number of years.

#include "arguments.h"
#include "selection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <functional>

// Takes the next piece of the output; false when it could not be written.
using OutputSink = std::function<bool(const QByteArray &piece)>;

// Writes the selection in one form to the sink; false as soon as the sink refuses a piece.
using FormWriter = bool (*)(const Selection &selection, const OutputSink &sink);

struct FormFacts {
    OutputForm form;
    // The option that chooses it, without its dashes; none for the form written without one.
    QStringView option;
    // What it writes, for the usage: its lines as the usage wraps them after the option's column,
    // each ended by a line feed; none for the form written without an option.
    QStringView usage;
    // Whether the form is stamped with the moment it is written, which it can carry only at
    // some moments (IcsCanStamp).
    bool (*canStamp)(const QDateTime &now);
    // Whether the selection gives the form anything to write: a form that can be empty (an
    // iCalendar file without any event is not a valid one) says so instead.
    bool (*hasContent)(const Selection &selection);
};

// Whether a form without a stamp can be written: always.
constexpr bool AnyMoment(const QDateTime &)
{
    return true;
}

// Whether a form that is never empty has something to write: always.
constexpr bool AlwaysContent(const Selection &)
{
    return true;
}

// The iCalendar form's hooks (ics_form.cpp), declared here for the table of forms that holds
// them. Whether a file can be written at `now`: every file is stamped with the moment it is
// written (its DTSTAMP, in UTC), which the format and libical can only give from 1970 to 9999.
bool IcsCanStamp(const QDateTime &now);
// Whether any of the selection's feasts is kept in any of its years: without, there is no file to
// write.
bool IcsHasEvents(const Selection &selection);

// Every form, in the order of OutputForm; the first is written when no option chooses one. Its
// size is the number of forms: a form is added by its enumerator and its row only.
inline constexpr auto FormTable = std::to_array<FormFacts>({
    {OutputForm::Texts, {}, {}, AnyMoment, AlwaysContent},
    {OutputForm::Table, u"tableau", u"un tableau : l'année et les dates courtes des fêtes\n",
     AnyMoment, AlwaysContent},
    {OutputForm::Csv, u"csv",
     u"des valeurs séparées par des virgules (CSV) : les champs et\n"
     u"les guillemets de la RFC 4180, mais des fins de ligne LF,\n"
     u"comme les outils Unix les attendent ; une ligne par année\n"
     u"et calendrier, dates AAAA-MM-JJ (voir man dorvix)\n",
     AnyMoment, AlwaysContent},
    {OutputForm::Ics, u"ics", u"un fichier iCalendar (RFC 5545) des fêtes, pour un agenda\n",
     IcsCanStamp, IcsHasEvents},
    {OutputForm::Gedcom, u"gedcom",
     u"avec --jour ou --lire, une valeur de date GEDCOM 5.5.1 par\n"
     u"jour et par ligne, pour un logiciel de généalogie\n"
     u"(« 25 APR 1702 », « @#DJULIAN@ 15 FEB 1702 »,\n"
     u"« @#DFRENCH R@ 12 PLUV 3 ») ; l'année comptée du 1er janvier\n",
     AnyMoment, AlwaysContent},
});
inline constexpr std::size_t FormCount = FormTable.size();

const FormFacts &FactsOf(OutputForm form);

// What a subject's arguments are.
enum class ArgumentKind {
    // Years, or a range of them (--de, --a); none means this year.
    Years,
    // Dates (AAAA-MM-JJ, JJ/MM/AAAA); none means today.
    Dates,
    // Dates as documents write them ("le mardi après la Quasimodo 1702"), "-" for the lines of
    // standard input; none is an error.
    WrittenDates,
};

// A subject's writer in one form: a row lists the forms it accepts, each with its writer, and
// the slots it leaves out are empty. A slot cannot be given a null writer (that constructor is
// deleted), so that no run reaches one. Whether a slot holds a writer is told by the
// constructor chosen, not by comparing the pointer: a function's address is no constant that a
// compiler instrumenting the code (sanitizers) will compare at compile time.
struct WriterSlot {
    constexpr WriterSlot() = default;
    constexpr WriterSlot(OutputForm chosenForm, FormWriter chosen)
        : form(chosenForm), writer(chosen), written(true)
    {
    }
    WriterSlot(OutputForm, std::nullptr_t) = delete;
    OutputForm form = OutputForm::Texts;
    FormWriter writer = nullptr;
    bool written = false;
};

struct SubjectFacts {
    Subject subject;
    // The option that asks for it, without its dashes; none for the subject written without one.
    QStringView option;
    ArgumentKind arguments;
    // Whether it writes the days --toutes, --cycle and --fete choose.
    bool writesChosenDays;
    // The forms it accepts, each with its writer, in the order of FormTable; the slots left out
    // are empty.
    std::array<WriterSlot, FormCount> writers;
};

// Every subject, in the order of Subject; the first is written when no option asks for
// another. Every form has a subject that writes it, every subject the first form.
extern const std::array<SubjectFacts, SubjectCount> SubjectTable;

const SubjectFacts &FactsOf(Subject subject);

// The subject's writer in the form; none where the subject is not written in it (the reader of
// the arguments refuses that pair, so that no run ever has to write without a writer).
FormWriter WriterOf(Subject subject, OutputForm form);

// Gathers text into pieces of about 64 KB for a sink, as UTF-8.
class PiecedOutput
{
public:
    explicit PiecedOutput(const OutputSink &sink) : sink_(sink) {}

    // False once the sink has refused a piece: nothing more is written.
    bool add(QStringView text);
    // Hands over what is left; false when the sink refused it or an earlier piece.
    bool finish();

private:
    static constexpr qsizetype PieceSize = qsizetype(64) * 1024;
    const OutputSink &sink_;
    QString pending_;
    bool refused_ = false;
};
