// Export of the grid as a raster data set of the ER Mapper kind: a text header
// "NAME.ers" and beside it the raster "NAME", ny lines of nx little-endian
// IEEE singles, from the highest y grid line down, heights in input units and
// undefined nodes as their negative marker.
#pragma once

#include <ctime>
#include <string>

#include "platform/types.h"

// Prompts for the header's name and writes both files; 1 when both were
// written completely, 0 when cancelled or when a failure was reported.
int OutputERMapperFile(HWND& window);

// The header's time stamp for `time` in UTC, e.g. "Mon Jan 08 14:03:09 1996",
// with English names whatever the locale.
std::string ERMapperTimeText(std::time_t time);
