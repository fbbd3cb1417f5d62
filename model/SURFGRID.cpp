/*
 * Keeps a height per node plus the positions of the grid lines, in four arrays that are replaced
 * as a set. Allocate builds the new arrays first, then Install frees the old ones and takes over
 * the new. Each height goes in through zset, which also widens the running range of defined
 * heights. The range feeds zratio, whose offsets and scale the read accessors apply, so zratio
 * belongs after the heights and lines are set.
 */
#include "model/SURFGRID.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/UTILITYS.h"

SurfaceGrid::SurfaceGrid(int nx, int ny) {
    Reset();
    Allocate(nx, ny);
}

SurfaceGrid::~SurfaceGrid() { Free(); }

// Clearing the pointers makes a second call harmless. The dimensions are left alone, so only
// Install, which sets them anew, or destruction may follow.
void SurfaceGrid::Free() {
    delete[] zgrid;
    delete[] zfilled;
    delete[] xvect;
    delete[] yvect;
    zgrid = xvect = yvect = nullptr;
    zfilled = nullptr;
}

bool SurfaceGrid::Allocate(int newNx, int newNy) {
    if (!(newNx <= limit)) DoAssert("nx <= MaxXYdimension", "SURFGRID", __LINE__);
    if (!(newNy <= limit)) DoAssert("ny <= MaxXYdimension", "SURFGRID", __LINE__);
    // Dimensions below 1 cannot hold a grid line; keep the arrays valid.
    newNx = std::max(newNx, 1);
    newNy = std::max(newNy, 1);
    // Only the node arrays are capped at limit; the line vectors keep the full size. With limit
    // 125 and newNx 200, xvect has 200 entries but a row of zgrid has 125.
    const int newNxStored = std::min(newNx, limit);
    const int newNyStored = std::min(newNy, limit);
    // A grid beyond the default mode's largest that memory cannot hold is
    // refused quietly: the caller says so in one message.
    if (newNxStored > MaxXYdimension || newNyStored > MaxXYdimension) {
        const std::size_t nodes = std::size_t(newNxStored) * std::size_t(newNyStored);
        float* z = new (std::nothrow) float[nodes];
        // Each allocation is tried only if the one before succeeded, so a null y stands for a
        // failure of any of the four. The fill marks start at 0, while the heights are left unset.
        unsigned char* filled = z != nullptr ? new (std::nothrow) unsigned char[nodes]() : nullptr;
        float* x = filled != nullptr ? new (std::nothrow) float[std::size_t(newNx)] : nullptr;
        float* y = x != nullptr ? new (std::nothrow) float[std::size_t(newNy)] : nullptr;
        if (y == nullptr) {
            delete[] z;
            delete[] filled;
            delete[] x;
            return false;
        }
        Install(z, filled, x, y, newNx, newNy);
        return true;
    }
    // All four arrays are made before the old ones go: when memory runs
    // out the failure is reported and the grid stays as it was (or, for a
    // grid not yet made, a single node), never without its arrays.
    float* newZ = new (std::nothrow) float[std::size_t(newNxStored) * std::size_t(newNyStored)];
    if (newZ == nullptr) DoAssert("zgrid != 0", "SURFGRID", __LINE__);
    float* newX = new (std::nothrow) float[std::size_t(newNx)];
    if (newX == nullptr) DoAssert("xvect != 0", "SURFGRID", __LINE__);
    float* newY = new (std::nothrow) float[std::size_t(newNy)];
    if (newY == nullptr) DoAssert("yvect != 0", "SURFGRID", __LINE__);
    unsigned char* newFilled = nullptr;
    if (newZ != nullptr && newX != nullptr && newY != nullptr) {
        newFilled = new (std::nothrow) unsigned char[std::size_t(newNxStored) * std::size_t(newNyStored)]();
        if (newFilled == nullptr) DoAssert("zfilled != 0", "SURFGRID", __LINE__);
    }
    if (newFilled == nullptr) {
        delete[] newZ;
        delete[] newX;
        delete[] newY;
        if (zgrid != nullptr) return true;  // reported above; the grid stays as it was
        newNx = newNy = 1;
        newZ = new float[1]{UndefinedHeight};
        newX = new float[1]{0};
        newY = new float[1]{0};
        newFilled = new unsigned char[1]();
    }
    Install(newZ, newFilled, newX, newY, newNx, newNy);
    return true;
}

// Takes ownership of the four arrays, whose sizes must match the dimensions and limit as in
// Allocate. Grid lines start at their own index: 0, 1, 2 and so on.
void SurfaceGrid::Install(float* newZ, unsigned char* newFilled, float* newX, float* newY, int newNx, int newNy) {
    Free();
    zgrid = newZ;
    zfilled = newFilled;
    xvect = newX;
    yvect = newY;
    nx = newNx;
    ny = newNy;
    nxstored = std::min(nx, limit);
    nystored = std::min(ny, limit);
    for (int i = 0; i < nx; ++i) xvect[i] = float(i);
    for (int j = 0; j < ny; ++j) yvect[j] = float(j);
}

void SurfaceGrid::Reset() {
    firstz = 1;
    zmaxraw = zminraw = 0;
    xoffset = yoffset = zoffset = 0;
    zscale = 1;
}

// An unchanged size keeps the old heights, fill marks and line positions; only the range and the
// view transform start over.
bool SurfaceGrid::New(int newNx, int newNy) {
    Reset();
    if (newNx == nx && newNy == ny) return true;
    return Allocate(newNx, newNy);
}

// Only pointers and numbers change hands, no nodes are copied. Each grid keeps its own limit,
// while nxstored and nystored travel with the arrays they index.
void SurfaceGrid::Swap(SurfaceGrid& other) {
    std::swap(zgrid, other.zgrid);
    std::swap(zfilled, other.zfilled);
    std::swap(xvect, other.xvect);
    std::swap(yvect, other.yvect);
    std::swap(nx, other.nx);
    std::swap(ny, other.ny);
    std::swap(nxstored, other.nxstored);
    std::swap(nystored, other.nystored);
    std::swap(firstz, other.firstz);
    std::swap(zmaxraw, other.zmaxraw);
    std::swap(zminraw, other.zminraw);
    std::swap(xoffset, other.xoffset);
    std::swap(yoffset, other.yoffset);
    std::swap(zoffset, other.zoffset);
    std::swap(zscale, other.zscale);
}

void SurfaceGrid::zset(int i, int j, float z) {
    if (!((i >= 0) && (j >= 0))) {
        DoAssert("(i>=0) && (j>=0)", "SURFGRID", __LINE__);
        return;
    }
    if (i >= nxstored || j >= nystored) return;
    zgrid[i + j * nxstored] = z;
    if (zfilled) zfilled[i + j * nxstored] = 0;
    // Negative heights stay out of the range: writing 5, -99999 and 2 gives 2 to 5. The range
    // never shrinks, even when the node holding an extreme is overwritten.
    if (z >= 0) {
        if (firstz) {
            zmaxraw = zminraw = z;
            firstz = 0;
        } else {
            if (z > zmaxraw) zmaxraw = z;
            if (z < zminraw) zminraw = z;
        }
    }
}

void SurfaceGrid::zfill(int i, int j, float z) {
    zset(i, j, z);
    // The mark must follow zset, which clears it. The bounds are tested again because zset does
    // not tell whether it stored anything.
    if (i >= 0 && j >= 0 && i < nxstored && j < nystored && zfilled) zfilled[i + j * nxstored] = 1;
}

void SurfaceGrid::xset(int i, float x) {
    if (!((i < nx) && (i >= 0))) {
        DoAssert("(i<nx) && (i>=0)", "SURFGRID", __LINE__);
        return;
    }
    xvect[i] = x;
}

void SurfaceGrid::yset(int j, float y) {
    if (!((j < ny) && (j >= 0))) {
        DoAssert("(i<ny) && (i>=0)", "SURFGRID", __LINE__);
        return;
    }
    yvect[j] = y;
}

void SurfaceGrid::zratio(float ratio) {
    if (ratio == 0) {
        xoffset = yoffset = zoffset = 0;
        zscale = 1;
        return;
    }
    // Raw values are used here, so repeated calls do not compound.
    zoffset = zminraw;
    xoffset = xvect[0];
    yoffset = yvect[0];
    // With no height range there is nothing to scale; keep the previous
    // factor.  The factor is computed in double and stored as a float.
    if (ratio > 0 && zmaxraw > zminraw)
        zscale = float(double(ratio) * (double(xvect[nx - 1]) - xvect[0]) / (double(zmaxraw) - zminraw));
}
