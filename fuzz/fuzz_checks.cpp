// From fuzzed points to the checks of the grid: the bytes but the last are
// read as a metric point file, the last byte picks one of four sets of
// generation settings; the grid is generated, the residuals and the
// leave-one-out estimates of every point written as CSV files, and the
// corner and centre nodes explained.  Every height, residual and number
// written must be finite, and no assertion may be reported.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/LOADDATA.h"
#include "files/RESIDOUT.h"
#include "fuzz/fuzz_support.h"
#include "gridgen/GRIDCHECK.h"
#include "gridgen/XPAND.h"
#include "gridgen/XPAND_explain.h"
#include "gridgen/XPAND_position.h"
#include "model/GRID.h"

namespace {

void RequireFiniteChecks(const PointChecks& checks) {
    for (const PointCheck& check : checks)
        fuzz::Require(!check.found || (std::isfinite(check.height) && std::isfinite(check.residual)),
                      "a height or a residual is not finite");
    const CheckSummary summary = SummariseChecks(checks);
    fuzz::Require(std::isfinite(summary.mean) && std::isfinite(summary.rms), "a summary is not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HWND& window = fuzz::Start();
    if (size == 0) return 0;
    GridSizeRatio(1);
    const std::string path = fuzz::WriteInput("points.txt", data, size - 1);
    const int read = LoadFileMetricData(window, path.c_str());
    fuzz::CheckBoxes();
    if (!read) return 0;
    XpandSettings settings;
    switch (data[size - 1] % 4) {
    case 1:
        settings.DensityRatio(1000);
        settings.EdgeFactor(600);
        break;
    case 2:
        settings.ScanRatio(1);
        if (ScatterData.Size() / 2 >= 3) settings.Sample(2);
        break;
    case 3:
        settings.DensityRatio(1);
        settings.EdgeFactor(1);
        break;
    default: break;
    }
    Xpand(Zgrid, ScatterData, settings);
    Zgrid.collapse();
    fuzz::CheckBoxes();

    const XpandRun run = XpandInit(Zgrid, ScatterData, settings);
    const PointChecks residuals = GridResiduals(run, Zgrid, ScatterData);
    const PointChecks left = CrossValidation(run, ScatterData);
    RequireFiniteChecks(residuals);
    RequireFiniteChecks(left);
    const std::string a = fuzz::PathOf("residuals.csv"), b = fuzz::PathOf("cv.csv");
    const bool written = WriteCheckFile(a.c_str(), residuals, ScatterData, CheckKind::Residuals, false) &&
                         WriteCheckFile(b.c_str(), left, ScatterData, CheckKind::CrossValidation, false);
    fuzz::CheckBoxes();
    fuzz::Require(written, "a check file could not be written");
    fuzz::RequireFiniteText(a);
    fuzz::RequireFiniteText(b);
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{Zgrid.xsize() / 2, Zgrid.ysize() / 2}})
        fuzz::Require(!ExplainNode(run, ScatterData, Zgrid, i, j).empty(), "an explanation is empty");
    if (run.PointIndex->count() > 0) fuzz::Require(!ExplainLeftOut(run, ScatterData, 0).empty(), "no explanation");
    fuzz::CheckBoxes();
    return 0;
}
