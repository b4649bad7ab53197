// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "command_line.h"

#include "arguments.h"
#include "cli_texts.h"
#include "date_reader.h"
#include "output_forms.h"
#include "program_output.h"
#include "reading_forms.h"
#include "regional_settings.h"
#include "selection.h"

#include <QDateTime>
#include <QFile>

#include <memory>
#include <new>
#include <optional>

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

// The next line of standard input, without its line end, past the blank ones; a line longer
// than the reader reads is cut, and refused as too long, without the rest of it taking memory.
// Broken UTF-8 reads as U+FFFD. None at the end of the input.
std::optional<QString> NextInputLine(QFile &input)
{
    constexpr qint64 LongestLineKept = 4 * LongestWrittenDate + 8;
    while (true) {
        QByteArray line = input.readLine(LongestLineKept);
        if (line.isEmpty())
            return std::nullopt;
        if (!line.endsWith('\n')) {
            // Skips the rest of a line cut short.
            char c = 0;
            while (input.getChar(&c) && c != '\n') {
            }
        }
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        QString text = QString::fromUtf8(line);
        if (!text.trimmed().isEmpty())
            return text;
    }
}

// The written dates one at a time, in their order: each text, the lines of standard input for
// "-", a line read only once the texts before it are answered, so that the memory a run takes
// stays the same however many lines come.
class WrittenDateSource
{
public:
    explicit WrittenDateSource(const QStringList &texts) : texts_(texts) {}

    std::optional<QString> next()
    {
        while (true) {
            if (reading_) {
                if (std::optional<QString> line = NextInputLine(input_))
                    return line;
                reading_ = false;
            }
            if (at_ == texts_.size())
                return std::nullopt;
            const QString &text = texts_[at_++];
            if (text != u"-")
                return text;
            // A second "-" finds the input at its end.
            reading_ = input_.isOpen() || input_.open(stdin, QIODevice::ReadOnly);
        }
    }

private:
    const QStringList &texts_;
    qsizetype at_ = 0;
    QFile input_;
    bool reading_ = false;
};

// Reads the written dates one after the other and writes the days of each before reading the
// next; the refused texts after what is written, one line each, in their order.
int WriteWrittenDates(const YearRequest &request)
{
    if (request.texts.isEmpty())
        return ReportUsageError({CliTexts::NoWrittenDate});
    // One moment for every text, as one click would take it.
    const QDateTime now = QDateTime::currentDateTime();
    const RegionalSettings regional = RegionalSettingsFromEnvironment();
    YearRequest settings = request;
    settings.texts.clear();
    const auto selected = SelectYears(settings, now, regional);
    if (const auto *error = std::get_if<UsageError>(&selected))
        return ReportUsageError(*error);
    const auto &run = std::get<Selection>(selected);

    const bool stamped = FactsOf(request.form).canStamp(run.now);
    if (!stamped)
        ReportError(CliTexts::ClockOutsideIcs);
    const OutputSink sink = [](const QByteArray &piece) { return WriteStandardOutput(piece); };
    const std::unique_ptr<ReadingStream> stream = ReadingStreamOf(request.form, run, sink);
    // Once a piece could not be written, the texts are still read for their refusals.
    bool writing = stamped;
    QStringList rejections;
    WrittenDateSource texts(request.texts);
    YearRequest one = settings;
    one.texts = {QString()};
    while (const std::optional<QString> text = texts.next()) {
        one.texts.first() = *text;
        const auto read = SelectYears(one, now, regional);
        const auto &days = std::get<Selection>(read);
        writing = writing && stream->add(days.written);
        rejections += days.rejections;
    }
    const int written = stamped ? Written(writing && stream->finish()) : ExitStatus::Failure;
    if (!rejections.isEmpty())
        WriteStandardError(rejections.join(u'\n') + u'\n');
    return rejections.isEmpty() ? written : ExitStatus::Failure;
}

int WriteYears(const YearRequest &request)
{
    if (FactsOf(request.subject).arguments == ArgumentKind::WrittenDates)
        return WriteWrittenDates(request);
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
