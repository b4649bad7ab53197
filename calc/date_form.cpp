/*
 * Writes dates as text by replaying a locale's date format that was parsed once. The constructor
 * decides whether the format can be handled here, splits it into pieces, loads the month and
 * weekday names and adds up the longest text the pieces can give. For each date, text() then walks
 * the pieces and copies names, literals and digits into one buffer of that length. Whatever the
 * pieces cannot express goes to QLocale::toString with the same locale, format type and calendar.
 */
#include "date_form.h"

#include "decimal_digits.h"

#include <algorithm>

namespace
{

// Qt reads at most four letters of a field: "ddddd" is a weekday name followed by a "d".
constexpr qsizetype LongestField = 4;

// Counts the run of equal characters starting at `from`, which must be a valid index; the result
// is at least 1.
qsizetype RepeatCount(QStringView format, qsizetype from)
{
    qsizetype end = from + 1;
    while (end < format.size() && format[end] == format[from])
        ++end;
    return end - from;
}

qsizetype LongestName(const auto &names)
{
    qsizetype longest = 0;
    for (const QString &name : names)
        longest = std::max(longest, name.size());
    return longest;
}

} // namespace

DateForm::DateForm(const QLocale &regional, QLocale::FormatType type, QCalendar numbering)
    : regional_(regional), type_(type), numbering_(numbering)
{
    // Month names of these two calendars do not depend on the year; other calendars may have
    // leap months, so their dates keep going through QLocale::toString.
    const bool roman = numbering.isGregorian() || numbering.name() == u"Julian";
    // readFormat runs last and only when the other two conditions hold. When covered_ ends up
    // false, pieces_ may be empty or half filled, and text() must not use it.
    covered_ = roman && regional.zeroDigit() == u"0" && readFormat(regional.dateFormat(type));
    if (!covered_)
        return;

    for (int month = 1; month <= 12; ++month) {
        monthShortNames_[month - 1] =
            numbering.monthName(regional, month, QCalendar::Unspecified, QLocale::ShortFormat);
        monthLongNames_[month - 1] =
            numbering.monthName(regional, month, QCalendar::Unspecified, QLocale::LongFormat);
    }
    for (int weekday = 1; weekday <= 7; ++weekday) {
        weekdayShortNames_[weekday - 1] = regional.dayName(weekday, QLocale::ShortFormat);
        weekdayLongNames_[weekday - 1] = regional.dayName(weekday, QLocale::LongFormat);
    }

    // The names must be loaded before this sum, which bounds what text() writes. With "d MMMM
    // yyyy" and a longest month name of nine letters it gives 4 + 1 + 9 + 1 + 4 = 19.
    for (const Piece &piece : pieces_) {
        switch (piece.field) {
        case Field::Literal:
            longestText_ += piece.literal.size();
            break;
        case Field::MonthShortName:
            longestText_ += LongestName(monthShortNames_);
            break;
        case Field::MonthLongName:
            longestText_ += LongestName(monthLongNames_);
            break;
        case Field::WeekdayShortName:
            longestText_ += LongestName(weekdayShortNames_);
            break;
        case Field::WeekdayLongName:
            longestText_ += LongestName(weekdayLongNames_);
            break;
        default:
            // Numeric fields reserve four characters, the width of the longest, a four-digit year;
            // days and months need two at most.
            longestText_ += 4;
            break;
        }
    }
}

// Splits the format the way QLocale::toString reads it for a date without a time: "y", "M" and
// "d" runs are fields, every other character stands for itself.
bool DateForm::readFormat(QStringView format)
{
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == u'\'')
            return false;
        const qsizetype repeat = RepeatCount(format, i);
        const qsizetype field = std::min(repeat, LongestField);
        switch (c.unicode()) {
        // A run longer than four is read in several turns: "yyyyy" gives Year4, then a literal
        // "y".
        case u'y': {
            // "yyy" is the two-digit year followed by a "y".
            const qsizetype used = repeat >= 4 ? 4 : repeat >= 2 ? 2 : 1;
            if (used == 1)
                appendPiece(Field::Literal, QStringLiteral("y"));
            else
                appendPiece(used == 4 ? Field::Year4 : Field::Year2);
            i += used;
            break;
        }
        case u'M':
            // The capped run length, 1 to 4, picks the field, so the index stays within 0 to 3.
            appendPiece(std::array{Field::Month1, Field::Month2, Field::MonthShortName,
                                   Field::MonthLongName}[field - 1]);
            i += field;
            break;
        case u'd':
            appendPiece(std::array{Field::Day1, Field::Day2, Field::WeekdayShortName,
                                   Field::WeekdayLongName}[field - 1]);
            i += field;
            break;
        default:
            appendPiece(Field::Literal, QString(repeat, c));
            i += repeat;
            break;
        }
    }
    return true;
}

void DateForm::appendPiece(Field field, const QString &literal)
{
    // Neighbouring literals are joined, so the "," and " " of "d, yyyy" become one piece.
    if (field == Field::Literal && !pieces_.isEmpty() && pieces_.last().field == Field::Literal)
        pieces_.last().literal += literal;
    else
        pieces_.append({field, literal});
}

QString DateForm::text(QDate day) const
{
    if (!covered_ || !day.isValid())
        return regional_.toString(day, type_, numbering_);
    const QCalendar::YearMonthDay parts = numbering_.partsFromDate(day);
    // The year is counted in numbering_, so the limit applies to that calendar's year. It keeps
    // the year within its four reserved characters, with no sign.
    if (parts.year < 1 || parts.year > 9999)
        return regional_.toString(day, type_, numbering_);

    // Every piece is written in place into a string long enough for the longest text.
    QString out(longestText_, Qt::Uninitialized);
    // The writes below go through raw pointers without a bounds check, so a new kind of field must
    // also be counted in longestText_.
    QChar *const begin = out.data();
    QChar *end = begin;
    const auto write = [&end](const QString &text) {
        end = std::copy(text.cbegin(), text.cend(), end);
    };
    for (const Piece &piece : pieces_) {
        switch (piece.field) {
        case Field::Literal:
            write(piece.literal);
            break;
        case Field::Year2:
            end = WriteDecimal(end, parts.year % 100, 2);
            break;
        case Field::Year4:
            end = WriteDecimal(end, parts.year, 4);
            break;
        case Field::Month1:
            end = WriteDecimal(end, parts.month);
            break;
        case Field::Month2:
            end = WriteDecimal(end, parts.month, 2);
            break;
        case Field::MonthShortName:
            write(monthShortNames_[parts.month - 1]);
            break;
        case Field::MonthLongName:
            write(monthLongNames_[parts.month - 1]);
            break;
        case Field::Day1:
            end = WriteDecimal(end, parts.day);
            break;
        case Field::Day2:
            end = WriteDecimal(end, parts.day, 2);
            break;
        case Field::WeekdayShortName:
            // dayOfWeek gives 1 for Monday to 7 for Sunday, the order in which the constructor
            // stored the names.
            write(weekdayShortNames_[numbering_.dayOfWeek(day) - 1]);
            break;
        case Field::WeekdayLongName:
            write(weekdayLongNames_[numbering_.dayOfWeek(day) - 1]);
            break;
        }
    }
    // Cuts the tail that was never written and still holds uninitialized characters.
    out.truncate(end - begin);
    return out;
}
