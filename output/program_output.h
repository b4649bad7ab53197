// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// The program's standard streams and its error lines, for the command line and for the start of
// the window alike. The text goes out as UTF-8 with "\n" line ends, whatever the process locale,
// and each write is handed to the system at once.

#include <QByteArray>
#include <QString>

// The program's exit statuses.
namespace ExitStatus
{
inline constexpr int Success = 0;
// A year was refused, the output could not be written, or the window could not start.
inline constexpr int Failure = 1;
inline constexpr int UsageError = 2;
// The command line is right, but none of the days it asks for falls in its years, and the form
// cannot be empty (an iCalendar file without any event): nothing is written.
inline constexpr int NothingToWrite = 3;
} // namespace ExitStatus

// False when standard output refused the text (a full disk, a closed pipe, ...).
bool WriteStandardOutput(const QString &text);
// The same for bytes written as they are: a file with line ends of its own format.
bool WriteStandardOutput(const QByteArray &bytes);
void WriteStandardError(const QString &text);

// Takes back what the program wrote on standard output, so that a run that fails half-way
// leaves nothing half-written: true when nothing was written, or when standard output is a file
// that could be cut back to where the program's writing began; false when it is a pipe or a
// terminal, which cannot take back what they were given.
bool TakeBackStandardOutput();

// What an error line says after its problem: nothing, or where the usage is.
enum class UsagePointer {
    None,
    // A wrong command line: " ; voir « dorvix --help »."
    Usage,
    // The window could not start, and the command line needs no display: " ; pour la ligne de
    // commande, voir « dorvix --help »."
    CommandLine,
};

// Every error line of the program, without its line end: "dorvix : " + the problem + the
// pointer.
QString ErrorLine(const QString &problem, UsagePointer pointer = UsagePointer::None);

// Writes the error line and its line end on standard error.
void ReportError(const QString &problem, UsagePointer pointer = UsagePointer::None);
