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

void SurfaceGrid::Free() {
    delete[] zgrid;
    delete[] zfilled;
    delete[] xvect;
    delete[] yvect;
    zgrid = xvect = yvect = nullptr;
    zfilled = nullptr;
}

void SurfaceGrid::Allocate(int newNx, int newNy) {
    if (!(newNx <= MaxXYdimension)) DoAssert("nx <= MaxXYdimension", "SURFGRID", __LINE__);
    if (!(newNy <= MaxXYdimension)) DoAssert("ny <= MaxXYdimension", "SURFGRID", __LINE__);
    // Dimensions below 1 cannot hold a grid line; keep the arrays valid.
    newNx = std::max(newNx, 1);
    newNy = std::max(newNy, 1);
    nx = newNx;
    ny = newNy;
    nxstored = std::min(nx, MaxXYdimension);
    nystored = std::min(ny, MaxXYdimension);
    zgrid = new (std::nothrow) float[std::size_t(nxstored) * std::size_t(nystored)];
    if (zgrid == nullptr) DoAssert("zgrid != 0", "SURFGRID", __LINE__);
    zfilled = new (std::nothrow) unsigned char[std::size_t(nxstored) * std::size_t(nystored)]();
    if (zfilled == nullptr) DoAssert("zfilled != 0", "SURFGRID", __LINE__);
    xvect = new (std::nothrow) float[std::size_t(nx)];
    if (xvect == nullptr) DoAssert("xvect != 0", "SURFGRID", __LINE__);
    yvect = new (std::nothrow) float[std::size_t(ny)];
    if (yvect == nullptr) DoAssert("yvect != 0", "SURFGRID", __LINE__);
    for (int i = 0; xvect && i < nx; ++i) xvect[i] = float(i);
    for (int j = 0; yvect && j < ny; ++j) yvect[j] = float(j);
}

void SurfaceGrid::Reset() {
    firstz = 1;
    zmaxraw = zminraw = 0;
    xoffset = yoffset = zoffset = 0;
    zscale = 1;
}

void SurfaceGrid::New(int newNx, int newNy) {
    Reset();
    if (newNx == nx && newNy == ny) return;
    Free();
    Allocate(newNx, newNy);
}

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
    zoffset = zminraw;
    xoffset = xvect[0];
    yoffset = yvect[0];
    // With no height range there is nothing to scale; keep the previous factor.
    if (ratio > 0 && zmaxraw > zminraw) zscale = ratio * (xvect[nx - 1] - xvect[0]) / (zmaxraw - zminraw);
}
