// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "regional_settings.h"

#include "year_text.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace
{

const QLocale French(QLocale::French, QLocale::France);

// The first variable that is set and not empty names the locale.
QLocale NamedLocale(std::initializer_list<const QString *> variables)
{
    for (const QString *value : variables) {
        if (!value->isEmpty())
            return ChooseRegionalSettings(QLocale(*value));
    }
    return French;
}

// The short form with every year field of fewer than four letters ("yy") made four ("yyyy").
// Quoted literal text is left alone.
QString WithFourDigitYear(const QString &format)
{
    QString widened;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u'y') {
            widened += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < format.size() && format[end] == u'y')
            ++end;
        widened += QString(std::max<qsizetype>(end - i, 4), u'y');
        i = end;
    }
    return widened;
}

} // namespace

QLocale ChooseRegionalSettings(const QLocale &userSettings)
{
    if (userSettings.language() == QLocale::French)
        return userSettings;
    return French;
}

RegionalSettings RegionalSettingsFor(const LocaleVariables &variables)
{
    return {NamedLocale({&variables.all, &variables.time, &variables.lang}),
            NamedLocale({&variables.all, &variables.numeric, &variables.lang})};
}

namespace
{

// A variable's value as the C library reads it: a leading U+FEFF is part of the name, which then
// names no locale.
QString VariableAsSet(const char *name)
{
    return TextAsGiven(qgetenv(name));
}

} // namespace

RegionalSettings RegionalSettingsFromEnvironment()
{
    return RegionalSettingsFor({VariableAsSet("LC_ALL"), VariableAsSet("LC_TIME"),
                                VariableAsSet("LC_NUMERIC"), VariableAsSet("LANG")});
}

QString LongDateText(QDate day, const QLocale &regional, QCalendar numbering)
{
    QString text = regional.toString(day, QLocale::LongFormat, numbering);
    constexpr int FourDigits = 1000;
    const int year = day.year(numbering);
    if (year > 0 && year < FourDigits) {
        // Days and months have two digits at most: four digits in a row are the year.
        const QString padded = QStringLiteral("%1").arg(year, 4, 10, QChar(u'0'));
        const qsizetype at = text.indexOf(padded);
        if (at >= 0)
            text.replace(at, padded.size(), QString::number(year));
    }
    return text;
}

QString ShortDateText(QDate day, const QLocale &regional, QCalendar numbering)
{
    return regional.toString(day, WithFourDigitYear(regional.dateFormat(QLocale::ShortFormat)),
                             numbering);
}
