// How good the grid is: the residuals and cross-validation files with their
// summaries on stderr, and the explanation of a node on stdout.
#pragma once

#include "batch/options.h"

namespace batch {

// Runs the checks the options ask for, after generation; 1 when every one
// was done, 0 when one failed (its reason reported).
int GridChecks(const BatchOptions& options);

}  // namespace batch
