// The grid lines of one axis as a run holds them, and the nearest of them to
// a coordinate as the presort defines it: the last probe m of a bisection
// over the lines, then m + 1 or m - 1 if strictly nearer than m.  A value
// half-way between two lines thus stays with the line probed last.
//
// When the lines are in non-decreasing order, every probe's outcome depends
// only on c, the number of lines below the value, so the last probe is
// tabulated per c once; c itself is found from an estimate by spacing and a
// short walk.  This gives the bisection's answer without its chain of
// unpredictable branches, which would dominate filing millions of scattered
// points.  Lines out of order use the bisection itself.
#pragma once

#include <vector>

class XpandLines {
public:
    // Takes the n lines (the grid's coordinates along the axis).
    void Prepare(std::vector<float> lines);
    int Count() const { return int(line.size()); }
    float At(int k) const { return line[std::size_t(k)]; }
    // The nearest line to v; 0 when there are no lines.
    int Nearest(float v) const;

private:
    template <class Below>
    int Bisect(Below below) const;
    int LinesBelow(float v) const;

    std::vector<float> line;
    std::vector<int> lastProbe;  // per number of lines below the value
    bool ordered = true;
    double origin = 0;
    double perLine = 0;  // lines per unit of coordinate, 0 when unknown
};
