// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Runs the built dorvix as a user would from a terminal: without a display, with arguments as
// raw bytes (so that broken UTF-8 can be typed), a fixed "today" through libfaketime, and its
// standard output and standard error kept apart.

#include <QByteArray>
#include <QList>
#include <QPair>

#include <string>
#include <vector>

struct ProgramRun {
    // The exit status, or -1 when the program did not exit normally.
    int exitStatus = -1;
    // The signal that ended the program, or 0.
    int signal = 0;
    QByteArray standardOutput;
    QByteArray standardError;
};

struct ProgramSetting {
    // The local time the program takes for now: "today" for every run of the tests.
    QByteArray now = "2009-04-15 12:00:00";
    // Variables set for the run, over an environment without any display, platform or
    // locale variable.
    QList<QPair<QByteArray, QByteArray>> environment;
    // Where standard output goes instead of being kept, e.g. "/dev/full".
    QByteArray standardOutputFile;
    // Another copy of the program to run instead of the built one.
    QByteArray program = DORVIX_PROGRAM;
};

ProgramRun RunDorvix(const std::vector<QByteArray> &arguments, const ProgramSetting &setting = {});

// The bytes of a stream as text, for comparisons with what a user reads.
std::string Text(const QByteArray &bytes);
