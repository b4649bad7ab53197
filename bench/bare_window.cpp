// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The floor for start-up: the plainest Qt window of Dorvix's kind, a main window with a menu bar
// of three entries and ten labels, nothing else. bench/startup measures Dorvix against it.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char *entry : {"&First", "&Second", "&Third"})
        window.menuBar()->addAction(QString::fromLatin1(entry));

    auto *client = new QWidget(&window);
    constexpr int labelCount = 10;
    constexpr int labelHeight = 25;
    for (int i = 0; i < labelCount; ++i) {
        auto *label = new QLabel(QStringLiteral("Label %1").arg(i + 1), client);
        label->setGeometry(0, i * labelHeight, 473, labelHeight);
    }
    window.setCentralWidget(client);
    window.resize(630, 465 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
