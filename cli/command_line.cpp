// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "command_line.h"

#include "arguments.h"
#include "cli_texts.h"
#include "csv_form.h"
#include "ics_form.h"
#include "output.h"
#include "regional_settings.h"
#include "selection.h"
#include "table_form.h"
#include "texts_form.h"

#include <QDateTime>
#include <QLocale>

namespace
{

// The iCalendar file keeps the CRLF line ends of its format, so every form is bytes here.
QByteArray WrittenForm(OutputForm form, const Selection &selection)
{
    switch (form) {
    case OutputForm::Texts:
        return TextsForm(selection).toUtf8();
    case OutputForm::Table:
        return TableForm(selection).toUtf8();
    case OutputForm::Csv:
        return CsvForm(selection).toUtf8();
    case OutputForm::Ics:
        return IcsForm(selection);
    }
    return {};
}

int ReportUsageError(const UsageError &error)
{
    ReportError(error.problem, UsagePointer::Usage);
    return ExitStatus::UsageError;
}

template <typename Text> int WriteOrReport(const Text &text)
{
    if (WriteStandardOutput(text))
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

    int written = ExitStatus::Failure;
    if (request.form == OutputForm::Ics && !IcsCanStamp(selection.now))
        ReportError(CliTexts::ClockOutsideIcs);
    else
        written = WriteOrReport(WrittenForm(request.form, selection));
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
        return WriteOrReport(*information == InformationRequest::Usage ? CliTexts::Usage()
                                                                       : CliTexts::Version());
    return WriteYears(std::get<YearRequest>(read));
}
