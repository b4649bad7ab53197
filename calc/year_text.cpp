#include "year_text.h"

#include <QRegularExpression>

std::optional<double> RegionalNumber(const QString &text, const QLocale &regional)
{
    bool ok = false;
    const double value = regional.toDouble(QStringView(text).trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

double LeadingNumberValue(const QString &text)
{
    static const QRegularExpression skipped(QStringLiteral("[ \t\n]"));
    // [0-9], not \d: Qt's expressions take \d for any Unicode digit.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch match = number.match(QString(text).remove(skipped));
    // Qt's C-locale reader: unaffected by the process locale, infinite on overflow.
    return match.hasMatch() ? QLocale::c().toDouble(match.capturedView()) : 0;
}
