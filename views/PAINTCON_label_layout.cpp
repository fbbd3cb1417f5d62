#include "views/PAINTCON_label_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Straight enough: the chord at least this part of the stretch's length, and
// no point of the stretch farther from it than this part of a text line.
constexpr double ChordShare = 0.92;
constexpr double Bulge = 0.25;
// Room around the text: along the line, and above and below it, in text lines.
constexpr double MarginAlong = 0.3;
constexpr double MarginAcross = 0.05;
// Candidates along a window, in text lines apart.
constexpr double Step = 1.0 / 3.0;

POINT Rounded(double x, double y) {
    const auto round16 = [](double v) { return std::int16_t(std::clamp(std::lround(v), -32768L, 32767L)); };
    return POINT{round16(x), round16(y)};
}

}  // namespace

LabelLayout::LabelLayout(const RECT& visible, int textHeight) : visible(visible), height(std::max(1, textHeight)) {}

void LabelLayout::PointAt(double s, double& x, double& y, std::size_t& segment) const {
    const std::vector<POINT>& line = *points;
    // The first point at or beyond s ends the segment that holds it.
    std::size_t k = std::size_t(std::lower_bound(arc.begin(), arc.end(), s) - arc.begin());
    k = std::clamp<std::size_t>(k, 1, line.size() - 1);
    segment = k - 1;
    const double length = arc[k] - arc[k - 1];
    const double t = length > 0 ? std::clamp((s - arc[k - 1]) / length, 0.0, 1.0) : 0.0;
    x = line[k - 1].x + t * (line[k].x - line[k - 1].x);
    y = line[k - 1].y + t * (line[k].y - line[k - 1].y);
}

bool LabelLayout::Inside(const Box& box) const {
    for (const int along : {-1, 1})
        for (const int across : {-1, 1}) {
            const double x = box.cx + along * box.halfLength * box.ux - across * box.halfHeight * box.uy;
            const double y = box.cy + along * box.halfLength * box.uy + across * box.halfHeight * box.ux;
            if (x < visible.left || x > visible.right || y < visible.top || y > visible.bottom) return false;
        }
    return true;
}

bool LabelLayout::Overlap(const Box& a, const Box& b) {
    // Two rectangles are apart when the projections on one of their four
    // axes are apart.
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    for (const Box* axisOf : {&a, &b})
        for (const bool along : {true, false}) {
            const double ax = along ? axisOf->ux : -axisOf->uy;
            const double ay = along ? axisOf->uy : axisOf->ux;
            const auto reach = [ax, ay](const Box& r) {
                return r.halfLength * std::fabs(r.ux * ax + r.uy * ay) +
                       r.halfHeight * std::fabs(-r.uy * ax + r.ux * ay);
            };
            if (std::fabs(dx * ax + dy * ay) > reach(a) + reach(b)) return false;
        }
    return true;
}

bool LabelLayout::TryAt(double s, double half, LabelPlacement& placement, Box& box) const {
    if (s - half < 0 || s + half > arc.back()) return false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::size_t first = 0, last = 0;
    PointAt(s - half, x0, y0, first);
    PointAt(s + half, x1, y1, last);
    const double dx = x1 - x0, dy = y1 - y0;
    const double chord = std::hypot(dx, dy);
    if (chord < ChordShare * 2 * half || chord <= 0) return false;
    const std::vector<POINT>& line = *points;
    for (std::size_t k = first + 1; k <= last; ++k)
        if (std::fabs((line[k].x - x0) * dy - (line[k].y - y0) * dx) / chord > Bulge * height) return false;

    box = Box{(x0 + x1) / 2, (y0 + y1) / 2, dx / chord, dy / chord, half, height * (0.5 + MarginAcross)};
    if (!Inside(box)) return false;
    for (const Box& other : placed)
        if (Overlap(box, other)) return false;

    // Shown with y downwards, the chord's angle counter-clockwise is that of
    // (dx, -dy); the text reads from left to right, never upside down.
    double degrees = std::atan2(-dy, dx) * 180 / std::numbers::pi;
    if (degrees > 90) degrees -= 180;
    if (degrees <= -90) degrees += 180;
    placement.from = s - half;
    placement.to = s + half;
    placement.start = Rounded(x0, y0);
    placement.end = Rounded(x1, y1);
    placement.centre = Rounded(box.cx, box.cy);
    placement.escapement = int(std::lround(degrees * 10));
    if (placement.escapement <= -900) placement.escapement += 1800;
    return true;
}

std::vector<LabelPlacement> LabelLayout::Place(const std::vector<POINT>& line, int textWidth) {
    std::vector<LabelPlacement> labels;
    if (line.size() < 2) return labels;
    points = &line;
    arc.assign(1, 0.0);
    for (std::size_t k = 1; k < line.size(); ++k)
        arc.push_back(arc.back() + std::hypot(double(line[k].x) - line[k - 1].x, double(line[k].y) - line[k - 1].y));
    const double total = arc.back();
    const double half = std::max(0, textWidth) / 2.0 + MarginAlong * height;
    const int windows = std::max(1, int(std::lround(total / (Spacing * height))));
    const double window = total / windows;
    const double step = Step * height;
    for (int w = 0; w < windows; ++w) {
        const double middle = (w + 0.5) * window;
        LabelPlacement placement;
        Box box{};
        // Outwards from the window's middle, one side and then the other.
        for (double offset = 0; offset <= window / 2; offset += step) {
            if (TryAt(middle + offset, half, placement, box) ||
                (offset > 0 && TryAt(middle - offset, half, placement, box))) {
                labels.push_back(placement);
                placed.push_back(box);
                break;
            }
        }
    }
    points = nullptr;
    return labels;
}
