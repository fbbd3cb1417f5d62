// Tiles of a large survey's grid, for running on many cores or machines.
//
// The plan (--tile-plan FILE without --tile) is written once, after the
// points are read and the grid lines laid: what every tile shares with the
// whole grid — the point count and sample, the offsets of the coordinates,
// the z shift, the extents, the cutoffs and every grid line.  A tile run
// (--tile I,J --tiles NX,NY --tile-plan FILE) reads the same points, checks
// them against the plan (or, given no input, reads its own points file that
// the plan wrote), keeps only those filed under the nodes its search can
// reach (the tile and a halo of the grid lines within the distance
// cutoff), estimates the tile's nodes and leaves the grid cut to the tile,
// for the outputs to write.  With the stable order of large surveys in each
// node's cell, every node of a tile is the whole grid's node.
#pragma once

#include <string>

#include "batch/options.h"
#include "platform/types.h"

namespace batch {

// Writes the plan of the grid as it is set up now; with --tiles also the
// points each tile's search reaches, one file per tile beside the plan, so
// that a tile run without an input reads only those.  1 when written.
int WriteTilePlan(const std::string& path, const BatchOptions& options);
// The tile run's generation in place of "Generate grid now"; 1 when the
// tile's grid is in Zgrid, 0 after a message.
int GenerateTile(HWND& window, const BatchOptions& options);

}  // namespace batch
