// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Qt's own texts (context menus, standard dialogs) in French, whatever the process locale: the
// program speaks French to everyone.

#include <QString>

class QCoreApplication;
class QTranslator;

// Where the system keeps Qt's translations (Debian: qt6-translations-l10n).
QString QtTranslationsFolder();

// Installs Qt's French translation ("qtbase_fr") from `folder` in `application`, and returns
// it (owned by the application; deleting it uninstalls it). A missing or unreadable translation
// is no failure: nothing is installed, null is returned, and Qt's texts stay in English.
QTranslator *InstallQtTranslation(QCoreApplication &application,
                                  const QString &folder = QtTranslationsFolder());
