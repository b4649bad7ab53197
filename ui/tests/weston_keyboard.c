// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
/* A keyboard for weston's headless backend, which has no input device of its own.
 *
 * Loaded into the compositor (weston --modules=/path/weston_keyboard.so), it adds a seat with a
 * keyboard and reads key names from the pipe named by WESTON_KEYBOARD_PIPE, one key or chord a
 * line ("Escape", "Alt+a"). Each is pressed and released on that seat, so the window the compositor
 * gives the keyboard to receives it exactly as a key of a real keyboard: native Wayland clients
 * through wl_keyboard, X clients through Xwayland. This is how the checks press Escape where AT-SPI
 * cannot synthesise keys (it does so through XTest, which native Wayland clients never see).
 *
 * Built by .ci/wayland against Debian 12's libweston-10:
 *   cc -std=c11 -shared -fPIC $(pkg-config --cflags libweston-10) -o weston_keyboard.so \
 *       weston_keyboard.c
 */

#define _DEFAULT_SOURCE

#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <wayland-server.h>

/* Part of libweston's interface for input backends, which libweston-10 exports but whose header
 * (libweston/backend.h) is not installed. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor,
                      const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

/* The keys the checks press, by their names in the pipe. */
static const struct {
    const char *name;
    uint32_t code;
} keys[] = {
    {"Escape", KEY_ESC},
    {"Alt", KEY_LEFTALT},
    {"a", KEY_A},
};

enum { LongestChord = 4 };

struct keyboard {
    struct weston_seat seat;
    int pipe;
    /* Held open so that the pipe never reaches its end when a writer closes it. */
    int writer;
    char line[64];
    size_t length;
};

static void send_key(struct keyboard *keyboard, uint32_t code, enum wl_keyboard_key_state state)
{
    struct timespec now;
    weston_compositor_get_time(&now);
    notify_key(&keyboard->seat, &now, code, state, STATE_UPDATE_AUTOMATIC);
}

static bool find_key(const char *name, uint32_t *code)
{
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i) {
        if (strcmp(keys[i].name, name) == 0) {
            *code = keys[i].code;
            return true;
        }
    }
    return false;
}

/* A line names one key ("Escape") or a chord ("Alt+a"): its keys are pressed from left to
 * right and released from right to left, as fingers do. */
static void press(struct keyboard *keyboard, char *line)
{
    uint32_t chord[LongestChord];
    size_t count = 0;
    for (char *rest = line, *name; (name = strsep(&rest, "+"));) {
        if (count == LongestChord || !find_key(name, &chord[count])) {
            weston_log("weston_keyboard: cannot press '%s'\n", name);
            return;
        }
        ++count;
    }
    for (size_t i = 0; i < count; ++i)
        send_key(keyboard, chord[i], WL_KEYBOARD_KEY_STATE_PRESSED);
    while (count > 0)
        send_key(keyboard, chord[--count], WL_KEYBOARD_KEY_STATE_RELEASED);
}

static int read_keys(int fd, uint32_t mask, void *data)
{
    (void)mask;
    struct keyboard *keyboard = data;
    char buffer[256];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    for (ssize_t i = 0; i < count; ++i) {
        if (buffer[i] == '\n') {
            keyboard->line[keyboard->length] = '\0';
            press(keyboard, keyboard->line);
            keyboard->length = 0;
        } else if (keyboard->length + 1 < sizeof keyboard->line) {
            keyboard->line[keyboard->length++] = buffer[i];
        }
    }
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    (void)argc;
    (void)argv;
    const char *path = getenv("WESTON_KEYBOARD_PIPE");
    if (!path) {
        weston_log("weston_keyboard: WESTON_KEYBOARD_PIPE names no pipe\n");
        return -1;
    }
    struct keyboard *keyboard = calloc(1, sizeof *keyboard);
    if (!keyboard)
        return -1;
    keyboard->pipe = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    keyboard->writer = keyboard->pipe < 0 ? -1 : open(path, O_WRONLY | O_CLOEXEC);
    if (keyboard->writer < 0) {
        weston_log("weston_keyboard: cannot open %s: %s\n", path, strerror(errno));
        return -1;
    }
    weston_seat_init(&keyboard->seat, compositor, "keyboard");
    if (weston_seat_init_keyboard(&keyboard->seat, NULL) < 0)
        return -1;
    struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
    if (!wl_event_loop_add_fd(loop, keyboard->pipe, WL_EVENT_READABLE, read_keys, keyboard))
        return -1;
    weston_log("weston_keyboard: keys from %s\n", path);
    return 0;
}
