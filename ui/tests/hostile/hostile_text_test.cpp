// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Texts no keyboard would normally give, put into the real year box the way they can reach it
// (typed, pasted, or committed by an input method), then "Calcul Grégorien". Each text is
// accepted or rejected by the year rules, and a rejection echoes its first 40 characters in a box
// that still appears and fits on the screen; afterwards the window computes as before.

#include "box_answerer.h"
#include "expected_texts.h"
#include "form1.h"
#include "typing.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// The route a text takes into the year box, carried out by enter(): key events, the clipboard with
// Ctrl+V, or the commit string of an input method. Rows choose the route that can carry their
// characters unchanged.
enum class Entry { Typed, Pasted, Composed };

// Expected for every accepted row of typedText, since each of them reads as the year 2009 whatever
// blanks surround it.
const QString Header2009 = QStringLiteral("Calendrier Grégorien - Année :  2009");

struct Space {
    char32_t code;
    const char *name;
};

// The Unicode white space characters (the separators Zs, Zl, Zp and the spacing controls),
// then characters that look like nothing but are not spaces.
const Space WhiteSpaces[] = {
    {0x0009, "TAB"},
    {0x000A, "LINE FEED"},
    {0x000B, "LINE TABULATION"},
    {0x000C, "FORM FEED"},
    {0x000D, "CARRIAGE RETURN"},
    {0x0020, "SPACE"},
    {0x0085, "NEXT LINE"},
    {0x00A0, "NO-BREAK SPACE"},
    {0x1680, "OGHAM SPACE MARK"},
    {0x2000, "EN QUAD"},
    {0x2001, "EM QUAD"},
    {0x2002, "EN SPACE"},
    {0x2003, "EM SPACE"},
    {0x2004, "THREE-PER-EM SPACE"},
    {0x2005, "FOUR-PER-EM SPACE"},
    {0x2006, "SIX-PER-EM SPACE"},
    {0x2007, "FIGURE SPACE"},
    {0x2008, "PUNCTUATION SPACE"},
    {0x2009, "THIN SPACE"},
    {0x200A, "HAIR SPACE"},
    {0x2028, "LINE SEPARATOR"},
    {0x2029, "PARAGRAPH SEPARATOR"},
    {0x202F, "NARROW NO-BREAK SPACE"},
    {0x205F, "MEDIUM MATHEMATICAL SPACE"},
    {0x3000, "IDEOGRAPHIC SPACE"},
};
// None of these counts as white space, so the year is rejected even when one of them only follows
// it.
const Space InvisibleNonSpaces[] = {
    {0x180E, "MONGOLIAN VOWEL SEPARATOR"},
    {0x200B, "ZERO WIDTH SPACE"},
    {0x2060, "WORD JOINER"},
    {0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
};

// Not QString::fromUcs4, which takes U+FEFF for a byte order mark and drops it.
QString Char(char32_t code)
{
    // Characters up to U+FFFF fit in one UTF-16 unit; a higher one needs two. U+3000 gives one
    // unit, while U+1F600 would give D83D DE00.
    if (!QChar::requiresSurrogates(code))
        return QString(QChar(char16_t(code)));
    const QChar pair[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
    return QString(pair, 2);
}

// The leading-number reading skips only blanks, tabs and line feeds; the numeric test allows
// any white space around the number.
bool SkippedByLeadingNumber(char32_t code)
{
    // A blank in front of the year must pass both readings, so this decides the "between" rows.
    // TAB passes both; NO-BREAK SPACE passes the numeric test but stops the leading-number
    // reading, so the text is rejected. Behind the year both are accepted.
    return code == 0x20 || code == 0x09 || code == 0x0A;
}

// One window serves all rows of both tests: initTestCase() builds it once, and init() clears it
// through its own button before each row. A test then enters a text, clicks the Gregorian button
// and checks the boxes that a BoxAnswerer has noted.
class HostileTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void typedText_data();
    void typedText();
    void echoKeepsItsDirectionToItself_data();
    void echoKeepsItsDirectionToItself();

private:
    void enter(const QString &text, Entry how);

    std::unique_ptr<Form1> window_;
    // These three belong to the window and stay valid only as long as window_ holds it.
    QLineEdit *yearBox_ = nullptr;
    QLabel *header_ = nullptr;
    QPushButton *gregorian_ = nullptr;
};

void HostileTextTest::initTestCase()
{
    // The values are given by position, so they must follow the order of the members of
    // Form1Environment. The clock is fixed at 15 April 2009, 10:00, the document opener reports
    // success without opening anything, and the beep is silent, so results don't depend on the
    // machine or the day.
    Form1Environment environment{
        QLocale(QLocale::French, QLocale::France),
        [] { return QDateTime(QDate(2009, 4, 15), QTime(10, 0)); },
        QDir::tempPath(),
        [](const QString &, QObject *, const ViewerOutcome &outcome) { outcome(true); },
        [] {},
    };
    window_ = std::make_unique<Form1>(std::move(environment));
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    yearBox_ = window_->findChild<QLineEdit *>(QStringLiteral("Text1"));
    header_ = window_->findChild<QLabel *>(QStringLiteral("Label3"));
    gregorian_ = window_->findChild<QPushButton *>(QStringLiteral("Command1"));
    // When a widget is missing, Qt Test runs none of the test functions, which is why they use
    // these pointers without checking them again.
    QVERIFY(yearBox_ && header_ && gregorian_);
}

void HostileTextTest::init()
{
    // Each row starts from an empty year box and empty results, with the window active.
    window_->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// In each row, accepted means no box and the header for 2009; otherwise exactly one rejection box
// is expected and the header stays empty.
void HostileTextTest::typedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<bool>("accepted");

    const QString year = QStringLiteral("2009");
    const QString nul(1, QChar(u'\0'));

    QTest::newRow("a megabyte of digits") << QString(1 << 20, u'9') << Entry::Pasted << false;
    // QLineEdit stops at 32767 characters by default. A year box left at that limit would drop the
    // last of these 32768, and the length check in typedText() would fail.
    QTest::newRow("just over the old 32767 limit")
        << QString(32768, u'7') << Entry::Pasted << false;
    // Trailing blanks don't change the number, so this text of 1,048,580 characters is still the
    // year 2009.
    QTest::newRow("the year then a megabyte of blanks")
        << year + QString(1 << 20, u' ') << Entry::Pasted << true;
    QTest::newRow("a megabyte of words")
        << QStringLiteral("an ").repeated(350000) << Entry::Pasted << false;
    // Wide characters, echoed 40 of them: the box still fits with each line whole.
    QTest::newRow("wide ligatures") << QString(60, QChar(0xFDFD)) << Entry::Pasted << false;
    QTest::newRow("wide cuneiform signs")
        << QStringLiteral("\U0001242B").repeated(60) << Entry::Pasted << false;
    QTest::newRow("full-width letters")
        << QStringLiteral("Ｗ").repeated(60) << Entry::Pasted << false;
    // Line feeds around a single year would be accepted, but here more digits follow the first
    // one. The 40 echoed characters cover eight of the five-character lines, and the message must
    // still not grow by eight lines.
    QTest::newRow("a thousand lines")
        << QStringLiteral("2009\n").repeated(1000) << Entry::Pasted << false;

    QTest::newRow("markup bold") << QStringLiteral("<b>2009</b>") << Entry::Typed << false;
    QTest::newRow("markup script")
        << QStringLiteral("<script>alert('x')</script>") << Entry::Typed << false;
    QTest::newRow("markup entity") << QStringLiteral("&lt;2009&gt;") << Entry::Typed << false;
    QTest::newRow("markup image") << QStringLiteral("<img src=x onerror=alert(1)>2009")
                                  << Entry::Typed << false;
    QTest::newRow("markup comment before the year")
        << QStringLiteral("<!-- -->2009") << Entry::Typed << false;

    QTest::newRow("control characters") << QStringLiteral("\x01\x02\x03") << Entry::Pasted << false;
    // A hex escape takes all the hex digits that follow it. Here the bracket ends it; a digit
    // straight after \x1b would become part of the same character.
    QTest::newRow("terminal colour codes")
        << QStringLiteral("\x1b[31m2009\x1b[0m") << Entry::Pasted << false;
    QTest::newRow("backspace before the year")
        << QStringLiteral("\b2009") << Entry::Pasted << false;
    QTest::newRow("delete after the year") << QStringLiteral("2009\x7f") << Entry::Pasted << false;
    // Both characters are white space after the number, which the numeric test allows, unlike the
    // backspace and delete above.
    QTest::newRow("carriage return and line feed after the year")
        << QStringLiteral("2009\r\n") << Entry::Pasted << true;

    QTest::newRow("NUL after the year") << year + nul << Entry::Composed << false;
    QTest::newRow("NUL before the year") << nul + year << Entry::Composed << false;
    QTest::newRow("NUL alone") << nul << Entry::Composed << false;

    // UTF-8 has no form for an unpaired surrogate, so a clipboard that converts to it would alter
    // these texts. The commit string hands the UTF-16 units over as they are.
    QTest::newRow("unpaired high surrogate")
        << QString(1, QChar(0xD800)) << Entry::Composed << false;
    QTest::newRow("year then unpaired high surrogate")
        << year + QChar(0xDBFF) << Entry::Composed << false;
    QTest::newRow("unpaired low surrogate then year")
        << QChar(0xDC00) + year << Entry::Composed << false;
    QTest::newRow("surrogates in the wrong order")
        << QString(1, QChar(0xDC00)) + QChar(0xD800) << Entry::Composed << false;

    // Direction controls are invisible but are not white space, so they spoil the year on either
    // side of it.
    QTest::newRow("right-to-left mark before")
        << QStringLiteral("\u200F2009") << Entry::Pasted << false;
    QTest::newRow("right-to-left mark after")
        << QStringLiteral("2009\u200F") << Entry::Pasted << false;
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E2009\u202C") << Entry::Pasted << false;
    QTest::newRow("Arabic letter mark") << QStringLiteral("\u061C2009") << Entry::Pasted << false;
    QTest::newRow("Hebrew around the year")
        << QStringLiteral("שנה 2009 שנה") << Entry::Pasted << false;

    QTest::newRow("emoji after the year")
        << QStringLiteral("2009\U0001F600") << Entry::Pasted << false;
    QTest::newRow("family emoji") << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")
                                  << Entry::Pasted << false;
    QTest::newRow("flag before the year")
        << QStringLiteral("\U0001F1EB\U0001F1F72009") << Entry::Composed << false;
    QTest::newRow("keycap digits")
        << QStringLiteral("2\uFE0F\u20E30\uFE0F\u20E30\uFE0F\u20E39\uFE0F\u20E3") << Entry::Pasted
        << false;

    // Only the ASCII digits 0 to 9 make a year, although Unicode classes these as decimal digits
    // too. The mixed row starts with an ASCII 2, so it shows that the digits after the first are
    // checked as well.
    QTest::newRow("full-width digits") << QStringLiteral("２００９") << Entry::Typed << false;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٢٠٠٩") << Entry::Typed << false;
    QTest::newRow("Persian digits") << QStringLiteral("۲۰۰۹") << Entry::Typed << false;
    QTest::newRow("Devanagari digits") << QStringLiteral("२००९") << Entry::Typed << false;
    QTest::newRow("Latin and Arabic-Indic digits mixed")
        << QStringLiteral("2٠09") << Entry::Typed << false;
    QTest::newRow("mathematical bold digits")
        << QStringLiteral("\U0001D7EE\U0001D7EC\U0001D7EC\U0001D7F5") << Entry::Pasted << false;

    // Two rows for each character: behind the year any white space is accepted, while on both
    // sides it depends on the leading-number reading. U+0020 gives accepted twice, U+3000 gives
    // rejected, then accepted.
    for (const Space &space : WhiteSpaces) {
        const QString s = Char(space.code);
        // The code is cast because addRow() formats like printf, where %X expects an unsigned int.
        // The code in the row name keeps rows apart.
        QTest::addRow("2009 between U+%04X %s", unsigned(space.code), space.name)
            << s + year + s << Entry::Pasted << SkippedByLeadingNumber(space.code);
        QTest::addRow("2009 followed by U+%04X %s", unsigned(space.code), space.name)
            << year + s << Entry::Pasted << true;
    }
    for (const Space &space : InvisibleNonSpaces) {
        const QString s = Char(space.code);
        QTest::addRow("2009 between U+%04X %s", unsigned(space.code), space.name)
            << s + year + s << Entry::Pasted << false;
        QTest::addRow("2009 followed by U+%04X %s", unsigned(space.code), space.name)
            << year + s << Entry::Pasted << false;
    }
}

void HostileTextTest::enter(const QString &text, Entry how)
{
    // Focus comes first so that the text arrives in the year box as it would for a user working in
    // it.
    yearBox_->setFocus();
    switch (how) {
    case Entry::Typed:
        TypeText(yearBox_, text);
        break;
    case Entry::Pasted:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(yearBox_, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::Composed: {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        // sendEvent() delivers the event before it returns and doesn't take ownership, so the
        // event can live on the stack. A posted event would have to be allocated with new.
        QApplication::sendEvent(yearBox_, &composed);
        break;
    }
    }
}

void HostileTextTest::typedText()
{
    QFETCH(QString, text);
    QFETCH(Entry, how);
    QFETCH(bool, accepted);

    enter(text, how);
    // The whole text reached the year box: it has no length limit and keeps what it is given.
    QCOMPARE(yearBox_->text().size(), text.size());
    // QVERIFY rather than QCOMPARE, so that a mismatch doesn't put a text of up to a megabyte into
    // the failure report.
    QVERIFY(yearBox_->text() == text);

    // It must exist before the click: a rejection box runs its own event loop inside mouseClick(),
    // which returns only once the box is answered. By default the leftmost button is pressed. It
    // stays alive to the end, so a box wrongly opened for 2010 would be answered and counted too.
    BoxAnswerer answerer;
    QTest::mouseClick(gregorian_, Qt::LeftButton);
    const std::vector<AnsweredBox> boxes = answerer.takeAnswered();
    if (accepted) {
        QCOMPARE(boxes.size(), std::size_t(0));
        QCOMPARE(header_->text(), Header2009);
    } else {
        QCOMPARE(boxes.size(), std::size_t(1));
        const AnsweredBox &box = boxes.front();
        QCOMPARE(box.title, Expected::RejectionTitle);
        QVERIFY2(box.text == Expected::RejectionMessage(text), "the text is not echoed");
        // Only sizes are compared, so where the box stands on the screen doesn't matter.
        QVERIFY2(box.frame.width() <= box.available.width() &&
                     box.frame.height() <= box.available.height(),
                 qPrintable(QStringLiteral("box %1 x %2 on a screen of %3 x %4")
                                .arg(box.frame.width())
                                .arg(box.frame.height())
                                .arg(box.available.width())
                                .arg(box.available.height())));
        // Each line of the message on one line of the label, and no more room than they take:
        // two lines, whatever line breaks were typed.
        const int lines = 2;
        QCOMPARE(box.labelLines, lines);
        const int lineSpacing = QFontMetrics(box.labelFont).lineSpacing();
        QVERIFY2(box.labelSize.height() <= std::max(lines * lineSpacing + 2, box.iconHeight),
                 qPrintable(QStringLiteral("label %1 pixels high for %2 lines of %3")
                                .arg(box.labelSize.height())
                                .arg(lines)
                                .arg(lineSpacing)));
        QCOMPARE(box.focus, QStringLiteral("Annuler"));
        // init() emptied the header, so an empty one here shows that the rejected text computed
        // nothing.
        QVERIFY(header_->text().isEmpty());
        QVERIFY(yearBox_->text() == text);
    }

    // Still responsive: a new year typed over the text computes at once.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Selecting everything makes the first key replace the old text; without it 2010 would be
    // added to what is there, as in 20092010.
    yearBox_->selectAll();
    TypeText(yearBox_, QStringLiteral("2010"));
    QTest::mouseClick(gregorian_, Qt::LeftButton);
    // The earlier call emptied the list, so this counts only boxes opened by the second click.
    QCOMPARE(answerer.takeAnswered().size(), std::size_t(0));
    QCOMPARE(header_->text(), QStringLiteral("Calendrier Grégorien - Année :  2010"));
}

// Typed texts with direction controls, right-to-left letters and line breaks: the box shows and
// screen readers read the echo in an isolate of its own, written out here character by
// character (FSI U+2068 .. PDI U+2069), so that the sentence around it keeps its order.
void HostileTextTest::echoKeepsItsDirectionToItself_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("echo");
    // The override is still open at the end, so a U+202C is added to close it before U+2069 ends
    // the echo's isolate.
    QTest::newRow("right-to-left override after the year")
        << u"2009\u202E"_s << u"\u20682009\u202E\u202C\u2069"_s;
    QTest::newRow("left-to-right override, closed")
        << u"\u202D2009\u202C"_s << u"\u2068\u202D2009\u202C\u2069"_s;
    QTest::newRow("two embeddings left open")
        << u"\u202A\u202B2009"_s << u"\u2068\u202A\u202B2009\u202C\u202C\u2069"_s;
    // A U+202C that closes nothing is harmless inside the isolate and is kept, with no partner
    // added.
    QTest::newRow("a closing embedding with nothing open")
        << u"\u202C2009"_s << u"\u2068\u202C2009\u2069"_s;
    // The first U+2069 closes the typed isolate and the second closes the one around the echo.
    QTest::newRow("right-to-left isolate left open")
        << u"\u2067\u05E9\u05E0\u05D4"_s << u"\u2068\u2067\u05E9\u05E0\u05D4\u2069\u2069"_s;
    // A stray U+2069 would end the echo's own isolate too early, so each one gets a U+2068 in
    // front of it to close instead.
    QTest::newRow("closing isolates with none open")
        << u"2009\u2069\u2069x"_s << u"\u20682009\u2068\u2069\u2068\u2069x\u2069"_s;
    // The typed U+2069 also ends the override opened inside its isolate, so the closing U+202C
    // goes just before it and not at the end of the echo.
    QTest::newRow("an isolate closing an override opened inside it")
        << u"\u2066\u202E20\u206909"_s << u"\u2068\u2066\u202E20\u202C\u206909\u2069"_s;
    QTest::newRow("right-to-left and left-to-right marks")
        << u"\u200F2009\u200E"_s << u"\u2068\u200F2009\u200E\u2069"_s;
    QTest::newRow("Arabic digits and letters")
        << u"\u0662\u0660\u0660\u0669 \u0633\u0646\u0629"_s
        << u"\u2068\u0662\u0660\u0660\u0669 \u0633\u0646\u0629\u2069"_s;
    QTest::newRow("Hebrew word") << u"\u05E9\u05E0\u05D4"_s << u"\u2068\u05E9\u05E0\u05D4\u2069"_s;
    // The pair counts as one line break and shows as a single arrow; the next row gives each of
    // its eight breaks an arrow of its own.
    QTest::newRow("CR LF, one mark") << u"2009\r\n1950"_s << u"\u20682009↵1950\u2069"_s;
    QTest::newRow("every other line break")
        << u"a\rb\nc\vd\fe\u0085f\u2028g\u2029h\u001Ei"_s << u"\u2068a↵b↵c↵d↵e↵f↵g↵h↵i\u2069"_s;
    // The separator becomes an arrow, which doesn't end the override as a real paragraph break
    // would, so the closing U+202C is still needed after it.
    QTest::newRow("paragraph separator after an override")
        << u"\u202E2009\u2029"_s << u"\u2068\u202E2009↵\u202C\u2069"_s;
    // The 39 sevens and the override make up the 40 characters, and the last three sevens are
    // dropped. The closing marks are added after the cut and don't count towards it; the ellipsis
    // stands outside the isolate.
    QTest::newRow("override in a text cut at 40")
        << QString(39, u'7') + u"\u202E777"_s
        << u"\u2068"_s + QString(39, u'7') + u"\u202E\u202C\u2069…"_s;
}

void HostileTextTest::echoKeepsItsDirectionToItself()
{
    QFETCH(QString, typed);
    QFETCH(QString, echo);
    enter(typed, Entry::Pasted);
    BoxAnswerer answerer;
    QTest::mouseClick(gregorian_, Qt::LeftButton);
    const std::vector<AnsweredBox> boxes = answerer.takeAnswered();
    QCOMPARE(boxes.size(), std::size_t(1));
    // Put together from the echo written out in the row, not from RejectionMessage(), so the
    // expected marks are those spelled out in the table.
    const QString expected = Expected::RejectionStart + echo + Expected::RejectionEnd;
    QCOMPARE(boxes.front().text, expected);
    QCOMPARE(boxes.front().spokenText, expected);
    QCOMPARE(boxes.front().labelLines, 2);
    // The year box keeps the text as it was typed.
    QVERIFY(yearBox_->text() == typed);
}

} // namespace

// The widgets need the QApplication that this macro creates. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(HostileTextTest)
#include "hostile_text_test.moc"
