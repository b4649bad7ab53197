// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Run once per regional setting: ctest starts it with LANG and LC_ALL set (C, POSIX, French of
// four countries, English, German, Arabic...), whether or not the machine has generated them,
// and with mixed categories (LANG, LC_TIME, LC_NUMERIC, LC_MESSAGES each naming another locale),
// the French forms it expects then named by DORVIX_TEST_DATE_FORMS ("CH"). The window is built
// as the program builds it, from the user's own settings, and must compute and show French
// texts: in the French forms of the dates' settings when they are French, else in those of
// France; typed years are read as French whatever the numbers' settings.

#include "box_answerer.h"
#include "form1.h"
#include "program_folder.h"
#include "typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// The long and short date forms of each French country, written out: Easter 2009 is Sunday
// 12 April (Gregorian) and Sunday 6 April Julian, which is 19 April Gregorian.
// Julian Mardi-Gras 2009 is Tuesday 18 February, which is 3 March Gregorian: a one-digit day
// shows Belgium's short form. Every short date has a four-digit year.
struct FrenchForms {
    const char *country;
    const char16_t *gregorianEaster;
    const char16_t *julianEaster;
    const char16_t *julianEasterGregorianDay;
    const char16_t *julianMardiGras;
    const char16_t *julianMardiGrasGregorianDay;
};

const FrenchForms France{"FR",          u"dimanche 12 avril 2009", u"dimanche 6 avril 2009",
                         u"19/04/2009", u"mardi 18 février 2009",  u"03/03/2009"};
const FrenchForms Forms[] = {
    France,
    {"BE", u"dimanche 12 avril 2009", u"dimanche 6 avril 2009", u"19/04/2009",
     u"mardi 18 février 2009", u"3/03/2009"},
    {"CA", u"dimanche 12 avril 2009", u"dimanche 6 avril 2009", u"2009-04-19",
     u"mardi 18 février 2009", u"2009-03-03"},
    {"CH", u"dimanche, 12 avril 2009", u"dimanche, 6 avril 2009", u"19.04.2009",
     u"mardi, 18 février 2009", u"03.03.2009"},
};

// "fr_CA.UTF-8" or "CA" gives the forms of Canada; anything not French gives those of France.
const FrenchForms &FormsFor(const QString &setting)
{
    const QString country = setting.startsWith(QStringLiteral("fr_")) ? setting.mid(3, 2) : setting;
    for (const FrenchForms &forms : Forms) {
        if (country == QLatin1StringView(forms.country))
            return forms;
    }
    return France;
}

class LocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gregorianEaster();
    void julianEaster();
    void decimalComma();
    void rejectionIsFrench();

private:
    void calculate(const QString &year, const char *button);
    QString label(int number) const;

    QString setting_;
    std::unique_ptr<Form1> window_;
    QLineEdit *yearBox_ = nullptr;
};

void LocaleTest::initTestCase()
{
    setting_ = qEnvironmentVariable("DORVIX_TEST_DATE_FORMS", qEnvironmentVariable("LC_ALL"));
    if (setting_.isEmpty())
        QSKIP("started by ctest with LANG and LC_ALL set, or DORVIX_TEST_DATE_FORMS");
    qInfo(
        "expected forms %s; LC_ALL=%s LC_TIME=%s LC_NUMERIC=%s LC_MESSAGES=%s LANG=%s",
        qPrintable(setting_), qPrintable(qEnvironmentVariable("LC_ALL")),
        qPrintable(qEnvironmentVariable("LC_TIME")), qPrintable(qEnvironmentVariable("LC_NUMERIC")),
        qPrintable(qEnvironmentVariable("LC_MESSAGES")), qPrintable(qEnvironmentVariable("LANG")));

    // As the program's start does: the desktop's own environment.
    window_ = std::make_unique<Form1>(DesktopEnvironment(ExecutableFolder()));
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    yearBox_ = window_->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(yearBox_);
    // Right-to-left settings do not turn the French window around.
    QCOMPARE(window_->layoutDirection(), Qt::LeftToRight);
}

QString LocaleTest::label(int number) const
{
    return window_->findChild<QLabel *>(QStringLiteral("Label%1").arg(number))->text();
}

void LocaleTest::calculate(const QString &year, const char *button)
{
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    yearBox_->selectAll();
    TypeText(yearBox_, year);
    QTest::mouseClick(window_->findChild<QPushButton *>(QLatin1StringView(button)), Qt::LeftButton);
}

void LocaleTest::gregorianEaster()
{
    BoxAnswerer answerer;
    calculate(QStringLiteral("2009"), "Command1");
    QCOMPARE(answerer.takeAnswered().size(), std::size_t(0));
    QCOMPARE(label(3), QStringLiteral("Calendrier Grégorien - Année :  2009"));
    // The clock is the real one: 2009 is long past.
    QCOMPARE(label(6), QStringLiteral("  Pâques était le ") +
                           QString::fromUtf16(FormsFor(setting_).gregorianEaster));
    QCOMPARE(label(10), QStringLiteral("Choisissez une Option de Calcul ..."));
}

void LocaleTest::julianEaster()
{
    BoxAnswerer answerer;
    calculate(QStringLiteral("2009"), "Command2");
    QCOMPARE(answerer.takeAnswered().size(), std::size_t(0));
    const FrenchForms &forms = FormsFor(setting_);
    QCOMPARE(label(3), QStringLiteral("Calendrier Julien - Année :  2009"));
    QCOMPARE(label(4), QStringLiteral("  Le Mardi-Gras était le ") +
                           QString::fromUtf16(forms.julianMardiGras) + QStringLiteral("  (") +
                           QString::fromUtf16(forms.julianMardiGrasGregorianDay) + u')');
    QCOMPARE(label(6), QStringLiteral("  Pâques était le ") +
                           QString::fromUtf16(forms.julianEaster) + QStringLiteral("  (") +
                           QString::fromUtf16(forms.julianEasterGregorianDay) + u')');
    QCOMPARE(label(10),
             QStringLiteral(" Pour les calculs dans le Calendrier Julien, la correspondance avec "
                            "le Grégorien est indiquée entre parenthèses, soit 13 jours plus "
                            "tard."));
}

void LocaleTest::decimalComma()
{
    // Every setting the program uses is French, with the decimal comma: 2009,7 is the year 2009.
    BoxAnswerer answerer;
    calculate(QStringLiteral("2009,7"), "Command1");
    QCOMPARE(answerer.takeAnswered().size(), std::size_t(0));
    QCOMPARE(label(3), QStringLiteral("Calendrier Grégorien - Année :  2009"));
}

void LocaleTest::rejectionIsFrench()
{
    BoxAnswerer answerer;
    calculate(QStringLiteral("2009.5"), "Command1");
    const std::vector<AnsweredBox> boxes = answerer.takeAnswered();
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].title, QStringLiteral(" Saisie erronée de l'Année."));
    QCOMPARE(
        boxes[0].text,
        // The echo in its isolate, U+2068 .. U+2069.
        QStringLiteral("L'Année indiquée : \u20682009.5\u2069 ne semble pas être comprise "
                       "entre 1950 et 2100\r\nOu bien la valeur n'est pas numérique. - Revoir"));
    QCOMPARE(boxes[0].buttons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Réessayer"),
                                            QStringLiteral("Continuer")}));
}

} // namespace

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"
