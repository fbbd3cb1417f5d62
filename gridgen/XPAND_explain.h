// Why a node has the height it has, or none, in words: the points the search
// examined, the nearest point in each octant with its distance and weight,
// and the rule of the acceptance test that decided; the same for the
// leave-one-out estimate at a point.  Lines end with "\n"; nodes and points
// are numbered from 1, as the dialogs show them; coordinates are map units,
// heights input units.
#pragma once

#include <string>

#include "gridgen/XPAND_run.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

std::string ExplainNode(const XpandRun& run, const ScatData& data, const SurfaceGrid& grid, int ix, int iy);
std::string ExplainLeftOut(const XpandRun& run, const ScatData& data, long entry);
