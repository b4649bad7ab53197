// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Texts no keyboard would normally give, put into the real year box the way they can reach it
// (typed, pasted, or committed by an input method), then "Calcul Grégorien". Each text is
// accepted or rejected by the year rules, and a rejection echoes its first 40 characters in a box
// that still appears and fits on the screen; afterwards the window computes as before.

#include "expected_texts.h"
#include "form1_harness.h"
#include "typing.h"
#include "year_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTest>

#include <algorithm>
#include <cmath>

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
    // How the window's message shows it; nothing: as it is.
    const char16_t *shown;
};

const char16_t *const LineBreakMark = u"↵";

// The Unicode white space characters (the separators Zs, Zl, Zp and the spacing controls),
// then characters that look like nothing but are not spaces.
const Space WhiteSpaces[] = {
    {0x0009, "TAB", u"‹U+0009›"},
    {0x000A, "LINE FEED", LineBreakMark},
    {0x000B, "LINE TABULATION", LineBreakMark},
    {0x000C, "FORM FEED", LineBreakMark},
    {0x000D, "CARRIAGE RETURN", LineBreakMark},
    {0x0020, "SPACE", nullptr},
    {0x0085, "NEXT LINE", LineBreakMark},
    {0x00A0, "NO-BREAK SPACE", nullptr},
    {0x1680, "OGHAM SPACE MARK", nullptr},
    {0x2000, "EN QUAD", nullptr},
    {0x2001, "EM QUAD", nullptr},
    {0x2002, "EN SPACE", nullptr},
    {0x2003, "EM SPACE", nullptr},
    {0x2004, "THREE-PER-EM SPACE", nullptr},
    {0x2005, "FOUR-PER-EM SPACE", nullptr},
    {0x2006, "SIX-PER-EM SPACE", nullptr},
    {0x2007, "FIGURE SPACE", nullptr},
    {0x2008, "PUNCTUATION SPACE", nullptr},
    {0x2009, "THIN SPACE", nullptr},
    {0x200A, "HAIR SPACE", nullptr},
    {0x2028, "LINE SEPARATOR", LineBreakMark},
    {0x2029, "PARAGRAPH SEPARATOR", LineBreakMark},
    {0x202F, "NARROW NO-BREAK SPACE", nullptr},
    {0x205F, "MEDIUM MATHEMATICAL SPACE", nullptr},
    {0x3000, "IDEOGRAPHIC SPACE", nullptr},
};
const Space InvisibleNonSpaces[] = {
    {0x180E, "MONGOLIAN VOWEL SEPARATOR", u"‹U+180E›"},
    {0x200B, "ZERO WIDTH SPACE", u"‹U+200B›"},
    {0x2060, "WORD JOINER", u"‹U+2060›"},
    {0xFEFF, "ZERO WIDTH NO-BREAK SPACE", u"‹U+FEFF›"},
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

// The leading-number reading skips only blanks (the no-break spaces of French numbers among them),
// tabs and line feeds; the numeric test allows any white space around the number.
bool SkippedByLeadingNumber(char32_t code)
{
    return code == 0x20 || code == 0x09 || code == 0x0A || code == 0xA0 || code == 0x202F;
}

// A typed text as the window's message shows it: in its isolate, cut with "…" at its end, inside
// the isolate.
QString Isolated(const QString &shown, bool cut = false)
{
    return u"\u2068"_s + shown + (cut ? u"…"_s : QString()) + u"\u2069"_s;
}

// Whether the message box shows the typed text in its label's own font alone: every character is
// in the font, or is one the box shows by a mark (controls, format characters, line breaks).
bool ShownInTheFontAlone(const QString &typed, const QFont &font)
{
    // The font file itself, not the fonts Qt falls back on.
    const QRawFont file = QRawFont::fromFont(font);
    const QList<uint> codePoints = typed.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(), [&file](uint c) {
        return Expected::IsShownByAMark(char32_t(c)) || file.supportsCharacter(c);
    });
}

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
    void isolateMarksTakeNoRoom_data();
    void isolateMarksTakeNoRoom();
    void aHugePasteIsKeptWholeAndShownByItsBeginning();

private:
    void enter(const QString &text, Entry how);

    DesktopRecord record_;
    std::unique_ptr<Form1> window_;
    // These three belong to the window and stay valid only as long as window_ holds it.
    QLineEdit *yearBox_ = nullptr;
    QLabel *header_ = nullptr;
    QPushButton *gregorian_ = nullptr;
};

void HostileTextTest::initTestCase()
{
    window_ = std::make_unique<Form1>(TestEnvironment(record_));
    QVERIFY(ShowAndActivate(*window_));
    const Form1Controls controls(*window_);
    yearBox_ = controls.Text1;
    header_ = controls.results.front();
    gregorian_ = controls.Command1;
}

void HostileTextTest::init()
{
    // Each row starts from an empty year box and empty results, with the window active.
    Form1Controls(*window_).Command3->click();
    QVERIFY(ShowAndActivate(*window_));
}

void HostileTextTest::typedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<bool>("accepted");
    // The echo as the refusal shows it, between its isolate's marks.
    QTest::addColumn<QString>("shown");

    const QString year = u"2009"_s;
    const QString nul(1, QChar(u'\0'));
    const QString accepted;

    QTest::newRow("a megabyte of digits")
        << QString(1 << 20, u'9') << Entry::Pasted << false << Isolated(QString(40, u'9'), true);
    QTest::newRow("just over the old 32767 limit")
        << QString(32768, u'7') << Entry::Pasted << false << Isolated(QString(40, u'7'), true);
    QTest::newRow("the year then a megabyte of blanks")
        << year + QString(1 << 20, u' ') << Entry::Pasted << true << accepted;
    QTest::newRow("a megabyte of words") << u"an "_s.repeated(350000) << Entry::Pasted << false
                                         << Isolated(u"an "_s.repeated(13) + u"a"_s, true);
    // The echo keeps 32 code points of a character that has more. (The year box itself takes
    // Qt about 7 µs a mark to lay out each time it is drawn anew: 64 Ki of them here.)
    QTest::newRow("a letter under 64 Ki accents")
        << u"e"_s + QString(1 << 16, QChar(0x0301)) << Entry::Pasted << false
        << Isolated(u"e"_s + QString(31, QChar(0x0301)), true);
    // Wide characters, echoed 40 of them: the box still fits with each line whole.
    QTest::newRow("wide ligatures") << QString(60, QChar(0xFDFD)) << Entry::Pasted << false
                                    << Isolated(QString(40, QChar(0xFDFD)), true);
    QTest::newRow("wide cuneiform signs") << u"\U0001242B"_s.repeated(60) << Entry::Pasted << false
                                          << Isolated(u"\U0001242B"_s.repeated(40), true);
    QTest::newRow("full-width letters")
        << u"Ｗ"_s.repeated(60) << Entry::Pasted << false << Isolated(u"Ｗ"_s.repeated(40), true);
    QTest::newRow("a thousand lines") << u"2009\n"_s.repeated(1000) << Entry::Pasted << false
                                      << Isolated(u"2009↵"_s.repeated(8), true);

    QTest::newRow("markup bold") << u"<b>2009</b>"_s << Entry::Typed << false
                                 << Isolated(u"<b>2009</b>"_s);
    QTest::newRow("markup script") << u"<script>alert('x')</script>"_s << Entry::Typed << false
                                   << Isolated(u"<script>alert('x')</script>"_s);
    QTest::newRow("markup entity")
        << u"&lt;2009&gt;"_s << Entry::Typed << false << Isolated(u"&lt;2009&gt;"_s);
    QTest::newRow("markup image") << u"<img src=x onerror=alert(1)>2009"_s << Entry::Typed << false
                                  << Isolated(u"<img src=x onerror=alert(1)>2009"_s);
    QTest::newRow("markup comment before the year")
        << u"<!-- -->2009"_s << Entry::Typed << false << Isolated(u"<!-- -->2009"_s);

    // Controls (C0, DEL, C1): each shown by its code.
    QTest::newRow("control characters")
        << u"\x01\x02\x03"_s << Entry::Pasted << false << Isolated(u"‹U+0001›‹U+0002›‹U+0003›"_s);
    QTest::newRow("terminal colour codes") << u"\x1b[31m2009\x1b[0m"_s << Entry::Pasted << false
                                           << Isolated(u"‹U+001B›[31m2009‹U+001B›[0m"_s);
    QTest::newRow("backspace before the year")
        << u"\b2009"_s << Entry::Pasted << false << Isolated(u"‹U+0008›2009"_s);
    QTest::newRow("delete after the year")
        << u"2009\x7f"_s << Entry::Pasted << false << Isolated(u"2009‹U+007F›"_s);
    QTest::newRow("C1 controls after the year")
        << u"2009\u0080\u009B"_s << Entry::Pasted << false << Isolated(u"2009‹U+0080›‹U+009B›"_s);
    QTest::newRow("carriage return and line feed after the year")
        << u"2009\r\n"_s << Entry::Pasted << true << accepted;

    QTest::newRow("NUL after the year")
        << year + nul << Entry::Composed << false << Isolated(u"2009‹U+0000›"_s);
    QTest::newRow("NUL before the year")
        << nul + year << Entry::Composed << false << Isolated(u"‹U+0000›2009"_s);
    QTest::newRow("NUL alone") << nul << Entry::Composed << false << Isolated(u"‹U+0000›"_s);

    QTest::newRow("unpaired high surrogate")
        << QString(1, QChar(0xD800)) << Entry::Composed << false << Isolated(u"‹U+D800›"_s);
    QTest::newRow("year then unpaired high surrogate")
        << year + QChar(0xDBFF) << Entry::Composed << false << Isolated(u"2009‹U+DBFF›"_s);
    QTest::newRow("unpaired low surrogate then year")
        << QChar(0xDC00) + year << Entry::Composed << false << Isolated(u"‹U+DC00›2009"_s);
    QTest::newRow("surrogates in the wrong order")
        << QString(1, QChar(0xDC00)) + QChar(0xD800) << Entry::Composed << false
        << Isolated(u"‹U+DC00›‹U+D800›"_s);

    // Invisible format characters: each shown by its code.
    QTest::newRow("zero-width space after the year")
        << u"2009\u200B"_s << Entry::Pasted << false << Isolated(u"2009‹U+200B›"_s);
    QTest::newRow("soft hyphen inside the year")
        << u"20\u00AD09"_s << Entry::Pasted << false << Isolated(u"20‹U+00AD›09"_s);
    QTest::newRow("word joiner before the year")
        << u"\u20602009"_s << Entry::Pasted << false << Isolated(u"‹U+2060›2009"_s);
    QTest::newRow("right-to-left mark before")
        << u"\u200F2009"_s << Entry::Pasted << false << Isolated(u"‹U+200F›2009"_s);
    QTest::newRow("right-to-left mark after")
        << u"2009\u200F"_s << Entry::Pasted << false << Isolated(u"2009‹U+200F›"_s);
    QTest::newRow("left-to-right mark after")
        << u"2009\u200E"_s << Entry::Pasted << false << Isolated(u"2009‹U+200E›"_s);
    QTest::newRow("right-to-left override")
        << u"\u202E2009\u202C"_s << Entry::Pasted << false << Isolated(u"‹U+202E›2009‹U+202C›"_s);
    QTest::newRow("Arabic letter mark")
        << u"\u061C2009"_s << Entry::Pasted << false << Isolated(u"‹U+061C›2009"_s);
    QTest::newRow("Hebrew around the year")
        << u"שנה 2009 שנה"_s << Entry::Pasted << false << Isolated(u"שנה 2009 שנה"_s);

    QTest::newRow("emoji after the year")
        << u"2009\U0001F600"_s << Entry::Pasted << false << Isolated(u"2009\U0001F600"_s);
    QTest::newRow("family emoji") << u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s
                                  << Entry::Pasted << false
                                  << Isolated(u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s);
    QTest::newRow("flag before the year") << u"\U0001F1EB\U0001F1F72009"_s << Entry::Composed
                                          << false << Isolated(u"\U0001F1EB\U0001F1F72009"_s);
    QTest::newRow("keycap digits")
        << u"2\uFE0F\u20E30\uFE0F\u20E30\uFE0F\u20E39\uFE0F\u20E3"_s << Entry::Pasted << false
        << Isolated(u"2\uFE0F\u20E30\uFE0F\u20E30\uFE0F\u20E39\uFE0F\u20E3"_s);

    QTest::newRow("full-width digits")
        << u"２００９"_s << Entry::Typed << false << Isolated(u"２００９"_s);
    QTest::newRow("Arabic-Indic digits")
        << u"٢٠٠٩"_s << Entry::Typed << false << Isolated(u"٢٠٠٩"_s);
    QTest::newRow("Persian digits") << u"۲۰۰۹"_s << Entry::Typed << false << Isolated(u"۲۰۰۹"_s);
    QTest::newRow("Devanagari digits") << u"२००९"_s << Entry::Typed << false << Isolated(u"२००९"_s);
    QTest::newRow("Latin and Arabic-Indic digits mixed")
        << u"2٠09"_s << Entry::Typed << false << Isolated(u"2٠09"_s);
    QTest::newRow("mathematical bold digits")
        << u"\U0001D7EE\U0001D7EC\U0001D7EC\U0001D7F5"_s << Entry::Pasted << false
        << Isolated(u"\U0001D7EE\U0001D7EC\U0001D7EC\U0001D7F5"_s);

    // Thousands grouped as French numbers are written.
    QTest::newRow("grouped by a narrow no-break space")
        << u"2\u202F009"_s << Entry::Pasted << true << accepted;
    QTest::newRow("grouped by a no-break space")
        << u"2\u00A0009"_s << Entry::Typed << true << accepted;

    for (const Space &space : WhiteSpaces) {
        const QString s = Char(space.code);
        const QString shown = space.shown ? QString::fromUtf16(space.shown) : s;
        const bool skipped = SkippedByLeadingNumber(space.code);
        QTest::addRow("2009 between U+%04X %s", unsigned(space.code), space.name)
            << s + year + s << Entry::Pasted << skipped
            << (skipped ? accepted : Isolated(shown + year + shown));
        QTest::addRow("2009 followed by U+%04X %s", unsigned(space.code), space.name)
            << year + s << Entry::Pasted << true << accepted;
    }
    for (const Space &space : InvisibleNonSpaces) {
        const QString s = Char(space.code);
        const QString shown = QString::fromUtf16(space.shown);
        QTest::addRow("2009 between U+%04X %s", unsigned(space.code), space.name)
            << s + year + s << Entry::Pasted << false << Isolated(shown + year + shown);
        QTest::addRow("2009 followed by U+%04X %s", unsigned(space.code), space.name)
            << year + s << Entry::Pasted << false << Isolated(year + shown);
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
    QFETCH(QString, shown);

    enter(text, how);
    // The whole text reached the year box: it has no length limit and keeps what it is given.
    QCOMPARE(yearBox_->text().size(), text.size());
    QVERIFY(yearBox_->text() == text);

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
        QCOMPARE(box.text, Expected::RejectionShowing(shown));
        QVERIFY2(box.frame.width() <= box.available.width() &&
                     box.frame.height() <= box.available.height(),
                 qPrintable(QStringLiteral("box %1 x %2 on a screen of %3 x %4")
                                .arg(box.frame.width())
                                .arg(box.frame.height())
                                .arg(box.available.width())
                                .arg(box.available.height())));
        // Each line of the message on one line of the label, and no more room than they take:
        // two lines, whatever line breaks were typed, as high as the fonts their characters are
        // drawn in. Only a line wider than the screen even in the smallest size is wrapped (40
        // wide ligatures in a desktop's Arabic font), the box still on the screen.
        const int lines = box.labelLines;
        if (box.labelWraps) {
            QCOMPARE(box.labelFont.pointSizeF(), 6.0);
            QVERIFY(QFontMetricsF(box.labelFont).horizontalAdvance(box.text.split(u'\r').front()) >
                    box.labelSize.width());
        } else {
            QCOMPARE(lines, 2);
        }
        const int textHeight = int(std::ceil(box.labelTextHeight));
        QVERIFY2(box.labelSize.height() <= std::max(textHeight + 1, box.iconHeight),
                 qPrintable(QStringLiteral("label %1 pixels high for a text of %2")
                                .arg(box.labelSize.height())
                                .arg(textHeight)));
        // What is typed in no other script than the label font's, controls and invisible
        // characters included, pulls in no other font: two lines of the label's font.
        if (ShownInTheFontAlone(text.left(40), box.labelFont)) {
            const int lineSpacing = QFontMetrics(box.labelFont).lineSpacing();
            QVERIFY2(box.labelSize.height() <= std::max(lines * lineSpacing + 1, box.iconHeight),
                     qPrintable(QStringLiteral("label %1 pixels high for %2 lines of %3")
                                    .arg(box.labelSize.height())
                                    .arg(lines)
                                    .arg(lineSpacing)));
        }
        QCOMPARE(box.focus, QStringLiteral("Annuler"));
        QVERIFY(header_->text().isEmpty());
        QVERIFY(yearBox_->text() == text);
    }

    // Still responsive: a new year typed over the text computes at once.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    yearBox_->selectAll();
    TypeText(yearBox_, QStringLiteral("2010"));
    QTest::mouseClick(gregorian_, Qt::LeftButton);
    QCOMPARE(answerer.takeAnswered().size(), std::size_t(0));
    QCOMPARE(header_->text(), QStringLiteral("Calendrier Grégorien - Année :  2010"));
}

// Typed texts with direction controls, right-to-left letters and line breaks: the box shows and
// screen readers read the echo in an isolate of its own, written out here character by
// character (FSI U+2068 .. PDI U+2069), so that the sentence around it keeps its order. A typed
// direction control acts on nothing: it is shown by its code, as other invisible characters are.
void HostileTextTest::echoKeepsItsDirectionToItself_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("echo");
    QTest::newRow("right-to-left override after the year")
        << u"2009\u202E"_s << u"\u20682009‹U+202E›\u2069"_s;
    QTest::newRow("left-to-right override, closed")
        << u"\u202D2009\u202C"_s << u"\u2068‹U+202D›2009‹U+202C›\u2069"_s;
    QTest::newRow("two embeddings left open")
        << u"\u202A\u202B2009"_s << u"\u2068‹U+202A›‹U+202B›2009\u2069"_s;
    QTest::newRow("right-to-left isolate left open")
        << u"\u2067\u05E9\u05E0\u05D4"_s << u"\u2068‹U+2067›\u05E9\u05E0\u05D4\u2069"_s;
    QTest::newRow("closing isolates with none open")
        << u"2009\u2069\u2069x"_s << u"\u20682009‹U+2069›‹U+2069›x\u2069"_s;
    QTest::newRow("an isolate closing an override opened inside it")
        << u"\u2066\u202E20\u206909"_s << u"\u2068‹U+2066›‹U+202E›20‹U+2069›09\u2069"_s;
    QTest::newRow("right-to-left and left-to-right marks")
        << u"\u200F2009\u200E"_s << u"\u2068‹U+200F›2009‹U+200E›\u2069"_s;
    QTest::newRow("Arabic digits and letters")
        << u"\u0662\u0660\u0660\u0669 \u0633\u0646\u0629"_s
        << u"\u2068\u0662\u0660\u0660\u0669 \u0633\u0646\u0629\u2069"_s;
    QTest::newRow("Hebrew word") << u"\u05E9\u05E0\u05D4"_s << u"\u2068\u05E9\u05E0\u05D4\u2069"_s;
    QTest::newRow("CR LF, one mark") << u"2009\r\n1950"_s << u"\u20682009↵1950\u2069"_s;
    QTest::newRow("every other line break")
        << u"a\rb\nc\vd\fe\u0085f\u2028g\u2029h\u001Ei"_s << u"\u2068a↵b↵c↵d↵e↵f↵g↵h↵i\u2069"_s;
    QTest::newRow("paragraph separator after an override")
        << u"\u202E2009\u2029"_s << u"\u2068‹U+202E›2009↵\u2069"_s;
    QTest::newRow("override in a text cut at 40")
        << QString(39, u'7') + u"\u202E777"_s
        << u"\u2068"_s + QString(39, u'7') + u"‹U+202E›…\u2069"_s;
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
    const QString expected = Expected::RejectionShowing(echo);
    QCOMPARE(boxes.front().text, expected);
    QCOMPARE(boxes.front().spokenText, expected);
    QCOMPARE(boxes.front().labelLines, 2);
    // The year box keeps the text as it was typed.
    QVERIFY(yearBox_->text() == typed);
}

// The marks that isolate the echo show nothing and take no room, in whatever font the box has and
// whatever font the desktop would fall back on for them (Noto Sans Mono or Noto Sans, with taller
// lines, where the box's font has no glyph for them): the message with them is as high as
// without.
void HostileTextTest::isolateMarksTakeNoRoom_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("the desktop's sans-serif") << QString();
    QTest::newRow("DejaVu Sans, which has no glyph for them") << u"DejaVu Sans"_s;
    QTest::newRow("Liberation Sans, which has none either") << u"Liberation Sans"_s;
}

void HostileTextTest::isolateMarksTakeNoRoom()
{
    QFETCH(QString, family);
    const auto messageHeight = [&family](const QString &echo) {
        MessageBox box(nullptr, Expected::RejectionShowing(echo), Expected::RejectionTitle,
                       MessageBox::Icon::Warning, Expected::WarningButtons);
        if (!family.isEmpty())
            box.messageLabel()->setFont(QFont(family, 9));
        return box.messageLabel()->sizeHint().height();
    };
    QCOMPARE(messageHeight(u"\u20682009\u2069"_s), messageHeight(u"2009"_s));
}

} // namespace

QTEST_MAIN(HostileTextTest)
// A megabyte of combining marks after the year: the box keeps it whole for the calculation and
// its refusal's echo, while it lays out and draws only its beginning (what showing it costs is
// bench/click_bench's BM_LargePaste); keystrokes edit the whole text, and a short text typed
// over it is shown as usual again.
void HostileTextTest::aHugePasteIsKeptWholeAndShownByItsBeginning()
{
    auto *box = dynamic_cast<YearBox *>(yearBox_);
    QVERIFY(box);
    const QString pasted = u"2009"_s + QString(1 << 20, QChar(0x0301));
    yearBox_->setFocus();
    yearBox_->insert(pasted);
    QVERIFY(box->showsBeginningOnly());
    QVERIFY(yearBox_->text() == pasted);
    QTest::keyClick(yearBox_, Qt::Key_End);
    QTest::keyClick(yearBox_, Qt::Key_7);
    QVERIFY(yearBox_->text() == pasted + u"7"_s);
    // Drawn, the box shows something: its beginning.
    const QImage drawn = yearBox_->grab().toImage();
    QVERIFY(!drawn.isNull());

    BoxAnswerer answerer;
    QTest::mouseClick(gregorian_, Qt::LeftButton);
    const std::vector<AnsweredBox> boxes = answerer.takeAnswered();
    QCOMPARE(boxes.size(), std::size_t(1));
    // The echo is of the whole text: "200", then the 9 under its accents, cut at 32 code points.
    QCOMPARE(boxes.front().text,
             Expected::RejectionShowing(Isolated(u"2009"_s + QString(31, QChar(0x0301)), true)));

    yearBox_->setFocus();
    yearBox_->selectAll();
    QTest::keyClicks(yearBox_, u"2009"_s);
    QVERIFY(!box->showsBeginningOnly());
    QCOMPARE(yearBox_->text(), u"2009"_s);
    QTest::mouseClick(gregorian_, Qt::LeftButton);
    QCOMPARE(header_->text(), Header2009);
}

#include "hostile_text_test.moc"
