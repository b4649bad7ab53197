// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "dater_acts.h"

#include "dater_facts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringBuilder>

namespace
{

// The file's keys, never to change: a file written by one version is read by the next.
const QString TextKey = QStringLiteral("texte");
const QString DayKey = QStringLiteral("jour");
const QString CalendarKey = QStringLiteral("calendrier");
const QString StyleKey = QStringLiteral("style");
const QString NoteKey = QStringLiteral("note");
const QString ActsKey = QStringLiteral("actes");
// The real day in the file: its proleptic Gregorian date, the same whatever the calendar.
const QString IsoDate = QStringLiteral("yyyy-MM-dd");
// After the file's name, the time it was set aside.
const QString SetAsideSuffix = QStringLiteral(".endommage-%1");
const QString SetAsideTime = QStringLiteral("yyyyMMdd-HHmmss");

const QString CsvHeader = QStringLiteral("texte,jour,calendrier,style,note\r\n");

std::optional<Calendar> CalendarOfWord(const QString &word)
{
    for (const Calendar calendar : {Calendar::Gregorian, Calendar::Julian}) {
        if (FactsOf(calendar).fileWord == word)
            return calendar;
    }
    return std::nullopt;
}

std::optional<DatedAct> ActOf(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<Calendar> calendar = CalendarOfWord(object.value(CalendarKey).toString());
    const std::optional<YearStyle> style = YearStyleNamed(object.value(StyleKey).toString());
    const QDate day = QDate::fromString(object.value(DayKey).toString(), IsoDate);
    if (!calendar || !style || !day.isValid() || !object.value(TextKey).isString() ||
        !YearsOf(*calendar).contains(day.year(NumberingOf(*calendar))))
        return std::nullopt;
    return DatedAct{object.value(TextKey).toString(), day, *calendar, *style,
                    object.value(NoteKey).toString()};
}

// A free name beside `path` for the damaged file.
QString SetAsideName(const QString &path, const QDateTime &now)
{
    const QString base = path + SetAsideSuffix.arg(now.toString(SetAsideTime));
    QString name = base;
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = base % u'-' % QString::number(i);
    return name;
}

QString CsvField(const QString &field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(field.begin(), field.end(), [](QChar c) { return special.contains(c); }))
        return field;
    return u'"' % QString(field).replace(u'"', QStringLiteral("\"\"")) % u'"';
}

// A text value of iCalendar: backslash, semicolon, comma and line ends escaped.
QString IcsText(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            escaped += u'\\' % QString(c);
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r' || (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f)
            continue;
        else
            escaped += c;
    }
    return escaped;
}

// A content line folded at 75 octets, never inside a UTF-8 sequence, each ended by CRLF.
QByteArray Folded(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray folded;
    qsizetype start = 0;
    qsizetype room = 75;
    while (bytes.size() - start > room) {
        qsizetype end = start + room;
        // Back to the first byte of a sequence.
        while (end > start && (uchar(bytes[end]) & 0xC0) == 0x80)
            --end;
        folded += bytes.mid(start, end - start) + "\r\n ";
        start = end;
        // The blank that continues a line counts.
        room = 74;
    }
    return folded + bytes.mid(start) + "\r\n";
}

QString CalendarDate(const DatedAct &act)
{
    return act.day.toString(IsoDate, NumberingOf(act.calendar));
}

} // namespace

LoadedActs LoadActs(const QString &path, const QDateTime &now)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (file.open(QIODevice::ReadOnly)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
        if (error.error == QJsonParseError::NoError && document.isObject() &&
            document.object().value(ActsKey).isArray()) {
            LoadedActs loaded;
            bool sound = true;
            for (const QJsonValue value : document.object().value(ActsKey).toArray()) {
                const std::optional<DatedAct> act = ActOf(value);
                sound = sound && act.has_value();
                if (act)
                    loaded.acts.append(*act);
            }
            if (sound)
                return loaded;
        }
    }
    // Kept whole under another name, for the user to look at: the next save starts anew.
    const QString aside = SetAsideName(path, now);
    if (!QFile::rename(path, aside))
        return {{}, path};
    return {{}, aside};
}

bool SaveActs(const QString &path, const QList<DatedAct> &acts)
{
    QJsonArray list;
    for (const DatedAct &act : acts)
        list.append(QJsonObject{{TextKey, act.text},
                                {DayKey, act.day.toString(IsoDate)},
                                {CalendarKey, FactsOf(act.calendar).fileWord.toString()},
                                {StyleKey, FactsOf(act.style).word.toString()},
                                {NoteKey, act.note}});
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{ActsKey, list}}).toJson());
    return file.commit();
}

QString ActsCsv(const QList<DatedAct> &acts)
{
    QString csv = CsvHeader;
    for (const DatedAct &act : acts)
        csv += CsvField(act.text) % u',' % CalendarDate(act) % u',' %
               FactsOf(act.calendar).fileWord % u',' % FactsOf(act.style).word % u',' %
               CsvField(act.note) % QStringLiteral("\r\n");
    return csv;
}

QByteArray ActsICalendar(const QList<DatedAct> &acts, const QDateTime &now)
{
    const QLocale french(QLocale::French, QLocale::France);
    QByteArray ics = Folded(QStringLiteral("BEGIN:VCALENDAR"));
    ics += Folded(QStringLiteral("VERSION:2.0"));
    ics += Folded(QStringLiteral("PRODID:-//Dorvix//Dater un acte//FR"));
    ics += Folded(QStringLiteral("CALSCALE:GREGORIAN"));
    const QString stamp = now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const DatedAct &act : acts) {
        // The same act gives the same UID in every export.
        const QByteArray key = (act.text % u'\n' % act.day.toString(IsoDate) % u'\n' %
                                FactsOf(act.calendar).fileWord % u'\n' % FactsOf(act.style).word)
                                   .toUtf8();
        const QString uid =
            QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
        QStringList description = FactLines(ShownFactsOf(act.day, act.calendar, french));
        if (!act.note.isEmpty())
            description.prepend(act.note);
        ics += Folded(QStringLiteral("BEGIN:VEVENT"));
        ics += Folded(QStringLiteral("UID:") % uid % QStringLiteral("@dorvix.org"));
        ics += Folded(QStringLiteral("DTSTAMP:") % stamp);
        ics += Folded(QStringLiteral("DTSTART;VALUE=DATE:") % act.day.toString(u"yyyyMMdd"));
        ics +=
            Folded(QStringLiteral("DTEND;VALUE=DATE:") % act.day.addDays(1).toString(u"yyyyMMdd"));
        ics += Folded(QStringLiteral("SUMMARY:") % IcsText(act.text.simplified()));
        ics += Folded(QStringLiteral("DESCRIPTION:") % IcsText(description.join(u'\n')));
        ics += Folded(QStringLiteral("TRANSP:TRANSPARENT"));
        ics += Folded(QStringLiteral("END:VEVENT"));
    }
    ics += Folded(QStringLiteral("END:VCALENDAR"));
    return ics;
}
