// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "year_text.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// "%1" the calendar's name in lower case with its article, "%2" its first year.
const QString CalendarBeginsIn = QStringLiteral("le calendrier %1 commence en %2");
const QString OtherCalendarBeginsIn = QStringLiteral("%1 en %2");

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

// The spaces a French user's keyboard, Qt and other programs write between the thousands of a
// number: the narrow no-break space (Qt's own for fr_FR and fr_BE, and the C library's for fr_FR
// and fr_CA), the no-break space (Qt's for fr_CA, and many other programs') and the plain space.
constexpr char16_t NoBreakSpace = 0x00A0, NarrowNoBreakSpace = 0x202F;

// The separators of a French year's thousands: those spaces, and whatever Qt itself writes for
// each French country, which follows the Unicode locale data of its version (an apostrophe for
// Switzerland in Qt 6.11's, a narrow no-break space in Qt 6.4's). A year that Qt writes in one
// French country is then read in every one.
const QStringList &FrenchGroupSeparators()
{
    static const QStringList separators = [] {
        QStringList found{QString(QChar(NoBreakSpace)), QString(QChar(NarrowNoBreakSpace)),
                          QStringLiteral(" ")};
        for (const QLocale::Territory country :
             {QLocale::France, QLocale::Belgium, QLocale::Canada, QLocale::Switzerland}) {
            const QString own = QLocale(QLocale::French, country).groupSeparator();
            if (!own.isEmpty() && !found.contains(own))
                found.append(own);
        }
        return found;
    }();
    return separators;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text with each separator of a French year's thousands that stands between two digits
// written as `separator`, and the no-break spaces elsewhere as plain ones (blanks around a year).
QString Regrouped(const QString &text, const QString &separator)
{
    const QStringList &separators = FrenchGroupSeparators();
    QString regrouped;
    regrouped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool betweenDigits = i > 0 && IsAsciiDigit(text[i - 1]);
        bool replaced = false;
        if (betweenDigits) {
            for (const QString &known : separators) {
                const qsizetype after = i + known.size();
                if (after < text.size() && IsAsciiDigit(text[after]) &&
                    QStringView(text).sliced(i, known.size()) == known) {
                    regrouped.append(separator);
                    i = after - 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (replaced)
            continue;
        const QChar c = text[i];
        regrouped.append(c == QChar(NoBreakSpace) || c == QChar(NarrowNoBreakSpace) ? QChar(u' ')
                                                                                    : c);
    }
    return regrouped;
}

} // namespace

YearReading ReadYear(const QString &typed, const QLocale &numbers, YearRange accepted)
{
    // Where the regional settings group thousands as French numbers do, every French separator
    // between digits is read as theirs, which Qt's reader takes; elsewhere (an English comma)
    // as a plain space, which it refuses as it did.
    const QString own = numbers.groupSeparator();
    const bool frenchGrouping = FrenchGroupSeparators().contains(own);
    const double value = LeadingNumberValue(Regrouped(typed, QStringLiteral(" ")));
    const RegionalReading number =
        ReadRegional(Regrouped(typed, frenchGrouping ? own : QStringLiteral(" ")), numbers);
    if (number.ok && accepted.contains(value)) {
        // In the default rounding mode, nearbyint takes a half to the even neighbour.
        return static_cast<qint16>(std::nearbyint(value));
    }
    // Outside the range only when the text reads as a real number that lies outside it, one too
    // large for a double included (Qt gives an infinity for such a number, zero for any other
    // failure); "nan", "inf", or a text refused for what comes before its digits, is not a year.
    const bool outside = number.ok ? std::isfinite(number.value) && !accepted.contains(number.value)
                                   : std::isinf(number.value);
    return outside ? RejectionReason::OutsideRange : RejectionReason::NotAYear;
}

std::optional<double> RegionalNumber(const QString &text, const QLocale &regional)
{
    const RegionalReading reading = ReadRegional(text, regional);
    return reading.ok ? std::optional<double>(reading.value) : std::nullopt;
}

double LeadingNumberValue(const QString &text)
{
    // Read by hand, not by a regular expression: one that finds no memory while it matches says
    // nothing of it and matches nothing, which would make a year of a run short of memory "not a
    // year" instead of a lack of memory.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            kept.append(c);
    }
    const QStringView view(kept);
    // [0-9] only: a Unicode digit of another script is no digit of a year.
    const auto digitsEnd = [&view](qsizetype from) {
        while (from < view.size() && view[from] >= u'0' && view[from] <= u'9')
            ++from;
        return from;
    };
    const qsizetype start = !view.isEmpty() && (view[0] == u'+' || view[0] == u'-') ? 1 : 0;
    const qsizetype wholeEnd = digitsEnd(start);
    qsizetype end = wholeEnd;
    if (end < view.size() && view[end] == u'.') {
        // "12." is a number, "." alone is not.
        const qsizetype fractionEnd = digitsEnd(end + 1);
        if (wholeEnd > start || fractionEnd > end + 1)
            end = fractionEnd;
    }
    if (end == start)
        return 0;
    bool exponent = false;
    if (end < view.size() && (view[end] == u'e' || view[end] == u'E')) {
        qsizetype at = end + 1;
        if (at < view.size() && (view[at] == u'+' || view[at] == u'-'))
            ++at;
        const qsizetype exponentEnd = digitsEnd(at);
        if (exponentEnd > at) {
            end = exponentEnd;
            exponent = true;
        }
    }
    const QStringView number = view.first(end);
    // Without an exponent, a whole part too long for a double is an overflow, fraction or not.
    const QStringView whole = view.first(wholeEnd);
    if (!exponent && IsOverflowingInteger(whole))
        return whole.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
    // Qt's C-locale reader: unaffected by the process locale, infinite on overflow.
    return QLocale::c().toDouble(number);
}

QString TextAsGiven(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

QString CalendarsFirstYears()
{
    QStringList parts;
    for (const CalendarFacts &facts : CalendarTable) {
        const QString name = facts.name.toString().toLower();
        const int first = YearsOf(facts.calendar).first;
        if (parts.isEmpty()) {
            parts.append(CalendarBeginsIn.arg(name, QString::number(first)));
            continue;
        }
        const bool elided = QStringView(u"aeiouyéèh").contains(name.front());
        const QString withArticle = (elided ? QStringLiteral("l'") : QStringLiteral("le ")) + name;
        parts.append(OtherCalendarBeginsIn.arg(withArticle, QString::number(first)));
    }
    return parts.join(QStringLiteral(", "));
}
