// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The output forms of the command line, each one row of FormTable: the option that chooses it
// and the writer that writes it. Every writer hands its output to a sink piece by piece, so
// that the memory it takes does not grow with the number of years.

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
    FormWriter write;
    // Whether the form is stamped with the moment it is written, which it can carry only at
    // some moments (IcsCanStamp).
    bool (*canStamp)(const QDateTime &now);
};

// Whether a form without a stamp can be written: always.
constexpr bool AnyMoment(const QDateTime &)
{
    return true;
}

// Every form; the first is written when no option chooses one.
extern const std::array<FormFacts, 4> FormTable;

const FormFacts &FactsOf(OutputForm form);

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
