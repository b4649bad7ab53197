// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Starts a program and measures how long its window takes to appear and how much memory it then
// holds:
//
//     map_timer [--settle MS] [--timeout MS] PROGRAM [ARGUMENT...]
//
// The program is started directly (fork and exec, no shell) on the X display of $DISPLAY. The
// time runs from the exec to the MapNotify of the program's first top-level window that has a
// title (WM_NAME or _NET_WM_NAME). MS milliseconds after that (300 unless told), the program's
// resident memory is read from /proc/PID/status (VmRSS); then the program is ended. Prints one
// line, "map_ms=12.345 rss_kb=45678", and exits with 0, or with 1 and a message on failure.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 300;
    int timeoutMs = 30000;
    char **program = nullptr;
};

[[noreturn]] void Fail(const std::string &message)
{
    std::fprintf(stderr, "map_timer: %s\n", message.c_str());
    std::exit(1);
}

int ReadMilliseconds(const char *text)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 600000)
        Fail(std::string("not a number of milliseconds: ") + text);
    return int(value);
}

Options ReadOptions(int argc, char **argv)
{
    Options options;
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--settle") == 0)
            options.settleMs = ReadMilliseconds(argv[i + 1]);
        else if (std::strcmp(argv[i], "--timeout") == 0)
            options.timeoutMs = ReadMilliseconds(argv[i + 1]);
        else
            break;
    }
    if (i < argc && std::strcmp(argv[i], "--") == 0)
        ++i;
    if (i >= argc)
        Fail("usage: map_timer [--settle MS] [--timeout MS] PROGRAM [ARGUMENT...]");
    options.program = argv + i;
    return options;
}

bool HasTitle(Display *display, Window window)
{
    XTextProperty name{};
    if (XGetWMName(display, window, &name) != 0) {
        const bool titled = name.value != nullptr && name.nitems > 0;
        XFree(name.value);
        if (titled)
            return true;
    }
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *value = nullptr;
    const int status = XGetWindowProperty(display, window, netName, 0, 1024, False, AnyPropertyType,
                                          &type, &format, &count, &after, &value);
    const bool titled = status == Success && value != nullptr && count > 0;
    if (value != nullptr)
        XFree(value);
    return titled;
}

// The pid a window says it belongs to (_NET_WM_PID), when it says so.
std::optional<long> WindowPid(Display *display, Window window)
{
    const Atom netPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *value = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, netPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &value) == Success &&
        value != nullptr && format == 32 && count == 1) {
        // A property of format 32 comes as an array of long.
        long first = 0;
        std::memcpy(&first, value, sizeof first);
        pid = first;
    }
    if (value != nullptr)
        XFree(value);
    return pid;
}

// Ignores the errors of a window that is gone before its properties are read.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    Fail("no VmRSS for the program; did it end?");
}

void EndProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Starts the program; returns its pid and the moment just before its exec.
std::pair<pid_t, Clock::time_point> Start(char **program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        Fail(std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0)
        Fail(std::strerror(errno));
    if (pid == 0) {
        close(pipeEnds[0]);
        const Clock::time_point beforeExec = Clock::now();
        if (write(pipeEnds[1], &beforeExec, sizeof beforeExec) != sizeof beforeExec)
            _exit(126);
        close(pipeEnds[1]);
        execvp(program[0], program);
        _exit(127);
    }
    close(pipeEnds[1]);
    Clock::time_point beforeExec;
    if (read(pipeEnds[0], &beforeExec, sizeof beforeExec) != sizeof beforeExec)
        Fail("the program could not be started");
    close(pipeEnds[0]);
    return {pid, beforeExec};
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = ReadOptions(argc, argv);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        Fail("cannot open the X display; is DISPLAY set?");
    XSetErrorHandler(IgnoreErrors);
    // Top-level windows are children of the root window: their MapNotify reaches the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto [pid, beforeExec] = Start(options.program);
    const Clock::time_point deadline = beforeExec + std::chrono::milliseconds(options.timeoutMs);
    std::optional<Clock::time_point> mapped;
    while (!mapped) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            const Clock::time_point seen = Clock::now();
            const Window window = event.xmap.window;
            const std::optional<long> owner = WindowPid(display, window);
            if ((!owner || *owner == pid) && HasTitle(display, window))
                mapped = seen;
        }
        if (mapped)
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            Fail(std::string(options.program[0]) + " ended before showing a window");
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            EndProgram(pid);
            Fail(std::string(options.program[0]) + " showed no titled window in time");
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(std::min<long>(left.count(), 100)));
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const long rss = ResidentKilobytes(pid);
    EndProgram(pid);
    XCloseDisplay(display);

    const std::chrono::duration<double, std::milli> mapTime = *mapped - beforeExec;
    std::printf("map_ms=%.3f rss_kb=%ld\n", mapTime.count(), rss);
    return 0;
}
