// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "year_text.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// A whole number with more significant digits than the largest double has (309): its value
// overflows whatever digits follow. Qt's readers take long to say so of a pasted megabyte of
// digits, so such a run is recognised by its length.
bool IsOverflowingInteger(QStringView digits)
{
    constexpr qsizetype LargestDoubleDigits = std::numeric_limits<double>::max_exponent10 + 1;
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.sliced(1);
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    if (digits.size() - zeros <= LargestDoubleDigits)
        return false;
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The whole text, blanks around it allowed, read as a number in the regional format: whether it
// is one, and its value, infinite when it is too large for a double. Qt reports an overflow as a
// failure.
struct RegionalReading {
    bool ok;
    double value;
};

RegionalReading ReadRegional(const QString &text, const QLocale &regional)
{
    const QStringView trimmed = QStringView(text).trimmed();
    if (IsOverflowingInteger(trimmed))
        return {false, trimmed.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL};
    bool ok = false;
    const double value = regional.toDouble(trimmed, &ok);
    return {ok, value};
}

// Whether the whole text is a number in the regional format too large for a double ("1e400",
// 309 nines), which RegionalNumber does not give: Qt gives an infinity for such a number, zero
// for any other failure.
bool IsNumberTooLarge(const QString &text, const QLocale &regional)
{
    const RegionalReading reading = ReadRegional(text, regional);
    return !reading.ok && std::isinf(reading.value);
}

} // namespace

YearReading ReadYear(const QString &text, const QLocale &numbers, YearRange accepted)
{
    const double value = LeadingNumberValue(text);
    const std::optional<double> number = RegionalNumber(text, numbers);
    if (!accepted.contains(value) || !number) {
        // Outside the range only when the text reads as a real number that lies outside it,
        // one too large for a double included; "nan", "inf", or a text refused for what comes
        // before its digits, is not a year at all.
        const bool outside = number ? std::isfinite(*number) && !accepted.contains(*number)
                                    : IsNumberTooLarge(text, numbers);
        return outside ? RejectionReason::OutsideRange : RejectionReason::NotAYear;
    }
    // In the default rounding mode, nearbyint takes a half to the even neighbour.
    return static_cast<qint16>(std::nearbyint(value));
}

std::optional<double> RegionalNumber(const QString &text, const QLocale &regional)
{
    const RegionalReading reading = ReadRegional(text, regional);
    return reading.ok ? std::optional<double>(reading.value) : std::nullopt;
}

double LeadingNumberValue(const QString &text)
{
    static const QRegularExpression skipped(QStringLiteral("[ \t\n]"));
    // [0-9], not \d: Qt's expressions take \d for any Unicode digit.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch match = number.match(QString(text).remove(skipped));
    if (!match.hasMatch())
        return 0;
    // Without an exponent, a whole part too long for a double is an overflow, fraction or not.
    const QStringView whole = match.capturedView().split(u'.').front();
    if (!match.hasCaptured(3) && IsOverflowingInteger(whole))
        return whole.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
    // Qt's C-locale reader: unaffected by the process locale, infinite on overflow.
    return QLocale::c().toDouble(match.capturedView());
}

QString TextAsGiven(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}
