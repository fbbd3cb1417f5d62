// The four pens every view draws with, as data; the drawing layer creates
// them at start-up and deletes them when the window goes.
#pragma once

#include <cstdint>

enum class PenStyle : std::uint8_t { Solid, Dotted };

struct PenColour {
    std::uint8_t red, green, blue;
};

struct PenDescription {
    PenStyle style;
    int width;  // 0: one device pixel at any scale
    PenColour colour;
};

// Normal contour lines (pen code 1); selected again after the contours and the title.
constexpr PenDescription SolidPenDescription{PenStyle::Solid, 0, {0, 0, 0}};
// Highlighted contour lines (pen code 2).
constexpr PenDescription DottedPenDescription{PenStyle::Dotted, 0, {0, 0, 0}};
// Grid lines and meshes, unless BlackWhite.
constexpr PenDescription BluePenDescription{PenStyle::Solid, 1, {0, 0, 255}};
// Data point crosses and their connecting lines, unless BlackWhite.
constexpr PenDescription RedPenDescription{PenStyle::Solid, 1, {255, 0, 0}};
