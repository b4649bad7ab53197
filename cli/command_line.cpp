// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "command_line.h"

#include "arguments.h"
#include "cli_texts.h"
#include "output_forms.h"
#include "program_output.h"
#include "regional_settings.h"
#include "selection.h"

#include <QDateTime>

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

int WriteYears(const YearRequest &request)
{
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
