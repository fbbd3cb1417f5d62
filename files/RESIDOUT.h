// The residuals or the cross-validation of the points that took part in
// generation as a CSV file (CR LF line ends): a header line, then one row
// per point in the order of the point store:
//
//   id,x,y,z,grid_z,residual          (residuals)
//   id,x,y,z,estimate,residual        (cross-validation)
//
// id is the DCA identifier (the comment up to its first comma) when asked
// for and not empty, otherwise the point's number (from 1); x and y are map
// units, the heights input units; the height and the residual are empty
// where there is none.  Numbers are fixed decimals, none finer than single
// precision resolves: x and y over the data's extent, heights over their
// range.
#pragma once

#include <string>
#include <vector>

#include "gridgen/GRIDCHECK.h"
#include "model/SCATDATA.h"

enum class CheckKind { Residuals, CrossValidation };

// Writes the file through the program's output sequence; 1 when written and
// put in place, 0 when a failure was reported.
int WriteCheckFile(const char* path, const PointChecks& checks, const ScatData& data, CheckKind kind,
                   bool dcaIdentifiers);

// The summary in one line, e.g. "Residuals of 598 points: mean 0.001, RMS
// 0.045, largest 0.213 at point 17 (P17); 2 without a grid height."
std::string CheckSummaryText(const CheckSummary& summary, const ScatData& data, CheckKind kind, bool dcaIdentifiers);
