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
    else
        written = Written(
            write(selection, [](const QByteArray &piece) { return WriteStandardOutput(piece); }));
    // The refused texts after what is written, one line each, in their order.
    if (!selection.rejections.isEmpty())
        WriteStandardError(selection.rejections.join(u'\n') + u'\n');
    return selection.rejections.isEmpty() ? written : ExitStatus::Failure;
}

} // namespace

int RunCommandLine(const QStringList &arguments)
{
    const ReadArgumentsResult read = ReadArguments(arguments);
    if (const auto *error = std::get_if<UsageError>(&read))
        return ReportUsageError(*error);
    if (const auto *information = std::get_if<InformationRequest>(&read))
        return Written(WriteStandardOutput(
            *information == InformationRequest::Usage ? CliTexts::Usage() : CliTexts::Version()));
    return WriteYears(std::get<YearRequest>(read));
}
