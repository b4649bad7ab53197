// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>

// The executable's folder as the start finds it, here without any application object: the
// folder of this very test program, links resolved, as the file system names it.

#include "program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace
{

// The device and inode of a file, so that two paths are compared as files, not as texts.
bool SameFile(const QString &left, const QString &right)
{
    struct stat a {
    };
    struct stat b {
    };
    return stat(QFile::encodeName(left).constData(), &a) == 0 &&
           stat(QFile::encodeName(right).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

TEST(ExecutableFolder, HoldsThisProgram)
{
    const QString folder = ExecutableFolder();
    // Links resolved, no final "/": the folder is its own canonical form.
    EXPECT_EQ(QDir(folder).canonicalPath(), folder);
    // The program's name as it was started names a file in that folder that is this program.
    const QString name = QFile::decodeName(program_invocation_short_name);
    EXPECT_TRUE(SameFile(QDir(folder).filePath(name), QStringLiteral("/proc/self/exe")))
        << folder.toStdString();
}

} // namespace
