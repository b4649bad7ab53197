// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "command_line.h"

#include "arguments.h"
#include "cli_texts.h"
#include "date_reader.h"
#include "output_forms.h"
#include "program_output.h"
#include "regional_settings.h"
#include "selection.h"

#include <QDateTime>
#include <QFile>

#include <new>

namespace
{

int ReportUsageError(const UsageError &error)
{
    ReportError(error.problem, UsagePointer::Usage);
    return ExitStatus::UsageError;
}

int Written(bool written)
{
    if (written)
        return ExitStatus::Success;
    // What went out before the failure is taken back where it can be.
    TakeBackStandardOutput();
    ReportError(CliTexts::WriteFailed);
    return ExitStatus::Failure;
}

// The lines of standard input, without their line ends and the blank ones; a line longer than
// the reader reads is cut, and refused as too long, without the rest of it taking memory. Broken
// UTF-8 reads as U+FFFD.
QStringList StandardInputLines()
{
    constexpr qint64 LongestLineKept = 4 * LongestWrittenDate + 8;
    QStringList lines;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return lines;
    while (true) {
        QByteArray line = input.readLine(LongestLineKept);
        if (line.isEmpty())
            break;
        if (!line.endsWith('\n')) {
            // Skips the rest of a line cut short.
            char c = 0;
            while (input.getChar(&c) && c != '\n') {
            }
        }
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromUtf8(line);
        if (!text.trimmed().isEmpty())
            lines.append(text);
    }
    return lines;
}

// The written dates: each text, the lines of standard input for "-".
QStringList WrittenDates(const QStringList &texts)
{
    QStringList dates;
    for (const QString &text : texts) {
        if (text == u"-")
            dates += StandardInputLines();
        else
            dates.append(text);
    }
    return dates;
}

int WriteYears(YearRequest request)
{
    if (FactsOf(request.subject).arguments == ArgumentKind::WrittenDates) {
        if (request.texts.isEmpty())
            return ReportUsageError({CliTexts::NoWrittenDate});
        request.texts = WrittenDates(request.texts);
    }
    // One moment for every year, as one click would take it.
    const auto selected =
        SelectYears(request, QDateTime::currentDateTime(), RegionalSettingsFromEnvironment());
    if (const auto *error = std::get_if<UsageError>(&selected))
        return ReportUsageError(*error);
    const auto &selection = std::get<Selection>(selected);

    // Written piece by piece, each handed to the system at once.
    const FormFacts &form = FactsOf(request.form);
    const FormWriter write = WriterOf(request.subject, request.form);
    int written = ExitStatus::Failure;
    if (!form.canStamp(selection.now))
        ReportError(CliTexts::ClockOutsideIcs);
    else if (!selection.years.isEmpty() && !form.hasContent(selection)) {
        ReportError(CliTexts::NoEventToWrite);
        written = ExitStatus::NothingToWrite;
    } else
        written = Written(
            write(selection, [](const QByteArray &piece) { return WriteStandardOutput(piece); }));
    // The refused texts after what is written, one line each, in their order.
    if (!selection.rejections.isEmpty())
        WriteStandardError(selection.rejections.join(u'\n') + u'\n');
    return selection.rejections.isEmpty() ? written : ExitStatus::Failure;
}

int RunCommand(const QStringList &arguments)
{
    const ReadArgumentsResult read = ReadArguments(arguments);
    if (const auto *error = std::get_if<UsageError>(&read))
        return ReportUsageError(*error);
    if (const auto *information = std::get_if<InformationRequest>(&read))
        return Written(WriteStandardOutput(
            *information == InformationRequest::Usage ? CliTexts::Usage() : CliTexts::Version()));
    return WriteYears(std::get<YearRequest>(read));
}

} // namespace

int RunCommandLine(const QStringList &arguments)
{
    // Every allocation of a run is made below: when one fails, the stack is unwound, which
    // gives the memory back, and what was written is taken back.
    try {
        return RunCommand(arguments);
    } catch (const std::bad_alloc &) {
        ReportError(TakeBackStandardOutput() ? CliTexts::OutOfMemory
                                             : CliTexts::OutOfMemoryPartlyWritten);
        return ExitStatus::Failure;
    }
}
