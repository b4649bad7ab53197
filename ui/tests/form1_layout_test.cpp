// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The window as it is drawn: every control at its place with its colours and fonts, read back
// from the widgets and sampled from a picture of the window, and the fixed texts.

#include "form1_harness.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace
{

// Positions and sizes are written in twips, as the window was designed; 15 twips make a pixel.
QRect FromTwips(int left, int top, int width, int height)
{
    const auto px = [](int twips) { return qRound(twips / 15.0); };
    return {px(left), px(top), px(width), px(height)};
}

const QColor Face; // invalid: the window's face colour
const QColor Peach(255, 224, 192);
const QColor Cream(255, 255, 192);
const QColor Pink(255, 192, 192);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// Distance between two colours, the largest difference of one component.
int Distance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Three sentences are longer than a line: each is two literals, joined.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const QString Explanation =
    QStringList{
        " Le jour de Pâques change chaque année et se calcule  selon  la  formule  dite  de  "
        "Gauss.",
        "  Jusqu'en l'an 2100 Pâques doit tomber entre le 22 MARS et le 25 AVRIL. - Voici la "
        "formule :",
        "  Pour Mars: 22+D+E - Pour Avril: D+E-9. Constantes Calendrier Grégorien :M = 24 et N = 5",
        "  Constantes Calendrier Julien : M = 15 et N = 6",
        "  ANNEE = Année considérée.",
        "  A = Reste de ANNEE / 19",
        "  B = Reste de ANNEE / 4",
        "  C = Reste de ANNEE / 7",
        "  D = Reste de ((19 * A) + M) / 30",
        "  E = Reste de (2 * B) + ( 4 * C) + (6 * D) + N / 7       ........... Essayons.",
        "  La sélection des Options de Validation peut se faire avec la Souris ou avec les Touches "
        "TAB et Entrée.",
    }
        .join("\r\n");
// NOLINTEND(bugprone-suspicious-missing-comma)

} // namespace

class Form1LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        record_ = {};
        window_ = std::make_unique<Form1>(TestEnvironment(record_));
        QVERIFY(ShowAndActivate(*window_));
    }
    void cleanup() { window_.reset(); }

    void windowFrame()
    {
        QCOMPARE(window_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Calcul du Jour de Pâques - Calendrier Grégorien & Julien."));
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window_->windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(!window_->windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(window_->centralWidget()->size(), QSize(630, 465));
        // Resizable: nothing holds the window at one size.
        QVERIFY(window_->minimumSize() != window_->maximumSize());
    }

    void windowStartsCentred()
    {
        const QRect screen = window_->screen()->availableGeometry();
        const QPoint offset = window_->frameGeometry().center() - screen.center();
        QVERIFY2(
            offset.manhattanLength() <= 40,
            qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void menuBarHoldsThreeCommands()
    {
        const QList<QAction *> actions = window_->menuBar()->actions();
        QStringList names;
        QStringList captions;
        for (const QAction *action : actions) {
            names << action->objectName();
            captions << action->text();
            QVERIFY(action->menu() == nullptr);
        }
        QCOMPARE(names, (QStringList{"mnExplications", "MnApropos", "mnQuitter"}));
        QCOMPARE(captions, (QStringList{"&Explications", "&A Propos", "&Quitter"}));
    }

    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        // Where the background is sampled, from the control's top-left corner, away from text.
        QTest::addColumn<QPoint>("sample");
        QTest::addColumn<QColor>("background");
        // How far a sampled colour may stray from the expected one.
        QTest::addColumn<int>("tolerance");

        QTest::newRow("Image1 banner")
            << "Image1"
            << "QLabel" << FromTwips(0, 0, 9480, 465) << QPoint() << QColor() << 0;
        QTest::newRow("Label1 explanation")
            << "Label1"
            << "QLabel" << FromTwips(0, 480, 9495, 2775) << QPoint(620, 180) << Peach << 0;
        QTest::newRow("Line1 10 pixels along y 222")
            << "Line1"
            << "QWidget" << QRect(0, 217, 632, 10) << QPoint(316, 5) << Cream << 0;
        QTest::newRow("Label2 prompt")
            << "Label2"
            << "QLabel" << FromTwips(0, 3400, 4815, 435) << QPoint(4, 26) << Cream << 0;
        QTest::newRow("Text1 year box")
            << "Text1"
            << "QLineEdit" << FromTwips(4800, 3400, 1335, 440) << QPoint(80, 4) << Cream << 0;
        QTest::newRow("Label9 arrow")
            << "Label9"
            << "QLabel" << FromTwips(6120, 3405, 3375, 435) << QPoint(200, 26) << Cream << 0;
        QTest::newRow("Label3 header")
            << "Label3"
            << "QLabel" << FromTwips(0, 3840, 7095, 375) << QPoint(4, 12) << Pink << 0;
        QTest::newRow("Label4 Mardi-Gras")
            << "Label4"
            << "QLabel" << FromTwips(0, 4200, 7095, 375) << QPoint(460, 12) << Pink << 0;
        QTest::newRow("Label5 Cendres")
            << "Label5"
            << "QLabel" << FromTwips(0, 4560, 7095, 375) << QPoint(460, 12) << Pink << 0;
        QTest::newRow("Label6 Pâques")
            << "Label6"
            << "QLabel" << FromTwips(0, 4920, 7095, 375) << QPoint(460, 12) << Pink << 0;
        QTest::newRow("Label7 Ascension")
            << "Label7"
            << "QLabel" << FromTwips(0, 5280, 7095, 375) << QPoint(460, 12) << Pink << 0;
        QTest::newRow("Label8 Pentecôte")
            << "Label8"
            << "QLabel" << FromTwips(0, 5640, 7095, 375) << QPoint(460, 12) << Pink << 0;
        QTest::newRow("Label10 status")
            << "Label10"
            << "QLabel" << FromTwips(0, 6240, 7095, 615) << QPoint(4, 36) << Face << 0;
        QTest::newRow("Command1 Calcul Grégorien")
            << "Command1"
            << "QPushButton" << FromTwips(7320, 4200, 2055, 375) << QPoint(6, 12) << Cream << 0;
        QTest::newRow("Command2 Calcul Julien")
            << "Command2"
            << "QPushButton" << FromTwips(7320, 4800, 2055, 375) << QPoint(6, 12) << Cream << 0;
        QTest::newRow("Command3 Rafraîchir")
            << "Command3"
            << "QPushButton" << FromTwips(7320, 5400, 2055, 375) << QPoint(6, 12) << Cream << 0;
        QTest::newRow("Command4 Quitter")
            << "Command4"
            << "QPushButton" << FromTwips(7320, 6000, 2055, 375) << QPoint(6, 12) << Cream << 0;
    }
    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QPoint, sample);
        QFETCH(QColor, background);
        QFETCH(int, tolerance);

        QWidget *client = window_->centralWidget();
        auto *control = client->findChild<QWidget *>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->metaObject()->className(), kind.toLatin1());
        QCOMPARE(control->parentWidget(), client);
        QCOMPARE(control->geometry(), geometry);

        // The controls neither move nor grow with the window.
        window_->resize(900, 700);
        QCOMPARE(control->geometry(), geometry);
        window_->resize(300, 200);
        QCOMPARE(control->geometry(), geometry);
        window_->resize(630, window_->height() - client->height() + 465);
        QCOMPARE(client->size(), QSize(630, 465));

        const QImage shot = window_->grab().toImage();
        const QPoint origin = client->mapTo(window_.get(), geometry.topLeft());
        // The picture is in device pixels, twice as many on a double-density screen.
        const auto at = [&shot](QPoint point) {
            return shot.pixelColor(point * shot.devicePixelRatio());
        };
        if (name == QLatin1String("Image1")) {
            // The banner: warm at the top, a green stripe along the bottom edge.
            const QColor top = at(origin + QPoint(geometry.width() / 4, 5));
            const QColor bottom = at(origin + QPoint(geometry.width() / 2, 29));
            QVERIFY2(top.red() > 180 && top.blue() < 120, qPrintable(top.name()));
            QVERIFY2(bottom.green() > bottom.red() && bottom.green() > bottom.blue(),
                     qPrintable(bottom.name()));
            return;
        }
        const QColor expected =
            background.isValid() ? background : window_->palette().color(QPalette::Window);
        const QColor seen = at(origin + sample);
        QVERIFY2(Distance(seen, expected) <= tolerance,
                 qPrintable(QStringLiteral("%1 sampled %2, expected %3")
                                .arg(name, seen.name(), expected.name())));
    }

    void fontsAndTextColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // Invalid: the style's own text colour.
        QTest::addColumn<QColor>("text");
        QTest::newRow("Label1 9.75 points, blue") << "Label1" << 9.75 << false << Blue;
        QTest::newRow("Label2 9.75 points") << "Label2" << 9.75 << false << Black;
        QTest::newRow("Text1 12 points bold") << "Text1" << 12.0 << true << Black;
        QTest::newRow("Label9 12 points bold") << "Label9" << 12.0 << true << Black;
        QTest::newRow("Label3 12 points bold, blue") << "Label3" << 12.0 << true << Blue;
        QTest::newRow("Label4 12 points") << "Label4" << 12.0 << false << Black;
        QTest::newRow("Label5 12 points") << "Label5" << 12.0 << false << Black;
        QTest::newRow("Label6 12 points bold, red") << "Label6" << 12.0 << true << Red;
        QTest::newRow("Label7 12 points") << "Label7" << 12.0 << false << Black;
        QTest::newRow("Label8 12 points") << "Label8" << 12.0 << false << Black;
        QTest::newRow("Label10 9.75 points") << "Label10" << 9.75 << false << QColor();
        QTest::newRow("Command1 window font") << "Command1" << 9.75 << true << Black;
        QTest::newRow("Command4 window font") << "Command4" << 9.75 << true << Black;
    }
    void fontsAndTextColours()
    {
        QFETCH(QString, name);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QColor, text);
        auto *control = window_->findChild<QWidget *>(name);
        QVERIFY(control != nullptr);
        const QFontInfo font(control->font());
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
        QVERIFY(!font.italic());
        QVERIFY(!font.underline());
        const QColor shown = control->palette().color(control->foregroundRole());
        const QColor expected =
            text.isValid() ? text : QApplication::palette(control).color(QPalette::WindowText);
        QCOMPARE(shown, expected);
    }

    // A dark desktop theme: light text by default. The texts on the fixed light backgrounds
    // stay black; the status line on the face colour follows the theme.
    void darkThemeLeavesTextsOnLightBackgroundsReadable()
    {
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(230, 230, 230));
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        QApplication::setPalette(dark);
        Form1 window(TestEnvironment(record_));
        const auto text = [&window](const char *name) {
            auto *control = window.findChild<QWidget *>(name);
            return control->palette().color(control->foregroundRole());
        };
        for (const char *name : {"Label2", "Label4", "Label5", "Label7", "Label8", "Label9"})
            QCOMPARE(text(name), Black);
        QCOMPARE(text("Label1"), Blue);
        QCOMPARE(text("Label10"), QColor(230, 230, 230));
        // The buttons and the year box take their colours from their style sheets: their text
        // is drawn dark, as seen inside their frames.
        window.findChild<QLineEdit *>("Text1")->setText(QStringLiteral("2009"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char *name : {"Text1", "Command1", "Command4"}) {
            auto *control = window.findChild<QWidget *>(name);
            const QImage shot = control->grab().toImage();
            const int frame = 3 * int(shot.devicePixelRatio());
            int darkest = 255;
            for (int y = frame; y < shot.height() - frame; ++y) {
                for (int x = frame; x < shot.width() - frame; ++x) {
                    const QColor pixel = shot.pixelColor(x, y);
                    darkest =
                        std::min({darkest, std::max({pixel.red(), pixel.green(), pixel.blue()})});
                }
            }
            QVERIFY2(darkest < 100,
                     qPrintable(QStringLiteral("%1: darkest %2").arg(name).arg(darkest)));
        }
        QApplication::setPalette(original);
    }

    void fixedTextsAtStart()
    {
        const auto text = [this](const char *name) {
            return window_->findChild<QLabel *>(name)->text();
        };
        QCOMPARE(text("Label1"), Explanation);
        QCOMPARE(text("Label2"),
                 QStringLiteral(" Indiquez l'Année recherchée (Entre 1950 et 2100) ....."));
        QCOMPARE(text("Label9"), QStringLiteral("<-----------------------------"));
        QCOMPARE(text("Label10"), QStringLiteral("Indiquez une année pour la recherche ..."));
        for (const char *empty : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"})
            QCOMPARE(text(empty), QString());
        auto *year = window_->findChild<QLineEdit *>("Text1");
        QCOMPARE(year->text(), QString());
        QVERIFY(!year->hasFrame());
        const QStringList captions = {"Calcul Grégorien", "Calcul Julien", "Rafraîchir", "Quitter"};
        for (int i = 0; i < captions.size(); ++i) {
            auto *button =
                window_->findChild<QPushButton *>(QStringLiteral("Command%1").arg(i + 1));
            QCOMPARE(button->text(), captions[i]);
            QVERIFY(!button->isDefault());
        }
    }

    void labelsShowPlainTextAndTakeNoFocus()
    {
        const QList<QLabel *> labels = window_->centralWidget()->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 11); // Image1 and Label1 to Label10
        for (const QLabel *label : labels) {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            if (label->objectName() != QLatin1String("Image1"))
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    // Every result line of the range, in both calendars, is entirely visible in its label, and a
    // line is made smaller only as far as it must be.
    void everyResultLineFits()
    {
        Form1Controls controls(*window_);
        const QList<double> basePoints = {12, 12, 12, 12, 12, 12};
        int reduced = 0;
        for (QPushButton *button : {controls.Command1, controls.Command2}) {
            for (int year = 1950; year <= 2100; ++year) {
                controls.Text1->setText(QString::number(year));
                QTest::mouseClick(button, Qt::LeftButton);
                for (int i = 0; i < controls.results.size(); ++i) {
                    const QLabel *label = controls.results[i];
                    QVERIFY(!label->text().isEmpty());
                    const int room = label->contentsRect().width();
                    QFont font = label->font();
                    QVERIFY2(QFontMetricsF(font).horizontalAdvance(label->text()) <= room,
                             qPrintable(label->text()));
                    if (font.pointSizeF() < basePoints[i]) {
                        ++reduced;
                        font.setPointSizeF(font.pointSizeF() + 0.25);
                        QVERIFY2(QFontMetricsF(font).horizontalAdvance(label->text()) > room,
                                 qPrintable(label->text()));
                    }
                }
            }
        }
        qInfo("%d result lines of the range were set smaller to fit", reduced);
    }

private:
    DesktopRecord record_;
    std::unique_ptr<Form1> window_;
};

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
