// The pairs of xyGridClass, allocated as one block per size.
#include "views/XYGRID.h"

#include <algorithm>
#include <new>

#include "base/UTILITYS.h"
#include "views/saturate16.h"

// Holds the node pairs in one row-by-row block that is replaced whole on a size change, with
// writes bounds-checked and saturated.
xyGridClass::xyGridClass(int newNx, int newNy) { Allocate(newNx, newNy); }

xyGridClass::~xyGridClass() { delete[] zgrid; }

// Overwrites zgrid without freeing it, so New deletes the old block first; new pairs start
// uninitialised.
void xyGridClass::Allocate(int newNx, int newNy) {
    nx = std::int16_t(std::clamp(newNx, 0, 32767));
    ny = std::int16_t(std::clamp(newNy, 0, 32767));
    // The extra element keeps the block non-empty even when a dimension is 0.
    zgrid = new (std::nothrow) Pair[std::size_t(nx) * std::size_t(ny) + 1];
    if (zgrid == nullptr) {
        DoAssert("zgrid != 0", "XYGRID", __LINE__);
        // With both sizes 0, set rejects every index instead of writing through null.
        nx = ny = 0;  // nothing to index into
    }
}

void xyGridClass::New(int newNx, int newNy) {
    if (newNx == nx && newNy == ny) return;
    delete[] zgrid;
    zgrid = nullptr;
    Allocate(newNx, newNy);
}

void xyGridClass::set(int i, int j, int x, int y) {
    if (!((i < nx) && (i >= 0))) {
        DoAssert("(i<nx) && (i>=0)", "XYGRID", __LINE__);
        return;
    }
    if (!((j < ny) && (j >= 0))) {
        DoAssert("(j<ny) && (j>=0)", "XYGRID", __LINE__);
        return;
    }
    // An x of 40000 is stored as 32767.
    zgrid[j * nx + i] = Pair{Saturate16(x), Saturate16(y)};
}
