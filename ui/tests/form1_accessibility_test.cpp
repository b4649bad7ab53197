// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Form1 as assistive tools and keyboard users meet it: names, roles and relations through
// Qt's accessibility interfaces, the announcements a calculation sends, and a visible focus.

#include "expected_texts.h"
#include "form1.h"
#include "form1_harness.h"
#include "layout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Turning accessibility on needs the platform's own switch, which Qt keeps in its private API;
// the bus does it when a screen reader starts.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cmath>
#include <memory>
#include <optional>

namespace
{

// The window under test, and the object names of the controls it announced a new name for.
QPointer<QWidget> &WatchedWindow()
{
    static QPointer<QWidget> window;
    return window;
}

QStringList &NameChanges()
{
    static QStringList changes;
    return changes;
}

// The name each announced control had when its announcement went out.
QStringList &NamesAnnounced()
{
    static QStringList names;
    return names;
}

// The titles of the boxes announced as alerts and known to screen readers as alerts.
QStringList &Alerts()
{
    static QStringList titles;
    return titles;
}

// What the window's notification said, each time it appeared, with the role it had.
struct Announcement {
    QString text;
    QAccessible::Role role;
};

QList<Announcement> &Announcements()
{
    static QList<Announcement> announcements;
    return announcements;
}

// The events of the window's controls, in their order, as "object:event" (Focus, NameChanged,
// ObjectShow, and the year box's text changes as TextChanged).
QStringList &Events()
{
    static QStringList events;
    return events;
}

// The controls of the window that start or stop being among its area's children, in order:
// "Label3:created", "Label3:gone".
QStringList &ChildrenChanges()
{
    static QStringList changes;
    return changes;
}

// Where the focus went on the menu bar, as a screen reader learns it from each focus event: the
// entry's name, role and whether it said it was focused and selected when the event came.
struct MenuBarFocus {
    QString name;
    QAccessible::Role role;
    bool focused;
    bool selected;
};

QList<MenuBarFocus> &MenuBarFocusEvents()
{
    static QList<MenuBarFocus> events;
    return events;
}

QString EventName(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::Focus:
        return QStringLiteral("Focus");
    case QAccessible::NameChanged:
        return QStringLiteral("NameChanged");
    case QAccessible::ObjectShow:
        return QStringLiteral("ObjectShow");
    case QAccessible::TextRemoved:
    case QAccessible::TextInserted:
    case QAccessible::TextUpdated:
        return QStringLiteral("TextChanged");
    default:
        return QString();
    }
}

// Message boxes announce their own texts; only the window's controls count as name changes.
void RecordNameChanges(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Alert) {
        auto *box = qobject_cast<QWidget *>(event->object());
        const QAccessibleInterface *known = QAccessible::queryAccessibleInterface(box);
        if (box && known && known->role() == QAccessible::AlertMessage)
            Alerts().append(box->windowTitle());
    }
    if (event->type() == QAccessible::Focus && qobject_cast<QMenuBar *>(event->object()) &&
        event->child() >= 0) {
        const QAccessibleInterface *entry = event->accessibleInterface();
        MenuBarFocusEvents().append({entry->text(QAccessible::Name), entry->role(),
                                     bool(entry->state().focused), bool(entry->state().selected)});
    }
    auto *widget = qobject_cast<QWidget *>(event->object());
    if (event->type() == QAccessible::NameChanged && widget && WatchedWindow() &&
        widget->window() == WatchedWindow() && widget->objectName() != QLatin1String("announcer")) {
        NameChanges().append(widget->objectName());
        NamesAnnounced().append(event->accessibleInterface()->text(QAccessible::Name));
    }
    if (widget && WatchedWindow() && widget->window() == WatchedWindow()) {
        if (event->type() == QAccessible::ObjectCreated)
            ChildrenChanges().append(widget->objectName() + QStringLiteral(":created"));
        if (event->type() == QAccessible::ObjectDestroyed)
            ChildrenChanges().append(widget->objectName() + QStringLiteral(":gone"));
        if (const QString name = EventName(event->type()); !name.isEmpty())
            Events().append(widget->objectName() + QLatin1Char(':') + name);
        if (event->type() == QAccessible::ObjectShow &&
            event->accessibleInterface()->role() == QAccessible::Notification) {
            Announcements().append({event->accessibleInterface()->text(QAccessible::Name),
                                    event->accessibleInterface()->role()});
        }
    }
}

const QStringList LinesOfACalculation = {"Label3", "Label4", "Label5", "Label6",
                                         "Label7", "Label8", "Label10"};

} // namespace

class Form1AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAndRoles_data();
    void namesAndRoles();
    void yearBoxIsLabelledByItsPrompt();
    void readOrderFollowsTheWindow();
    void resultLinesReadTheirTexts();
    void julianLinesSayTheirGregorianDatesInFull();
    void yearBoxIsReadWhole_data();
    void yearBoxIsReadWhole();
    void yearBoxIsEditedThroughItsText();
    void noButtonClaimsToBeTheDefault();
    void calculationAnnouncesItsLines_data();
    void calculationAnnouncesItsLines();
    void boxesAreAnnouncedAsAlerts();
    void runsAreSpokenWithoutMovingTheFocus_data();
    void runsAreSpokenWithoutMovingTheFocus();
    void enterOnTheButtonAgainRecalculates();
    void refreshFocusesTheYearBoxBeforeEmptyingIt();
    void menuBarEntriesSayTheirRoleAndState();
    void focusIsVisibleAlongTheTabOrder();
    void focusFrameLeavesGeometryAlone();
    void yearBoxFocusFrameIsWholeOnEverySide();

private:
    template <typename Widget = QWidget> Widget *control(const char *name) const
    {
        auto *widget = window_->findChild<Widget *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void calculate(const QString &year, const char *button);

    DesktopRecord desktop_;
    std::unique_ptr<Form1> window_;
};

void Form1AccessibilityTest::initTestCase()
{
    QAccessible::installUpdateHandler(RecordNameChanges);
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void Form1AccessibilityTest::init()
{
    // 15 April 2009: the Gregorian 2009 feasts up to Easter are past, the others to come.
    desktop_ = {};
    window_ = std::make_unique<Form1>(TestEnvironment(desktop_));
    QVERIFY(ShowAndActivate(*window_));
    WatchedWindow() = window_.get();
    NameChanges().clear();
    NamesAnnounced().clear();
    Announcements().clear();
    Events().clear();
    MenuBarFocusEvents().clear();
}

void Form1AccessibilityTest::cleanup()
{
    window_.reset();
}

void Form1AccessibilityTest::calculate(const QString &year, const char *button)
{
    auto *yearBox = control<QLineEdit>("Text1");
    yearBox->setText(year);
    control<QPushButton>(button)->click();
}

void Form1AccessibilityTest::namesAndRoles_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("described");

    const auto row = [](const char *object, QAccessible::Role role, const QString &name,
                        bool described = false) {
        QTest::newRow(object) << QString::fromLatin1(object) << int(role) << name << described;
    };
    row("Form1", QAccessible::Window, "Calcul du Jour de Pâques - Calendrier Grégorien & Julien.");
    row("Image1", QAccessible::Graphic, "Bandeau décoratif");
    row("Line1", QAccessible::Client, "Trait de séparation");
    // The prompt without the row of dots that leads the eye to the box.
    row("Label2", QAccessible::StaticText, "Indiquez l'Année recherchée (Entre 1950 et 2100)");
    row("Text1", QAccessible::EditableText, "Indiquez l'Année recherchée (Entre 1950 et 2100)",
        true);
    row("Label9", QAccessible::StaticText, "Flèche vers la zone de saisie de l'année");
    for (const char *result : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"})
        row(result, QAccessible::StaticText, QString());
    // The status line is the window's status bar, which a screen reader finds by its command.
    row("Label10", QAccessible::StatusBar, "Indiquez une année pour la recherche ...");
    row("Command1", QAccessible::Button, "Calcul Grégorien", true);
    row("Command2", QAccessible::Button, "Calcul Julien", true);
    row("Command3", QAccessible::Button, "Rafraîchir", true);
    row("Command4", QAccessible::Button, "Quitter", true);
}

void Form1AccessibilityTest::namesAndRoles()
{
    QFETCH(QString, objectName);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, described);

    QObject *object = objectName == window_->objectName()
                          ? window_.get()
                          : window_->findChild<QObject *>(objectName);
    QVERIFY(object);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Descriptions are French sentences; what they say is for people, not for this test.
    QCOMPARE(!iface->text(QAccessible::Description).isEmpty(), described);
    if (described)
        QVERIFY(iface->text(QAccessible::Description).endsWith(QLatin1Char('.')));
}

void Form1AccessibilityTest::yearBoxIsLabelledByItsPrompt()
{
    auto *prompt = control<QLabel>("Label2");
    auto *yearBox = control<QLineEdit>("Text1");
    QCOMPARE(prompt->buddy(), yearBox);

    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(yearBox);
    const auto labels = box->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.constFirst().first->object(), prompt);
    const auto labelled =
        QAccessible::queryAccessibleInterface(prompt)->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.constFirst().first->object(), yearBox);
}

void Form1AccessibilityTest::readOrderFollowsTheWindow()
{
    // A screen reader walks the children in order: first the menu bar, then the client area.
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window_.get());
    QCOMPARE(frame->childCount(), 2);
    QCOMPARE(frame->child(0)->role(), QAccessible::MenuBar);
    QCOMPARE(frame->child(1)->object(), window_->centralWidget());

    // In the client area, the left column from top to bottom, then the buttons on the right
    // from top to bottom, as the Tab key does. The banner, the separator and the arrow are
    // decoration, and the notification says what the lines already hold: none is read.
    // The result lines are read only once they hold text: before any calculation, and again
    // after "Rafraîchir", a screen reader's review meets no blank items.
    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(window_->centralWidget());
    const auto readOrder = [client, this] {
        QStringList names;
        for (int i = 0; i < client->childCount(); ++i) {
            QAccessibleInterface *child = client->child(i);
            if (client->indexOfChild(child) != i ||
                child->parent()->object() != window_->centralWidget())
                return QStringList{QStringLiteral("child %1 out of place").arg(i)};
            names << child->object()->objectName();
        }
        return names;
    };
    const QStringList beforeAnyResult = {"Label1",   "Label2",   "Text1",    "Label10",
                                         "Command1", "Command2", "Command3", "Command4"};
    QCOMPARE(readOrder(), beforeAnyResult);
    for (const char *blank : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control(blank));
        QVERIFY2(iface && client->indexOfChild(iface) == -1, blank);
    }
    ChildrenChanges().clear();
    calculate(QStringLiteral("2009"), "Command1");
    // Each line that starts saying something is told to the bridge as a new child of the area.
    QCOMPARE(ChildrenChanges(),
             QStringList({"Label3:created", "Label4:created", "Label5:created", "Label6:created",
                          "Label7:created", "Label8:created"}));
    const QStringList expected = {"Label1",   "Label2",   "Text1",    "Label3",  "Label4",
                                  "Label5",   "Label6",   "Label7",   "Label8",  "Label10",
                                  "Command1", "Command2", "Command3", "Command4"};
    const QStringList order = readOrder();
    QCOMPARE(order, expected);
    for (const char *leftOut : {"Image1", "Line1", "Label9", "announcer"}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control(leftOut));
        QVERIFY2(iface && client->indexOfChild(iface) == -1, leftOut);
    }

    // Within each column, every control starts no higher than the one read before it.
    int previousTop[2] = {-1, -1};
    for (const QString &name : order) {
        const QRect place = control(name.toLatin1().constData())->geometry();
        const bool rightColumn = name.startsWith(QLatin1String("Command"));
        QVERIFY2(place.top() >= previousTop[rightColumn], qPrintable(name));
        previousTop[rightColumn] = place.top();
    }

    // "Rafraîchir" empties the lines: they leave the reading order again, each told as gone.
    ChildrenChanges().clear();
    control<QPushButton>("Command3")->click();
    QCOMPARE(readOrder(), beforeAnyResult);
    QCOMPARE(ChildrenChanges().size(), qsizetype(6));
    QVERIFY(ChildrenChanges().constFirst().endsWith(QLatin1String(":gone")));
}

void Form1AccessibilityTest::resultLinesReadTheirTexts()
{
    calculate(QStringLiteral("2009"), "Command1");
    const QStringList expected = Expected::ResultLines(Expected::Gregorian2009)
                                 << Expected::StatusAfterGregorian;
    for (int i = 0; i < LinesOfACalculation.size(); ++i) {
        auto *label = control<QLabel>(LinesOfACalculation[i].toLatin1().constData());
        QCOMPARE(label->text(), expected[i]);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 expected[i]);
    }
}

// On the screen the Gregorian date of a Julian line stays short; a screen reader hears it in
// full, not digit by digit. A Gregorian run after it is heard as it reads again.
void Form1AccessibilityTest::julianLinesSayTheirGregorianDatesInFull()
{
    calculate(QStringLiteral("2009"), "Command2");
    const QStringList shown = Expected::ResultLines(Expected::Julian2009);
    const QStringList spoken = {
        QStringLiteral("Calendrier Julien - Année :  2009"),
        QStringLiteral("  Le Mardi-Gras était le mardi 18 février 2009  (mardi 3 mars 2009)"),
        QStringLiteral("  Le Jour des Cendres était le mercredi 19 février 2009  (mercredi 4 mars "
                       "2009)"),
        QStringLiteral("  Pâques sera le dimanche 6 avril 2009  (dimanche 19 avril 2009)"),
        QStringLiteral("  L'Ascension sera le jeudi 15 mai 2009  (jeudi 28 mai 2009)"),
        QStringLiteral("  La Pentecôte sera le dimanche 25 mai 2009  (dimanche 7 juin 2009)"),
    };
    for (int i = 0; i < 6; ++i) {
        auto *label = control<QLabel>(LinesOfACalculation[i].toLatin1().constData());
        QCOMPARE(label->text(), shown[i]);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), spoken[i]);
    }
    calculate(QStringLiteral("2009"), "Command1");
    for (int i = 0; i < 6; ++i) {
        auto *label = control<QLabel>(LinesOfACalculation[i].toLatin1().constData());
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 label->text());
    }
}

// A screen reader reads the year box by the runs of its text's attributes: one run must cover
// the whole text, from every offset, or the text is read without its last character.
void Form1AccessibilityTest::yearBoxIsReadWhole_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a year") << "1949";
    QTest::newRow("one digit") << "7";
    QTest::newRow("letters and blanks") << " abc 2009 ";
    QTest::newRow("nothing") << "";
}

void Form1AccessibilityTest::yearBoxIsReadWhole()
{
    QFETCH(QString, typed);
    auto *yearBox = control<QLineEdit>("Text1");
    yearBox->setText(typed);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(yearBox);
    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(box->text(QAccessible::Value), typed);
    QCOMPARE(text->characterCount(), typed.size());
    QCOMPARE(text->text(0, text->characterCount()), typed);
    for (int offset = 0; offset <= typed.size(); ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, typed.size());
    }
    // Tab into the box selects its text, which a screen reader says whole too.
    yearBox->selectAll();
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), typed.isEmpty() ? 0 : 1);
    text->selection(0, &start, &end);
    QCOMPARE(end - start, typed.size());
    QVERIFY(box->state().editable);
    QVERIFY(box->state().selectableText);
}

void Form1AccessibilityTest::yearBoxIsEditedThroughItsText()
{
    auto *yearBox = control<QLineEdit>("Text1");
    QAccessibleEditableTextInterface *edit =
        QAccessible::queryAccessibleInterface(yearBox)->editableTextInterface();
    QVERIFY(edit);
    edit->insertText(0, QStringLiteral("2009"));
    QCOMPARE(yearBox->text(), QStringLiteral("2009"));
    edit->replaceText(2, 4, QStringLiteral("10"));
    QCOMPARE(yearBox->text(), QStringLiteral("2010"));
    edit->deleteText(0, 2);
    QCOMPARE(yearBox->text(), QStringLiteral("10"));
    QAccessibleTextInterface *text =
        QAccessible::queryAccessibleInterface(yearBox)->textInterface();
    text->setCursorPosition(1);
    QCOMPARE(yearBox->cursorPosition(), 1);
    // The characters are where the box draws them, one after the other.
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    QVERIFY(first.isValid() && second.isValid());
    QVERIFY(second.left() >= first.right());
    QVERIFY(yearBox->rect().translated(yearBox->mapToGlobal(QPoint())).intersects(first));
    QCOMPARE(text->offsetAtPoint(second.center()), 1);
}

// The window has no default button, and no button says it has become one when it takes the
// focus; Return on a focused button still presses it, and in the year box starts nothing.
void Form1AccessibilityTest::noButtonClaimsToBeTheDefault()
{
    control<QLineEdit>("Text1")->setText(QStringLiteral("2009"));
    for (const char *name : {"Command1", "Command2", "Command3"}) {
        auto *button = control<QPushButton>(name);
        button->setFocus();
        QVERIFY(button->hasFocus());
        QVERIFY2(!QAccessible::queryAccessibleInterface(button)->state().defaultButton, name);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicked.size(), 1);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.size(), 2);
    }
    auto *yearBox = control<QLineEdit>("Text1");
    yearBox->setText(QStringLiteral("2010"));
    yearBox->setFocus();
    Announcements().clear();
    QTest::keyClick(yearBox, Qt::Key_Return);
    QVERIFY(Announcements().isEmpty());
    QCOMPARE(control<QLabel>("Label3")->text(), QString());
}

void Form1AccessibilityTest::calculationAnnouncesItsLines_data()
{
    // Steps before the one watched, as "year button" pairs; then the watched step.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("button");
    // The labels announced, in the order the window writes them.
    QTest::addColumn<QStringList>("announced");

    QTest::newRow("first Gregorian run: every line and the status")
        << QStringList() << "2009"
        << "Command1" << LinesOfACalculation;
    QTest::newRow("same run again: every line again, unchanged as they are")
        << QStringList{"2009 Command1"} << "2009"
        << "Command1" << LinesOfACalculation;
    QTest::newRow("Julian run after a Gregorian one: every line and the Julian note")
        << QStringList{"2009 Command1"} << "2009"
        << "Command2" << LinesOfACalculation;
    QTest::newRow("second Julian run of the same year: the lines and the unchanged note")
        << QStringList{"2009 Command2"} << "2009"
        << "Command2" << LinesOfACalculation;
    QTest::newRow("rejected Gregorian year: only the status line")
        << QStringList{"2009 Command2"} << "abc"
        << "Command1" << QStringList{"Label10"};
    QTest::newRow("rejected Julian year: nothing") << QStringList{"2009 Command1"} << "1949"
                                                   << "Command2" << QStringList();
    // Rafraîchir empties Label8 before Label7.
    QTest::newRow("Rafraîchir after results: the emptied lines and the status")
        << QStringList{"2009 Command2"} << ""
        << "Command3"
        << QStringList{"Label3", "Label4", "Label5", "Label6", "Label8", "Label7", "Label10"};
    QTest::newRow("Rafraîchir twice: the status again, the empty lines say nothing")
        << QStringList{"2009 Command2", " Command3"} << ""
        << "Command3" << QStringList{"Label10"};
}

void Form1AccessibilityTest::calculationAnnouncesItsLines()
{
    QFETCH(QStringList, before);
    QFETCH(QString, year);
    QFETCH(QString, button);
    QFETCH(QStringList, announced);

    const auto step = [this](const QString &typed, const QString &pressed) {
        const bool rejected =
            (pressed == QLatin1String("Command1") || pressed == QLatin1String("Command2")) &&
            typed != QLatin1String("2009");
        std::optional<BoxAnswerer> user;
        if (rejected)
            user.emplace(Press(QStringLiteral("Annuler")));
        calculate(typed, pressed.toLatin1().constData());
        if (rejected)
            QCOMPARE(user->answered().size(), std::size_t(1));
    };
    for (const QString &pair : before) {
        const qsizetype blank = pair.lastIndexOf(QLatin1Char(' '));
        step(pair.left(blank), pair.mid(blank + 1));
    }
    NameChanges().clear();
    NamesAnnounced().clear();
    step(year, button);

    // One announcement for each line written, nothing for the others; each goes out once the
    // label holds its new text and name, so a screen reader that reads the name then hears the
    // new line.
    QCOMPARE(NameChanges(), announced);
    for (int i = 0; i < announced.size(); ++i) {
        auto *label = control<QLabel>(announced[i].toLatin1().constData());
        QCOMPARE(NamesAnnounced()[i],
                 QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name));
    }
}

void Form1AccessibilityTest::boxesAreAnnouncedAsAlerts()
{
    Alerts().clear();
    BoxAnswerer user;
    calculate(QStringLiteral("abc"), "Command1");
    window_->findChild<QAction *>(QStringLiteral("MnApropos"))->trigger();
    QCOMPARE(user.answered().size(), std::size_t(2));
    QCOMPARE(Alerts(), (QStringList{Expected::RejectionTitle, Expected::AboutTitle}));
}

void Form1AccessibilityTest::runsAreSpokenWithoutMovingTheFocus_data()
{
    // Steps before the one watched, as "year button" pairs; then the watched step.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("button");
    // What the notification says, once, or nothing.
    QTest::addColumn<QString>("spoken");

    const QString gregorian2009 =
        QStringLiteral("Calendrier Grégorien - Année : 2009. "
                       "Le Mardi-Gras était le mardi 24 février 2009. "
                       "Le Jour des Cendres était le mercredi 25 février 2009. "
                       "Pâques était le dimanche 12 avril 2009. "
                       "L'Ascension sera le jeudi 21 mai 2009. "
                       "La Pentecôte sera le dimanche 31 mai 2009.");
    // The Gregorian dates of the Julian lines are said in full, not digit by digit.
    const QString julian2009 = QStringLiteral(
        "Calendrier Julien - Année : 2009. "
        "Le Mardi-Gras était le mardi 18 février 2009 (mardi 3 mars 2009). "
        "Le Jour des Cendres était le mercredi 19 février 2009 (mercredi 4 mars 2009). "
        "Pâques sera le dimanche 6 avril 2009 (dimanche 19 avril 2009). "
        "L'Ascension sera le jeudi 15 mai 2009 (jeudi 28 mai 2009). "
        "La Pentecôte sera le dimanche 25 mai 2009 (dimanche 7 juin 2009). "
        "Pour les calculs dans le Calendrier Julien, la correspondance avec le Grégorien est "
        "indiquée entre parenthèses, soit 13 jours plus tard.");
    QTest::newRow("Gregorian run: the heading and the five lines, then the status line")
        << QStringList() << "2009"
        << "Command1" << gregorian2009 + " Choisissez une Option de Calcul ...";
    QTest::newRow("the same run again is said again")
        << QStringList{"2009 Command1"} << "2009"
        << "Command1" << gregorian2009 + " Choisissez une Option de Calcul ...";
    QTest::newRow("Julian run: the lines, then the Julian note")
        << QStringList{"2009 Command1"} << "2009"
        << "Command2" << julian2009;
    QTest::newRow("rejected Gregorian year at start: the status line that changed")
        << QStringList() << "abc"
        << "Command1"
        << "Choisissez une Option de Calcul ...";
    QTest::newRow("rejected Gregorian year, status unchanged: the box alone")
        << QStringList{"2009 Command1"} << "abc"
        << "Command1" << QString();
    QTest::newRow("rejected Julian year: the box alone") << QStringList{"2009 Command2"} << "1949"
                                                         << "Command2" << QString();
    QTest::newRow("Rafraîchir: the status line")
        << QStringList{"2009 Command2"} << ""
        << "Command3"
        << "Choisissez une Année et une Option de Calcul ...";
}

void Form1AccessibilityTest::runsAreSpokenWithoutMovingTheFocus()
{
    QFETCH(QStringList, before);
    QFETCH(QString, year);
    QFETCH(QString, button);
    QFETCH(QString, spoken);

    const auto step = [this](const QString &typed, const QString &pressed) {
        const bool rejected =
            pressed != QLatin1String("Command3") && typed != QLatin1String("2009");
        std::optional<BoxAnswerer> user;
        if (rejected)
            user.emplace(Press(QStringLiteral("Annuler")));
        auto *pushed = control<QPushButton>(pressed.toLatin1().constData());
        control<QLineEdit>("Text1")->setText(typed);
        pushed->setFocus();
        QTest::keyClick(pushed, Qt::Key_Return);
        if (rejected)
            QCOMPARE(user->answered().size(), std::size_t(1));
    };
    for (const QString &pair : before) {
        const qsizetype blank = pair.lastIndexOf(QLatin1Char(' '));
        step(pair.left(blank), pair.mid(blank + 1));
    }
    Announcements().clear();
    Events().clear();
    step(year, button);

    if (spoken.isEmpty()) {
        QVERIFY(Announcements().isEmpty());
        return;
    }
    QCOMPARE(Announcements().size(), 1);
    QCOMPARE(Announcements().constFirst().text, spoken);
    // Said once every line holds its new text, from an object outside the reading order.
    QCOMPARE(Events().constLast(), QStringLiteral("announcer:ObjectShow"));
    // An accepted run leaves the focus on the button pressed (a rejection's box puts it back in
    // the year box, which the commands test checks).
    if (year == QLatin1String("2009") && button != QLatin1String("Command3"))
        QCOMPARE(QApplication::focusWidget(), control(button.toLatin1().constData()));
}

void Form1AccessibilityTest::enterOnTheButtonAgainRecalculates()
{
    auto *yearBox = control<QLineEdit>("Text1");
    QTest::keyClicks(yearBox, QStringLiteral("2009"));
    QTest::keyClick(yearBox, Qt::Key_Tab);
    auto *gregorian = control<QPushButton>("Command1");
    QVERIFY(gregorian->hasFocus());
    QTest::keyClick(gregorian, Qt::Key_Return);
    QVERIFY(gregorian->hasFocus());
    // A new year typed elsewhere, then Enter on the same button: a new run, said anew.
    yearBox->setText(QStringLiteral("2010"));
    QTest::keyClick(gregorian, Qt::Key_Enter);
    QVERIFY(gregorian->hasFocus());
    QCOMPARE(Announcements().size(), 2);
    QVERIFY(Announcements()[0].text.contains(QStringLiteral("Année : 2009.")));
    QVERIFY(
        Announcements()[1].text.contains(QStringLiteral("Pâques sera le dimanche 4 avril 2010.")));
    for (const Announcement &announcement : Announcements())
        QCOMPARE(announcement.role, QAccessible::Notification);
}

void Form1AccessibilityTest::refreshFocusesTheYearBoxBeforeEmptyingIt()
{
    calculate(QStringLiteral("2009"), "Command1");
    auto *refresh = control<QPushButton>("Command3");
    refresh->setFocus();
    Events().clear();
    QTest::keyClick(refresh, Qt::Key_Return);
    const qsizetype focus = Events().indexOf(QStringLiteral("Text1:Focus"));
    const qsizetype emptied = Events().indexOf(QStringLiteral("Text1:TextChanged"));
    const qsizetype firstLine = Events().indexOf(QStringLiteral("Label3:NameChanged"));
    QVERIFY2(focus >= 0 && emptied > focus && firstLine > focus, qPrintable(Events().join(' ')));
    QVERIFY(control<QLineEdit>("Text1")->text().isEmpty());
    QVERIFY(control("Text1")->hasFocus());
}

void Form1AccessibilityTest::menuBarEntriesSayTheirRoleAndState()
{
    // Alt alone puts the menu bar's highlight on its first entry, the arrows move it: a screen
    // reader hears where the focus went, a menu item that says it is focused and selected, its
    // access key as its shortcut; the others are focusable and selectable, neither focused nor
    // selected.
    const QStringList names = {"Explications", "A Propos", "Quitter"};
    const QStringList keys = {"Alt+E", "Alt+A", "Alt+Q"};
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(window_->menuBar());
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), names.size());
    const auto highlightIsOn = [&](int highlighted) {
        for (int i = 0; i < names.size(); ++i) {
            QAccessibleInterface *entry = bar->child(i);
            if (!entry || entry->role() != QAccessible::MenuItem ||
                entry->text(QAccessible::Name) != names[i] ||
                entry->text(QAccessible::Accelerator) != keys[i] || entry->parent() != bar ||
                bar->indexOfChild(entry) != i)
                return false;
            const QAccessible::State state = entry->state();
            if (!state.focusable || !state.selectable || state.disabled || state.invisible ||
                bool(state.focused) != (i == highlighted) ||
                bool(state.selected) != (i == highlighted))
                return false;
        }
        return true;
    };
    QVERIFY(highlightIsOn(-1));
    auto *yearBox = control<QLineEdit>("Text1");
    QVERIFY(yearBox->hasFocus());

    QTest::keyClick(yearBox, Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), window_->menuBar());
    QVERIFY(highlightIsOn(0));
    QCOMPARE(MenuBarFocusEvents().size(), 1);
    QCOMPARE(MenuBarFocusEvents().constLast().name, names[0]);
    QCOMPARE(MenuBarFocusEvents().constLast().role, QAccessible::MenuItem);
    QVERIFY(MenuBarFocusEvents().constLast().focused);
    QVERIFY(MenuBarFocusEvents().constLast().selected);
    // The entry is where the screen shows it, in the bar.
    const QRect place = bar->child(0)->rect();
    QVERIFY(!place.isEmpty());
    QVERIFY(bar->rect().contains(place));

    QTest::keyClick(window_->menuBar(), Qt::Key_Right);
    QVERIFY(highlightIsOn(1));
    QCOMPARE(MenuBarFocusEvents().constLast().name, names[1]);
    QVERIFY(MenuBarFocusEvents().constLast().focused);

    // Tab leaves the menu bar: no entry is focused or selected any more.
    QTest::keyClick(window_->menuBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), yearBox);
    QVERIFY(highlightIsOn(-1));

    // Pressed through its action interface, an entry does what its click does.
    QAccessibleActionInterface *press = bar->child(1)->actionInterface();
    QVERIFY(press);
    QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(press->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{keys[1]});
}

void Form1AccessibilityTest::focusIsVisibleAlongTheTabOrder()
{
    // The share of a control's outermost pixels, corners left out, that are dark: on the
    // window's light colours, a dark frame all round is what shows the focus.
    const auto darkEdge = [](QWidget *widget) {
        const QImage image = widget->grab().toImage();
        const double ratio = image.devicePixelRatio();
        const int corner = 4 * qRound(ratio);
        // The last device pixels wholly inside the control: at a fractional scale the pixel
        // cut by the control's edge is left out.
        const int right = int(std::floor(widget->width() * ratio)) - 1;
        const int bottom = int(std::floor(widget->height() * ratio)) - 1;
        int dark = 0;
        int all = 0;
        const auto count = [&](int x, int y) {
            ++all;
            dark += qGray(image.pixel(x, y)) < 100;
        };
        for (int x = corner; x < right - corner; ++x) {
            count(x, 0);
            count(x, bottom);
        }
        for (int y = corner; y < bottom - corner; ++y) {
            count(0, y);
            count(right, y);
        }
        return double(dark) / all;
    };
    const QList<QWidget *> tabOrder = {control("Text1"), control("Command1"), control("Command2"),
                                       control("Command3"), control("Command4")};
    QVERIFY(tabOrder.constFirst()->hasFocus());
    for (int i = 0; i <= tabOrder.size(); ++i) {
        QWidget *focused = tabOrder[i % tabOrder.size()];
        QVERIFY2(focused->hasFocus(), qPrintable(focused->objectName()));
        QVERIFY2(darkEdge(focused) >= 0.9, qPrintable(focused->objectName()));
        for (QWidget *other : tabOrder) {
            if (other != focused)
                QVERIFY2(darkEdge(other) <= 0.1, qPrintable(other->objectName()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void Form1AccessibilityTest::focusFrameLeavesGeometryAlone()
{
    auto *yearBox = control<QLineEdit>("Text1");
    const QRect before = yearBox->geometry();
    const QRect textBefore = yearBox->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QTest::keyClicks(yearBox, QStringLiteral("2009"));
    QTest::keyClick(yearBox, Qt::Key_Tab);
    QVERIFY(!yearBox->hasFocus());
    QCOMPARE(yearBox->geometry(), before);
    yearBox->setFocus();
    QCOMPARE(yearBox->geometry(), before);
    // The text keeps its place with or without the frame, and starts clear of it.
    yearBox->setCursorPosition(0);
    QCOMPARE(yearBox->inputMethodQuery(Qt::ImCursorRectangle).toRect(), textBefore);
    QLineEdit plain;
    plain.setFrame(false);
    plain.setFont(yearBox->font());
    plain.resize(yearBox->size());
    const QRect plainText = plain.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QCOMPARE(textBefore.left() - plainText.left(), Layout::YearBoxFocusFrameWidth);
}

// The year box's frame as the window draws it, its neighbours included: the same width on its
// four sides, the layout's 2 pixels at every scale (the device pixels of 2 window pixels).
void Form1AccessibilityTest::yearBoxFocusFrameIsWholeOnEverySide()
{
    auto *yearBox = control<QLineEdit>("Text1");
    yearBox->setFocus();
    QVERIFY(yearBox->hasFocus());
    QWidget *client = window_->centralWidget();
    const QImage image = client->grab(yearBox->geometry()).toImage();
    const double ratio = image.devicePixelRatio();
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
    // The dark pixels in a row from an edge inward, along the middle of that side.
    const auto run = [&](QPoint from, QPoint step) {
        int count = 0;
        for (QPoint at = from; image.rect().contains(at) && dark(at.x(), at.y()); at += step)
            ++count;
        return count;
    };
    // At a fractional scale the device pixel cut by the box's edge is left out.
    const int right = int(std::floor(yearBox->width() * ratio)) - 1;
    const int bottom = int(std::floor(yearBox->height() * ratio)) - 1;
    const int middleX = right / 2;
    const int middleY = bottom / 2;
    // At a fractional scale the frame's inner edge may fall inside a device pixel, blended.
    const int expected = int(std::floor(Layout::YearBoxFocusFrameWidth * ratio));
    const int fewest = ratio == std::floor(ratio) ? expected : expected - 1;
    const struct {
        const char *side;
        int width;
    } sides[] = {
        {"left", run({0, middleY}, {1, 0})},
        {"right", run({right, middleY}, {-1, 0})},
        {"top", run({middleX, 0}, {0, 1})},
        {"bottom", run({middleX, bottom}, {0, -1})},
    };
    for (const auto &side : sides) {
        QVERIFY2(side.width >= fewest && side.width <= expected + 1,
                 qPrintable(QStringLiteral("%1 side: %2 device pixels, %3 expected")
                                .arg(QLatin1String(side.side))
                                .arg(side.width)
                                .arg(expected)));
    }
}

QTEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
