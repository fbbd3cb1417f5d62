// SurfaceGrid: the regular grid of heights the program works on.
//
// x grid lines, y grid lines and a height per node, node (i, j) at
// i + j * nxstored (x index fastest).  A negative height means "undefined";
// -99999 is the marker written where there is no value.  The grid keeps the
// running range of defined heights and a view transform that the 3d views
// switch on with zratio(r) and off with zratio(0); while it is on, every read
// accessor returns transformed values.
#pragma once

#include <cstdint>

constexpr float UndefinedHeight = -99999.0f;

class SurfaceGrid {
public:
    static constexpr int MaxXYdimension = 125;  // the default mode's largest side

    SurfaceGrid(int nx, int ny);
    ~SurfaceGrid();
    SurfaceGrid(const SurfaceGrid&) = delete;
    SurfaceGrid& operator=(const SurfaceGrid&) = delete;

    void Reset();
    // False when there was no memory for a grid beyond the default mode's
    // largest (reported by the caller; the grid stays as it was).
    bool New(int nx, int ny);
    // Exchanges everything the grid holds with `other`.
    void Swap(SurfaceGrid& other);

    void zset(int i, int j, float z);
    // zset for a node the generation could not estimate, given the value for
    // undefined nodes in force; the node is marked as filled until the next
    // zset, so that a later change of that value can find it.
    void zfill(int i, int j, float z);
    bool filled(int i, int j) const {
        return zfilled && i >= 0 && j >= 0 && i < nxstored && j < nystored && zfilled[i + j * nxstored] != 0;
    }
    void xset(int i, float x);
    void yset(int j, float y);

    float z(int i, int j) const {
        if (i >= nxstored || j >= nystored) return UndefinedHeight;
        return (zgrid[i + j * nxstored] - zoffset) * zscale;
    }
    // The height stored at (i, j), without the view transform: negative for
    // an undefined node (a height of -0 is defined, and stays so however
    // the transform rounds it).
    float zstored(int i, int j) const {
        if (i >= nxstored || j >= nystored) return UndefinedHeight;
        return zgrid[i + j * nxstored];
    }
    float x(int i) const { return xvect[i] - xoffset; }
    float y(int j) const { return yvect[j] - yoffset; }

    int xsize() const { return nx; }
    int ysize() const { return ny; }
    int MaximumXY() const { return limit; }
    void MaximumXY(int lines) { limit = lines; }
    float xmin() const { return x(0); }
    float xmax() const { return x(nx - 1); }
    float ymin() const { return y(0); }
    float ymax() const { return y(ny - 1); }
    float zmin() const { return (zminraw - zoffset) * zscale; }
    float zmax() const { return (zmaxraw - zoffset) * zscale; }

    void zratio(float ratio);
    void map(float& x, float& y, float& z) const {
        x -= xoffset;
        y -= yoffset;
        z = (z - zoffset) * zscale;
    }
    float zmap(float z) const { return (z - zoffset) * zscale; }
    void collapse() {
        nx = nxstored;
        ny = nystored;
    }

private:
    bool Allocate(int nx, int ny);
    void Free();
    void Install(float* z, unsigned char* filled, float* x, float* y, int nx, int ny);

    float* zgrid = nullptr;
    unsigned char* zfilled = nullptr;  // per node: 1 while it holds the filled-in value
    float* xvect = nullptr;
    float* yvect = nullptr;
    std::int32_t limit = MaxXYdimension;
    std::int32_t nx = 0;
    std::int32_t ny = 0;
    std::int32_t nxstored = 0;
    std::int32_t nystored = 0;
    std::int16_t firstz = 1;
    float zmaxraw = 0;
    float zminraw = 0;
    float xoffset = 0;
    float yoffset = 0;
    float zoffset = 0;
    float zscale = 1;
};

// The program's grid; the shell owns it (see base/TESSORAL.h).
extern SurfaceGrid Zgrid;
