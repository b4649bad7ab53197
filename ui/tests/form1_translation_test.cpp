// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Qt's own texts in the window. The year box's context menu, opened as a user opens it, reads in
// French once Qt's French translation is installed; when the translation cannot be loaded, the
// window still starts, shows no box, and the menu stays in Qt's English.

#include "form1_harness.h"
#include "qt_translation.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWindow>

#include <optional>

namespace
{

const QStringList FrenchEntries = {"&Annuler", "&Rétablir", "Co&uper",          "Cop&ier",
                                   "Co&ller",  "Supprimer", "Tout sélectionner"};
const QStringList EnglishEntries = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                    "&Paste", "Delete", "Select All"};

// Notes the entries of the next menu shown, without their shortcuts.
class MenuWatcher : public QObject
{
public:
    MenuWatcher() { qApp->installEventFilter(this); }
    ~MenuWatcher() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(MenuWatcher)

    std::optional<QStringList> entries;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (event->type() != QEvent::Show || !menu)
            return false;
        QStringList seen;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                seen << action->text().section(u'\t', 0, 0);
        }
        entries = seen;
        return false;
    }
};

} // namespace

class Form1TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { delete translator_.data(); }

    void contextMenuIsFrench();
    void withoutTheTranslationQtStaysEnglish_data();
    void withoutTheTranslationQtStaysEnglish();

private:
    // The context menu of the year box, opened with a right-click.
    std::optional<QStringList> contextMenu();

    QPointer<QTranslator> translator_;
};

std::optional<QStringList> Form1TranslationTest::contextMenu()
{
    DesktopRecord record;
    Form1 window(TestEnvironment(record));
    Form1Controls controls(window);
    BoxAnswerer user;
    if (!ShowAndActivate(window))
        return std::nullopt;
    // Through the window, as the desktop delivers the user's mouse. (The menu key is turned
    // into the same request by the desktop's platform plugin, which offscreen has none of.)
    MenuWatcher watcher;
    const QPoint inBox = controls.Text1->mapTo(&window, controls.Text1->rect().center());
    QTest::mousePress(window.windowHandle(), Qt::RightButton, Qt::NoModifier, inBox);
    // The menu pops up while the press is handled, and takes the pointer: the button is let go
    // over the menu, where the desktop delivers it, and Escape closes it. (A release given to
    // the window under an open menu leaves the next window's right-click without its menu in
    // Qt 6.11.)
    if (QWidget *menu = QApplication::activePopupWidget()) {
        QTest::mouseRelease(menu->windowHandle(), Qt::RightButton, Qt::NoModifier,
                            menu->mapFromGlobal(window.mapToGlobal(inBox)));
        QTest::keyClick(menu, Qt::Key_Escape);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
            return std::nullopt;
    } else {
        QTest::mouseRelease(window.windowHandle(), Qt::RightButton, Qt::NoModifier, inBox);
    }
    if (!user.answered().empty() || !window.isVisible())
        return std::nullopt;
    return watcher.entries;
}

void Form1TranslationTest::contextMenuIsFrench()
{
    translator_ = InstallQtTranslation(*qApp);
    QVERIFY2(translator_, qPrintable(QtTranslationsFolder() + " holds no qtbase_fr"));
    const std::optional<QStringList> entries = contextMenu();
    QVERIFY(entries);
    QCOMPARE(*entries, FrenchEntries);
}

void Form1TranslationTest::withoutTheTranslationQtStaysEnglish_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no translation in the folder") << QByteArray();
    QTest::newRow("a damaged translation") << QByteArray("not a translation\n");
    QTest::newRow("an empty translation file") << QByteArray("");
}

void Form1TranslationTest::withoutTheTranslationQtStaysEnglish()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!content.isNull()) {
        QFile file(folder.filePath(QStringLiteral("qtbase_fr.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    translator_ = InstallQtTranslation(*qApp, folder.path());
    QVERIFY(!translator_);
    const std::optional<QStringList> entries = contextMenu();
    QVERIFY(entries);
    QCOMPARE(*entries, EnglishEntries);
}

QTEST_MAIN(Form1TranslationTest)
#include "form1_translation_test.moc"
