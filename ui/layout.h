// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

// Where every control of the main window sits and how it looks, in one table. Positions and
// sizes are pixels at 96 dpi, measured from the top-left corner of the client area (the
// central widget); fonts are in points.

#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>
#include <cstddef>
#include <optional>

namespace Layout
{

struct Font {
    const char *family;
    double pointSize;
    bool bold;
};

struct Control {
    const char *objectName;
    QRect geometry;
    // None: the window's face colour shows through.
    std::optional<QRgb> background;
    // None: the style's text colour. Black stands in for it on the fixed light backgrounds,
    // so that a dark desktop theme does not make those texts unreadable.
    std::optional<QRgb> text;
    // None: the window font.
    std::optional<Font> font;
};

// "Arial" and "MS Sans Serif" are both served by Liberation Sans: Arial's metric twin, and no
// wider than the narrow bitmap face the result lines were measured with.
inline constexpr const char *SansFamily = "Liberation Sans";
inline constexpr Font WindowFont{SansFamily, 9.75, true};
inline constexpr Font Small{SansFamily, 9.75, false};
inline constexpr Font Large{SansFamily, 12, false};
inline constexpr Font LargeBold{SansFamily, 12, true};

inline constexpr QSize ClientArea{630, 465};

inline constexpr QRgb Peach = qRgb(255, 224, 192);
inline constexpr QRgb Cream = qRgb(255, 255, 192);
inline constexpr QRgb Pink = qRgb(255, 192, 192);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Black = qRgb(0, 0, 0);

// The buttons are drawn flat in their own colour, which most styles would otherwise pale: a
// thin frame, a darker one on the focused button, a deeper tone while pressed.
inline constexpr QRgb ButtonFrame = qRgb(128, 128, 128);
inline constexpr QRgb ButtonFocusFrame = qRgb(48, 48, 48);
inline constexpr QRgb ButtonPressed = qRgb(235, 235, 165);
// The frameless year box shows the keyboard focus by a thin dark frame, drawn inside its place.
inline constexpr QRgb YearBoxFocusFrame = qRgb(0, 0, 139);
inline constexpr int YearBoxFocusFrameWidth = 2;

// The banner, stretched over the top of the window.
inline constexpr Control Image1{"Image1", {0, 0, 632, 31}, {}, {}, {}};
inline constexpr Control Label1{"Label1", {0, 32, 633, 185}, Peach, Blue, Small};
// A line 10 pixels thick drawn along y = 222, from x = 0 to 632.
inline constexpr Control Line1{"Line1", {0, 217, 632, 10}, Cream, {}, {}};
inline constexpr Control Label2{"Label2", {0, 227, 321, 29}, Cream, Black, Small};
inline constexpr Control Text1{"Text1", {320, 227, 89, 29}, Cream, Black, LargeBold};
inline constexpr Control Label9{"Label9", {408, 227, 225, 29}, Cream, Black, LargeBold};
inline constexpr Control Label3{"Label3", {0, 256, 473, 25}, Pink, Blue, LargeBold};
inline constexpr Control Label4{"Label4", {0, 280, 473, 25}, Pink, Black, Large};
inline constexpr Control Label5{"Label5", {0, 304, 473, 25}, Pink, Black, Large};
inline constexpr Control Label6{"Label6", {0, 328, 473, 25}, Pink, Red, LargeBold};
inline constexpr Control Label7{"Label7", {0, 352, 473, 25}, Pink, Black, Large};
inline constexpr Control Label8{"Label8", {0, 376, 473, 25}, Pink, Black, Large};
inline constexpr Control Label10{"Label10", {0, 416, 473, 41}, {}, {}, Small};
inline constexpr Control Command1{"Command1", {488, 280, 137, 25}, Cream, Black, {}};
inline constexpr Control Command2{"Command2", {488, 320, 137, 25}, Cream, Black, {}};
inline constexpr Control Command3{"Command3", {488, 360, 137, 25}, Cream, Black, {}};
inline constexpr Control Command4{"Command4", {488, 400, 137, 25}, Cream, Black, {}};

// The labels of one result each, top to bottom: header, then the five feasts.
inline constexpr std::array<Control, 6> ResultLabels{Label3, Label4, Label5,
                                                     Label6, Label7, Label8};
// The order in which "Rafraîchir" empties them, as places in ResultLabels: top to bottom, but
// Pentecost (Label8) before the Ascension (Label7), as the window's design has it.
inline constexpr std::array<std::size_t, ResultLabels.size()> EmptyingOrder{0, 1, 2, 3, 5, 4};
static_assert(
    [] {
        std::array<bool, ResultLabels.size()> emptied{};
        for (const std::size_t index : EmptyingOrder) {
            if (index >= emptied.size() || emptied[index])
                return false;
            emptied[index] = true;
        }
        return true;
    }(),
    "Rafraîchir empties each result label once");

} // namespace Layout
