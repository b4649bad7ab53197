// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "desktop_services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace
{

// xdg-mime reads a few small files; one that takes longer is not answering.
constexpr int XdgMimeTimeout = 5000; // ms

// xdg-open that cannot start a viewer says so within moments. One still running after this long
// has started the viewer and waits for it to be closed; how it ends then is the viewer's affair.
constexpr int ViewerStartPeriod = 10000; // ms

// Inside a Flatpak or Snap sandbox the desktop's portal opens documents, and QDesktopServices
// talks to it; xdg-open there is only a relay to the portal.
bool InsideSandbox()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

// Tells `outcome` once; later calls are ignored.
ViewerOutcome Once(ViewerOutcome outcome)
{
    auto pending = std::make_shared<ViewerOutcome>(std::move(outcome));
    return [pending](bool started) {
        if (*pending)
            std::exchange(*pending, nullptr)(started);
    };
}

// The statuses by which xdg-open says that it could not hand the document to a viewer: 1 a wrong
// command line, 2 no such file, 3 no tool or viewer to open it with, 4 the opening failed.
// Any other way it ends comes after a viewer was started, and is that viewer's: a status of its
// own passed on (128 + a signal's number, when it was closed by a signal), or xdg-open itself
// ended by a signal along with the viewer it waits for.
constexpr int FirstXdgOpenFailure = 1;
constexpr int LastXdgOpenFailure = 4;

// The status StartWatched gives a process that could not be started, and one that a signal ended.
constexpr int NotStarted = -1;
constexpr int EndedBySignal = -2;

// Starts `program` with `arguments` (no shell) as a process of `owner`, and tells `ended` its
// status once it has ended: its exit code, NotStarted when it could not start, EndedBySignal when
// it crashed or a signal ended it. The process object goes once it has ended.
QProcess *StartWatched(QObject *owner, const QString &program, const QStringList &arguments,
                       QProcess::ProcessChannelMode channels,
                       const std::function<void(QProcess *, int status)> &ended)
{
    auto *process = new QProcess(owner);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(channels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, ended](int code, QProcess::ExitStatus status) {
                         ended(process, status == QProcess::NormalExit ? code : EndedBySignal);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, ended](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // finished follows
                         ended(process, NotStarted);
                         process->deleteLater();
                     });
    process->start(program, arguments);
    return process;
}

// Whether xdg-open, ended with `status`, had started a viewer: not when it could not be started
// itself or said that it could not open the document; otherwise it had.
bool ViewerWasStarted(int status)
{
    const bool xdgOpenFailed = status >= FirstXdgOpenFailure && status <= LastXdgOpenFailure;
    return status != NotStarted && !xdgOpenFailed;
}

// Hands the document to xdg-open and watches how xdg-open ends.
void StartXdgOpen(const QString &path, QObject *owner, const ViewerOutcome &outcome)
{
    // A file URL, as QDesktopServices gives it: one argument that never begins with "-".
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    // The viewer writes its messages where the program writes its own, as it would if the
    // desktop had started it.
    QProcess *opener =
        StartWatched(owner, QStringLiteral("xdg-open"), {url}, QProcess::ForwardedChannels,
                     [outcome](QProcess *, int status) { outcome(ViewerWasStarted(status)); });
    QTimer::singleShot(ViewerStartPeriod, opener, [outcome] { outcome(true); });
}

} // namespace

QString WithTrailingSeparator(const QString &folder)
{
    const QChar separator = u'/';
    return folder.endsWith(separator) ? folder : folder + separator;
}

void OpenWithDesktopViewer(const QString &path, QObject *owner, ViewerOutcome outcome)
{
    const ViewerOutcome tell = Once(std::move(outcome));
    const QString type =
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    const auto named = [path, owner, tell](QProcess *query, int status) {
        if (status != 0 || query->readAllStandardOutput().trimmed().isEmpty())
            return tell(false);
        if (InsideSandbox())
            return tell(QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
        StartXdgOpen(path, owner, tell);
    };
    QProcess *query = StartWatched(owner, QStringLiteral("xdg-mime"),
                                   {QStringLiteral("query"), QStringLiteral("default"), type},
                                   QProcess::SeparateChannels, named);
    QTimer::singleShot(XdgMimeTimeout, query, [query] { query->kill(); });
}
