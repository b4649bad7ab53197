// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QTranslator *InstallQtTranslation(QCoreApplication &application, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    // Installing is tried only once the file has loaded, so a failed load changes nothing in the
    // application.
    if (translator->load(QStringLiteral("qtbase_fr"), folder) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    // Otherwise the unused translator would live on as the application's child until exit.
    delete translator;
    return nullptr;
}
