// From fuzzed points to written files: the bytes but the last are read as a
// metric point file, the last byte picks one of four sets of generation
// settings; the grid is generated, every level traced and the grid file, the
// x,y,z file and the ER Mapper pair written.  Every height, contour point
// and number written must be finite, and no assertion may be reported.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "base/TESSORAL.h"
#include "contour/CONTOUR.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"
#include "files/LOADDATA.h"
#include "fuzz/fuzz_support.h"
#include "gridgen/XPAND.h"
#include "model/GRID.h"

namespace {

class RequireFinitePoints final : public LineSink {
public:
    void DoLineTo(float x, float y, int draw) override {
        fuzz::Require(std::isfinite(x) && std::isfinite(y), "a contour point is not finite");
        fuzz::Require(draw == 0 || draw == 1, "a contour point has neither pen code 0 nor 1");
    }
};

XpandSettings Preset(int preset) {
    XpandSettings settings;
    switch (preset) {
    case 1:  // wide cutoffs
        settings.DensityRatio(1000);
        settings.EdgeFactor(600);
        break;
    case 2:  // narrow scan, every second point
        settings.ScanRatio(1);
        if (ScatterData.Size() / 2 >= 3) settings.Sample(2);
        break;
    case 3:  // nodes without an estimate at the lowest height
        settings.UndefinedZ(0);
        break;
    default: break;
    }
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HWND& window = fuzz::Start();
    if (size == 0) return 0;
    GridSizeRatio(1);  // small grids: at least 10 and about the square root of the points a side
    const std::string path = fuzz::WriteInput("points.txt", data, size - 1);
    const int read = LoadFileMetricData(window, path.c_str());
    fuzz::CheckBoxes();
    if (!read) return 0;
    Xpand(Zgrid, ScatterData, Preset(data[size - 1] % 4));
    Zgrid.collapse();
    fuzz::CheckBoxes();
    fuzz::RequireFiniteStore();
    fuzz::RequireFiniteGrid();

    RequireFinitePoints finite;
    const double low = Zgrid.zmin(), high = Zgrid.zmax();
    for (int level = 0; level < 10 && high > low; ++level)
        Contour(Zgrid, float(low + (high - low) * (level + 0.5) / 10), finite);
    fuzz::CheckBoxes();

    const std::string grid = fuzz::PathOf("out.grd"), xyz = fuzz::PathOf("out.xyz"), ers = fuzz::PathOf("out.ers");
    const bool written = WriteGridFile(grid.c_str()) && WriteXYZfile(xyz.c_str()) && WriteERMapperFile(ers.c_str());
    fuzz::CheckBoxes();
    fuzz::Require(written, "an output could not be written");
    fuzz::RequireFiniteText(grid);
    fuzz::RequireFiniteText(xyz);
    fuzz::RequireFiniteText(ers);
    fuzz::RequireFiniteRaster(ERMapperRasterName(ers));
    return 0;
}
