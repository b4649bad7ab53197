// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The start of the windows' benchmarks: a QApplication, offscreen unless a platform is asked for
// (the windows are measured, not looked at), then the benchmarks of the program it is linked in.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

namespace
{

// The offscreen platform warns each time a window is laid out; that says nothing here. Qt calls a
// plain function as its message handler: the handler it replaces can only be found here.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler OtherMessages = nullptr;
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1StringView("propagateSizeHints")))
        OtherMessages(type, context, text);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OtherMessages = qInstallMessageHandler(DropSizeHintWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
