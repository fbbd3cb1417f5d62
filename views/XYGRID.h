// xyGridClass: the logical screen position of every grid node in the 3d view.
//
// Node (i, j) is element j * nx + i, a pair of 16-bit logical coordinates.
// A pair whose x is 0 marks an undefined node.  The object owns its pairs.
#pragma once

#include <cstdint>

class xyGridClass {
public:
    xyGridClass(int nx, int ny);
    ~xyGridClass();
    xyGridClass(const xyGridClass&) = delete;
    xyGridClass& operator=(const xyGridClass&) = delete;

    // Re-dimensions when the size differs; the same size keeps the pairs.
    void New(int nx, int ny);
    // Stores the pair of node (i, j); an index outside the grid is reported and ignored.
    void set(int i, int j, int x, int y);
    // The pair's members; callers pass valid indices.
    int x(int i, int j) const { return zgrid[j * nx + i].x; }
    int y(int i, int j) const { return zgrid[j * nx + i].y; }
    int xsize() const { return nx; }
    int ysize() const { return ny; }

private:
    struct Pair {
        std::int16_t x, y;
    };
    void Allocate(int nx, int ny);

    Pair* zgrid = nullptr;
    std::int16_t nx = 0;
    std::int16_t ny = 0;
};
