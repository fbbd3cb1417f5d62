#include "gui_soak/soak_invariants.h"

#include <cmath>
#include <sstream>

#include "model/SURFGRID.h"
#include "platform/window.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"

namespace {

// The logical drawing space: a 6000-unit picture inside a 400-unit margin.
constexpr int LogicalSpace = 6800;

template <class... Parts>
std::string Describe(const Parts&... parts) {
    std::ostringstream text;
    text.precision(9);
    (text << ... << parts);
    return text.str();
}

std::string BrokenStore(const SaveLineType& store, const char* name, bool insidePicture) {
    if (store.Size() < 0) return Describe(name, " holds ", store.Size(), " entries");
    for (long k = 0; k < store.Size(); ++k) {
        const int x = store.x(k), y = store.y(k), pen = store.Pen(k);
        const bool outside = x < 0 || x > LogicalSpace || y < 0 || y > LogicalSpace;
        if ((insidePicture && outside) || pen < 0 || pen > 2)
            return Describe(name, " entry ", k, " of ", store.Size(), " is (", x, ", ", y, ") pen ", pen,
                            outside ? ", outside the logical space" : "");
    }
    return "";
}

}  // namespace

std::string BrokenGridInvariant() {
    // The view transform is off between actions: reads give the stored values.
    float x = 0, y = 0, z = 0;
    Zgrid.map(x, y, z);
    if (x != 0 || y != 0 || z != 0 || Zgrid.zmap(1) != 1) return "the grid's 3d view transform was left on";

    const float low = Zgrid.zmin(), high = Zgrid.zmax();
    if (!std::isfinite(low) || !std::isfinite(high) || low > high)
        return Describe("the grid's range is ", low, " to ", high);

    for (int i = 0; i < Zgrid.xsize(); ++i) {
        if (!std::isfinite(Zgrid.x(i))) return Describe("x grid line ", i, " is ", Zgrid.x(i));
        if (i > 0 && Zgrid.x(i) < Zgrid.x(i - 1))
            return Describe("x grid line ", i, " (", Zgrid.x(i), ") lies below the one before");
    }
    for (int j = 0; j < Zgrid.ysize(); ++j) {
        if (!std::isfinite(Zgrid.y(j))) return Describe("y grid line ", j, " is ", Zgrid.y(j));
        if (j > 0 && Zgrid.y(j) < Zgrid.y(j - 1))
            return Describe("y grid line ", j, " (", Zgrid.y(j), ") lies below the one before");
    }
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i) {
            const float height = Zgrid.z(i, j);
            if (!std::isfinite(height)) return Describe("node (", i, ", ", j, ") is ", height);
            if (height >= 0 && (height < low || height > high))
                return Describe("node (", i, ", ", j, ") = ", height, " lies outside the grid's range ", low, " to ",
                                high, " (", Zgrid.xsize(), " x ", Zgrid.ysize(), " grid)");
        }
    return "";
}

std::string BrokenShownGridInvariant() {
    // A grid shown came from a data set or a grid file: at least 3 lines a
    // side, and the points (or the two that stand for a grid file) behind it.
    // A read that fails keeps the one before.
    if (!GridGeneratedOK || DoGenerateGrid) return "";
    if (Zgrid.xsize() < 3 || Zgrid.ysize() < 3)
        return Describe("a ", Zgrid.xsize(), " x ", Zgrid.ysize(), " grid is shown as generated");
    if (ScatterData.Size() < 2) return Describe("a grid is shown over ", ScatterData.Size(), " points");
    return "";
}

std::string BrokenSavedLinesInvariant() {
    std::string broken = BrokenStore(SavedLines2d, "the 2d saved line store", true);
    // A perspective view magnifies what lies near the eye beyond the
    // picture; the parallel view keeps every point inside it.
    return broken.empty() ? BrokenStore(SavedLines3d, "the 3d saved line store", Projection == 0) : broken;
}

std::string BrokenViewStateInvariant() {
    if (ShownLevels.NumberOfContours < 1 || ShownLevels.NumberOfContours > 100)
        return Describe(ShownLevels.NumberOfContours, " contour levels");
    for (int k = 0; k < ShownLevels.NumberOfContours; ++k) {
        if (!std::isfinite(ShownLevels.ContourLines[k]))
            return Describe("contour level ", k, " is ", ShownLevels.ContourLines[k]);
        // A data load keeps the levels until the generation spreads them
        // anew; until then no grid is drawn with them.
        const bool drawn = GridGeneratedOK && !DoGenerateGrid;
        if (drawn && k > 0 && ShownLevels.ContourLines[k] < ShownLevels.ContourLines[k - 1])
            return Describe("contour level ", k, " (", ShownLevels.ContourLines[k], ") lies below the one before (",
                            ShownLevels.ContourLines[k - 1], ")");
    }
    if (PaintState != PaintState2d && PaintState != PaintState3d) return Describe("PaintState is ", PaintState);
    if (Zooming != 0 && Zooming != 1) return Describe("Zooming is ", Zooming);
    if (ZoomFactor != 2 && ZoomFactor != -2 && ZoomFactor != 1 && ZoomFactor != -1)
        return Describe("ZoomFactor is ", ZoomFactor);
    if (DoGenerateGrid != 0 && DoGenerateGrid != 1) return Describe("DoGenerateGrid is ", DoGenerateGrid);
    if (DoGenerateGrid && !IsWindow(hGridgenDlgBox)) return "a generation runs without its progress dialog";
    if (!DoGenerateGrid && hGridgenDlgBox != nullptr) return "the progress dialog outlived its generation";
    if (hReadingDataDlgBox != nullptr) return "the \"Reading input data... \" notice was left open";
    if (hGridLocationDlgBox != nullptr && !IsWindow(hGridLocationDlgBox))
        return "the point information handle names no window";
    return "";
}
