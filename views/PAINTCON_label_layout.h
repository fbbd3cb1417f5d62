// Where the level labels of the 2d map go along their contour lines.
//
// A line is a polyline in logical units; a position on it is its arc length
// s from the first point.  A label of width w (its text and a margin on each
// side) centred at s takes the stretch [s - w/2, s + w/2] of the line: the
// label sits on the chord between the ends of that stretch, turned along
// it, and the line is broken there.  A stretch is taken only where the line
// is straight enough (the chord nearly as long as the stretch, no point of
// it far from the chord), where the label's box lies inside the visible
// area, and where it overlaps no label placed before.
//
// Along a line the labels are spread out: the line is cut into windows of
// about Spacing text lines, and each window takes at most one label, the
// straight stretch nearest its middle.
#pragma once

#include <vector>

#include "platform/types.h"

struct LabelPlacement {
    double from = 0, to = 0;  // the stretch of the line the label takes (arc lengths)
    POINT start, end;         // the line's points where the break starts and ends
    POINT centre;             // the label's centre
    int escapement = 0;       // tenths of a degree, counter-clockwise as shown, -900 < e <= 900
};

class LabelLayout {
public:
    // Windows along a line, in text lines.
    static constexpr double Spacing = 24;

    // Labels in `visible` (logical units, y growing downwards as the map
    // shows it) of text `textHeight` units a line.
    LabelLayout(const RECT& visible, int textHeight);

    // The labels of one line whose text is `textWidth` units wide, in order
    // along it; each is kept for the overlap test of later lines.
    std::vector<LabelPlacement> Place(const std::vector<POINT>& line, int textWidth);

private:
    struct Box {
        double cx, cy;  // centre
        double ux, uy;  // unit vector along the text
        double halfLength, halfHeight;
    };
    // The label taking [s - half, s + half] of the line, when that stretch
    // is straight and its box fits; false otherwise.
    bool TryAt(double s, double half, LabelPlacement& placement, Box& box) const;
    // The point at arc length s, and the index of the segment holding it.
    void PointAt(double s, double& x, double& y, std::size_t& segment) const;
    bool Inside(const Box& box) const;
    static bool Overlap(const Box& a, const Box& b);

    RECT visible;
    double height;
    std::vector<Box> placed;
    // The line being placed: its points and their arc lengths.
    const std::vector<POINT>* points = nullptr;
    std::vector<double> arc;
};
