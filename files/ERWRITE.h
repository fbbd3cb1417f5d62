// Export of the grid as a raster data set of the ER Mapper kind: a text header
// "NAME.ers" and beside it the raster "NAME", ny lines of nx little-endian
// IEEE singles, from the highest y grid line down, heights in input units and
// undefined nodes as their negative marker.
#pragma once

#include <ctime>
#include <string>

#include "platform/types.h"

// Writes the header `path` and the raster beside it; 1 when both were written
// completely and put in place, 0 when a failure was reported: message 34 when
// the name's extension is not ".ers" (in any letter case), message 11 when a
// file cannot be created, the write-failure box.  On failure neither file of
// those names is changed.
int WriteERMapperFile(const char* path);
// Prompts for the header's name, then WriteERMapperFile; 0 also when cancelled.
int OutputERMapperFile(HWND& window);

// The header's name as the name prompt completes a typed one: ".ers" added
// when the file name has no extension.
std::string ERMapperHeaderName(const std::string& typed);
// The raster's name: the header's path without its extension and the dot
// before it ("" when the name has no extension).
std::string ERMapperRasterName(const std::string& header);

// The header's time stamp for `time` in UTC, e.g. "Mon Jan 08 14:03:09 1996",
// with English names whatever the locale.
std::string ERMapperTimeText(std::time_t time);
