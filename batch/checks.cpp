/*
 * Measures how the grid fits the data points and reports the result. GridChecks needs at least
 * three points, takes one run from XpandCheckingRun and passes it to each check asked for.
 * CheckFile computes residuals or a cross-validation, writes the file and prints a summary on
 * stderr, while the node explanation goes to stdout.
 */
#include "batch/checks.h"

#include <cstdio>

#include "batch/progress.h"
#include "files/RESIDOUT.h"
#include "gridgen/GRIDCHECK.h"
#include "gridgen/XPAND_explain.h"
#include "gridgen/XPAND_position.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

namespace batch {

namespace {

void Say(const std::string& line) {
    ProgressClear();
    std::fprintf(stderr, "%s\n", line.c_str());
}

int CheckFile(const XpandRun& run, const std::string& path, CheckKind kind, bool dca) {
    PointChecks checks;
    if (kind == CheckKind::Residuals) {
        checks = GridResiduals(run, Zgrid, ScatterData);
    } else {
        ProgressShow("Validating", 0);
        checks = CrossValidation(run, ScatterData, &ProgressValidating);
        ProgressClear();
    }
    const int written = WriteCheckFile(path.c_str(), checks, ScatterData, kind, dca);
    // The summary is printed even when the file could not be written; the return value alone
    // carries the failure.
    Say(CheckSummaryText(SummariseChecks(checks), ScatterData, kind, dca));
    return written;
}

}  // namespace

int GridChecks(const BatchOptions& options) {
    if (ScatterData.Size() < 3) {
        Say("tessoral-batch: --residuals, --cross-validate and --explain-node need at least 3 data points "
            "(a grid file holds none)");
        return 0;
    }
    const XpandRun& run = XpandCheckingRun(Zgrid, ScatterData);
    const bool dca = options.input == InputKind::Dca;
    int done = 1;
    // A failed file clears `done` but does not keep the later checks from running.
    if (options.residuals && !CheckFile(run, *options.residuals, CheckKind::Residuals, dca)) done = 0;
    if (options.crossValidate && !CheckFile(run, *options.crossValidate, CheckKind::CrossValidation, dca)) done = 0;
    if (options.explainNode) {
        const auto [i, j] = *options.explainNode;
        // The option counts nodes from 1, ExplainNode from 0: on a 50 by 40 grid, 50,40 is the
        // last pair accepted and is passed on as 49,39.
        if (i > Zgrid.xsize() || j > Zgrid.ysize()) {
            Say("tessoral-batch: --explain-node " + std::to_string(i) + "," + std::to_string(j) + ": the grid has " +
                std::to_string(Zgrid.xsize()) + " by " + std::to_string(Zgrid.ysize()) + " nodes");
            return 0;
        }
        ProgressClear();
        std::fputs(ExplainNode(run, ScatterData, Zgrid, i - 1, j - 1).c_str(), stdout);
        std::fflush(stdout);
    }
    return done;
}

}  // namespace batch
