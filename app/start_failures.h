// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Why the window could not start, said in the program's error line with the pointer to the
// command line, which needs no display. Shared by the program and its window's module.

#include <QString>

namespace StartFailures
{

inline const QString NoDisplay = QStringLiteral(
    "aucun affichage graphique n'a été trouvé (DISPLAY et WAYLAND_DISPLAY sont vides)");
inline const QString DisplayUnreachable =
    QStringLiteral("l'affichage graphique indiqué ne répond pas");
// "%1": the name of the window platform (linuxfb, vkkhrdisplay, ...).
inline const QString NoScreen =
    QStringLiteral("la plateforme graphique « %1 » n'offre aucun écran à la fenêtre");
// "%1": the loader's reason.
inline const QString WindowNotLoaded = QStringLiteral("la fenêtre ne peut pas être chargée (%1)");

} // namespace StartFailures

// Writes the line of `problem` on standard error; returns the program's failure status.
int ReportStartFailure(const QString &problem);
