#pragma once

#include <QString>

#include <functional>

// Hands an existing document to the viewer that the desktop associates with it. May throw;
// the help menu entry shows the failure's number.
using DocumentOpener = std::function<void(const QString &path)>;

// The desktop's own service (QDesktopServices): no shell, no command line built from the path.
// A document without an associated viewer is not reported.
void OpenWithDesktopViewer(const QString &path);
