// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// What the window takes from the desktop besides its screen: the folder it runs from, and the
// viewer the desktop associates with a document.

#include <QString>

#include <functional>

// The folder as given, with one "/" appended unless it already ends with one (the root "/").
QString WithTrailingSeparator(const QString &folder);

// The folder of the running executable, symbolic links resolved, ending with "/".
QString RunningProgramFolder();

// Hands a readable document to the viewer that the desktop associates with it; false when no
// viewer could be started for it. May throw; the help menu entry shows the failure's number.
using DocumentOpener = std::function<bool(const QString &path)>;

// The desktop's own service (QDesktopServices): no shell, no command line built from the path.
// False when the desktop names no application for the document's type (`xdg-mime query default`
// answers nothing, or there is no xdg-mime) or the service refuses the document (no xdg-open).
bool OpenWithDesktopViewer(const QString &path);
