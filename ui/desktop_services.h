// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the window takes from the desktop besides its screen: the viewer the desktop associates
// with a document.

#include <QString>

#include <functional>

class QObject;

// The folder as given, with one "/" appended unless it already ends with one (the root "/").
QString WithTrailingSeparator(const QString &folder);

// Told once how handing a document to its viewer ended: true when a viewer started, false when
// none could be started for it.
using ViewerOutcome = std::function<void(bool started)>;

// Hands a readable document to the viewer that the desktop associates with it, without holding
// up the window: `outcome` is told later, from the event loop (or at once when that is already
// known). What is under way belongs to `owner` and ends with it, so `outcome` is never told after
// `owner` is gone. May throw; the help menu entry shows the failure's number.
using DocumentOpener =
    std::function<void(const QString &path, QObject *owner, ViewerOutcome outcome)>;

// The desktop's own opener, no shell, no command line built from the path. First `xdg-mime query
// default` must name an application for the document's type: otherwise xdg-open would hand the
// document to a web browser, or fail. Then the document goes to xdg-open, started as a watched
// process: no xdg-open to start, or one that ends with a status of its own failures (1 to 4), is no
// viewer; a status 0, an xdg-open still running after a few seconds (it waits for the viewer on
// some desktops), or one that ends otherwise once its viewer has opened the document (the
// viewer's own failing status passed on, a signal that closed both), is a viewer that started:
// how a viewer ends is outside the program. Inside a sandbox (Flatpak, Snap) the document goes
// through QDesktopServices instead, which asks the desktop's portal and answers at once.
void OpenWithDesktopViewer(const QString &path, QObject *owner, ViewerOutcome outcome);
