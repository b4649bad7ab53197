// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The program's folder and its help document. Folders whose names hold blanks, quotes, ";",
// "$(...)", back quotes, a line feed or non-ASCII letters; "dorvix.chm" present, missing,
// unreadable or a folder, beside the program or in the installed data folder found from the
// program's (share/dorvix beside its bin/). A readable document is handed over with its exact
// path, the one beside the program first; anything else gives the beep and the warning; nothing
// is run.
//
// The real program folder is checked in copies of this very program placed in such folders,
// with the document beside them or installed: each copy runs one test function in a process of
// its own.

#include "box_answerer.h"
#include "expected_texts.h"
#include "form1.h"
#include "program_folder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>

namespace
{

enum class Document { Present, Missing, Unreadable, Folder };

using Expected::HelpMissingText;
using Expected::HelpMissingTitle;
const QString Planted = QStringLiteral("planted");

// Folder names that a shell would read as something else than a name.
const struct {
    const char *row;
    const char16_t *name;
} OddFolders[] = {
    {"plain", u"Dorvix"},
    {"blanks", u"Mes Programmes/Dorvix 1.0"},
    {"quotes", u"l'an \"2009\""},
    {"semicolon", u"a;touch planted;b"},
    {"command substitution", u"$(touch planted)"},
    {"back quotes", u"`touch planted`"},
    {"line feed", u"deux\nlignes"},
    {"non-ASCII letters", u"Pâques Ünïcødé 復活祭"},
    {"percent and hash", u"100% #1 ?x=1&y"},
    {"leading dash", u"-rf"},
};

// The installed data folder, as the program finds it from its own folder.
QString DataFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(DORVIX_DATA_FROM_PROGRAM)));
}

QString WriteDocument(const QString &folder, Document document)
{
    QDir().mkpath(folder);
    QString path = QDir(folder).filePath(QStringLiteral("dorvix.chm"));
    switch (document) {
    case Document::Present:
    case Document::Unreadable: {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("ITSF");
        file.close();
        if (document == Document::Unreadable)
            file.setPermissions(QFileDevice::Permissions());
        break;
    }
    case Document::Folder:
        QDir().mkpath(path);
        break;
    case Document::Missing:
        break;
    }
    return path;
}

// No file may appear where a shell would have made one: in the folder, its parent, or here.
bool NothingPlanted(const QString &folder)
{
    const auto places = {folder, QFileInfo(folder).path(), QDir::currentPath()};
    return std::ranges::none_of(places, [](const QString &place) {
        return QFileInfo::exists(QDir(place).filePath(Planted));
    });
}

class ProgramFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void helpDocument_data();
    void helpDocument();
    void realProgramFolder_data();
    void realProgramFolder();
    void copyHandsOverItsDocument();
};

void ProgramFolderTest::helpDocument_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<Document>("beside");
    QTest::addColumn<Document>("installed");
    for (const auto &folder : OddFolders) {
        const QString name = QString::fromUtf16(folder.name);
        QTest::addRow("%s, document present", folder.row)
            << name << Document::Present << Document::Missing;
        QTest::addRow("%s, document missing", folder.row)
            << name << Document::Missing << Document::Missing;
        QTest::addRow("%s, document unreadable", folder.row)
            << name << Document::Unreadable << Document::Missing;
        QTest::addRow("%s, a folder named dorvix.chm", folder.row)
            << name << Document::Folder << Document::Missing;
        QTest::addRow("%s, document installed", folder.row)
            << name << Document::Missing << Document::Present;
        QTest::addRow("%s, installed document unreadable", folder.row)
            << name << Document::Missing << Document::Unreadable;
        QTest::addRow("%s, a folder beside, the document installed", folder.row)
            << name << Document::Folder << Document::Present;
        QTest::addRow("%s, documents beside and installed", folder.row)
            << name << Document::Present << Document::Present;
    }
}

void ProgramFolderTest::helpDocument()
{
    QFETCH(QString, folderName);
    QFETCH(Document, beside);
    QFETCH(Document, installed);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = QDir(base.path()).filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    const QString besidePath = WriteDocument(folder, beside);
    const QString installedPath = WriteDocument(DataFolder(folder), installed);

    QStringList opened;
    int beeps = 0;
    Form1 window({QLocale(QLocale::French, QLocale::France), [] { return QDateTime(); }, folder,
                  [&](const QString &document, QObject *, const ViewerOutcome &outcome) {
                      opened << document;
                      outcome(true);
                  },
                  [&] { ++beeps; }});
    QCOMPARE(window.appFolder(), folder + u'/');

    BoxAnswerer answerer;
    window.findChild<QAction *>(QStringLiteral("mnExplications"))->trigger();
    const std::vector<AnsweredBox> boxes = answerer.takeAnswered();

    // A file that cannot be read gets the warning as a missing one does. Root reads any file,
    // so there the row proves less; unreadable_as_user.sh runs these rows again as an
    // ordinary user.
    const auto readable = [](Document document) {
        return document == Document::Present ||
               (document == Document::Unreadable && geteuid() == 0);
    };
    if (beside == Document::Unreadable && geteuid() != 0)
        QVERIFY(!QFileInfo(besidePath).isReadable());
    if (installed == Document::Unreadable && geteuid() != 0)
        QVERIFY(!QFileInfo(installedPath).isReadable());
    if (readable(beside) || readable(installed)) {
        QCOMPARE(opened, QStringList{readable(beside) ? besidePath : installedPath});
        QCOMPARE(beeps, 0);
        QCOMPARE(boxes.size(), std::size_t(0));
    } else {
        QCOMPARE(opened, QStringList());
        QCOMPARE(beeps, 1);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, HelpMissingText);
        QCOMPARE(boxes[0].title, HelpMissingTitle);
    }
    QVERIFY(NothingPlanted(folder));
}

void ProgramFolderTest::realProgramFolder_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("documentInstalled");
    for (const auto &folder : OddFolders) {
        const QString name = QString::fromUtf16(folder.name);
        QTest::addRow("%s", folder.row) << name << false << false;
        QTest::addRow("%s, document installed", folder.row) << name << false << true;
    }
    QTest::newRow("started through a link") << QStringLiteral("lib/dorvix") << true << false;
    QTest::newRow("odd folder started through a link")
        << QStringLiteral("$(touch planted) deux\nlignes") << true << false;
    QTest::newRow("odd folder started through a link, document installed")
        << QStringLiteral("$(touch planted) deux\nlignes/bin") << true << true;
}

void ProgramFolderTest::realProgramFolder()
{
    if (qEnvironmentVariableIsSet("DORVIX_EXPECTED_FOLDER"))
        QSKIP("a copy runs only copyHandsOverItsDocument");
    QFETCH(QString, folderName);
    QFETCH(bool, throughLink);
    QFETCH(bool, documentInstalled);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = QDir(base.path()).filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    const QString copy = QDir(folder).filePath(QStringLiteral("dorvix"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString document =
        WriteDocument(documentInstalled ? DataFolder(folder) : folder, Document::Present);

    QString started = copy;
    if (throughLink) {
        // Like an installed program: bin/dorvix links to the program beside its document.
        const QString bin = QDir(base.path()).filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        started = QDir(bin).filePath(QStringLiteral("dorvix"));
        QVERIFY(QFile::link(copy, started));
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DORVIX_EXPECTED_FOLDER"),
                       QFileInfo(folder).canonicalFilePath());
    environment.insert(QStringLiteral("DORVIX_EXPECTED_DOCUMENT"),
                       QFileInfo(document).canonicalFilePath());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The program and its arguments, no command line: the folder's name is never parsed.
    child.start(started, {QStringLiteral("copyHandsOverItsDocument")});
    QVERIFY2(child.waitForFinished(60000), "the copy did not finish");
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : ProgramFolderTest::copyHandsOverItsDocument()"),
             output.constData());
    QVERIFY(NothingPlanted(folder));
}

void ProgramFolderTest::copyHandsOverItsDocument()
{
    const QString expected = qEnvironmentVariable("DORVIX_EXPECTED_FOLDER");
    if (expected.isEmpty())
        QSKIP("run by realProgramFolder in a copy of this program");

    // The desktop's environment, as the program has it, but for the viewer and the beep.
    Form1Environment environment = DesktopEnvironment(ExecutableFolder());
    QStringList opened;
    int beeps = 0;
    environment.openDocument = [&](const QString &document, QObject *,
                                   const ViewerOutcome &outcome) {
        opened << document;
        outcome(true);
    };
    environment.beep = [&] { ++beeps; };
    Form1 window(std::move(environment));
    QCOMPARE(window.appFolder(), expected + u'/');

    BoxAnswerer answerer;
    window.findChild<QAction *>(QStringLiteral("mnExplications"))->trigger();
    QCOMPARE(answerer.takeAnswered().size(), std::size_t(0));
    QCOMPARE(beeps, 0);
    QCOMPARE(opened, QStringList{qEnvironmentVariable("DORVIX_EXPECTED_DOCUMENT")});
}

} // namespace

QTEST_MAIN(ProgramFolderTest)
#include "program_folder_test.moc"
