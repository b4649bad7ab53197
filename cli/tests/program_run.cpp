// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "program_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace
{

// A display or platform would let the window start; the locale is each test's choice.
constexpr std::array LeftOutPrefixes{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                     "LANG=",    "LANGUAGE=",        "LC_",
                                     "FAKETIME", "LD_PRELOAD="};

bool IsLeftOut(const QByteArray &entry)
{
    return std::ranges::any_of(LeftOutPrefixes,
                               [&entry](const char *prefix) { return entry.startsWith(prefix); });
}

QList<QByteArray> Environment(const ProgramSetting &setting)
{
    QList<QByteArray> environment;
    // The sanitizers' runtime wants to come first in the process; libfaketime comes before it.
    QByteArray sanitizerOptions = "ASAN_OPTIONS=verify_asan_link_order=0";
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        // A variable the run sets itself replaces the inherited one (getenv reads the first).
        const bool replaced = std::any_of(
            setting.environment.begin(), setting.environment.end(),
            [&text](const auto &variable) { return text.startsWith(variable.first + '='); });
        if (text.startsWith("ASAN_OPTIONS="))
            sanitizerOptions = text + ":verify_asan_link_order=0";
        else if (!IsLeftOut(text) && !replaced)
            environment.append(text);
    }
    environment.append(sanitizerOptions);
    environment.append("LD_PRELOAD=" DORVIX_FAKETIME_LIBRARY);
    environment.append("FAKETIME=" + setting.now);
    for (const auto &[name, value] : setting.environment)
        environment.append(name + '=' + value);
    return environment;
}

std::vector<char *> Pointers(QList<QByteArray> &texts)
{
    std::vector<char *> pointers;
    for (QByteArray &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace

ProgramRun RunDorvix(const std::vector<QByteArray> &arguments, const ProgramSetting &setting)
{
    const QTemporaryDir folder;
    const QByteArray outPath = setting.standardOutputFile.isEmpty()
                                   ? QFile::encodeName(folder.filePath(QStringLiteral("out")))
                                   : setting.standardOutputFile;
    const QByteArray errPath = QFile::encodeName(folder.filePath(QStringLiteral("err")));

    QList<QByteArray> argv{setting.program};
    argv.append(QList<QByteArray>(arguments.begin(), arguments.end()));
    QList<QByteArray> environment = Environment(setting);
    std::vector<char *> argvPointers = Pointers(argv);
    std::vector<char *> environmentPointers = Pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv.first().constData(), &actions, nullptr,
                                    argvPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start dorvix: ") + std::strerror(spawned));

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    }
    ProgramRun run;
    if (WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    if (setting.standardOutputFile.isEmpty())
        run.standardOutput = ReadAll(folder.filePath(QStringLiteral("out")));
    run.standardError = ReadAll(folder.filePath(QStringLiteral("err")));
    return run;
}

std::string Text(const QByteArray &bytes)
{
    return bytes.toStdString();
}
