#pragma once

#include <QCalendar>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>

// One date form of the regional settings (long or short) in one calendar numbering, read from
// Qt once: the format split into its fields, and the weekday and month names Qt gives for them.
// Writing a date then only joins the pieces, where QLocale::toString reads the format, the
// names and the digits again for every date. The text is the one QLocale::toString gives; a
// format or a date this reading does not cover (quoted text, digits other than 0-9, years
// outside 1..9999) is handed to QLocale::toString.
class DateForm
{
public:
    DateForm(const QLocale &regional, QLocale::FormatType type, QCalendar numbering);

    QString text(QDate day) const;

private:
    enum class Field {
        Literal,
        Year2,
        Year4,
        Month1,
        Month2,
        MonthShortName,
        MonthLongName,
        Day1,
        Day2,
        WeekdayShortName,
        WeekdayLongName,
    };
    struct Piece {
        Field field;
        QString literal;
    };

    bool readFormat(QStringView format);
    void appendPiece(Field field, const QString &literal = {});

    QLocale regional_;
    QLocale::FormatType type_;
    QCalendar numbering_;
    bool covered_ = false;
    QList<Piece> pieces_;
    qsizetype longestText_ = 0;
    std::array<QString, 12> monthShortNames_;
    std::array<QString, 12> monthLongNames_;
    std::array<QString, 7> weekdayShortNames_;
    std::array<QString, 7> weekdayLongNames_;
};
