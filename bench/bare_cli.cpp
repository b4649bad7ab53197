// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The floor for the command line's start-up: a Qt Core program that makes its application
// object and prints one line, as little as a Qt program on the command line can do.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::fputs("dorvix\n", stdout);
    return 0;
}
