// What the fuzz targets share: a quiet headless backend, a folder of the
// process for input and output files, the program's start-up state before
// every input, and checks that abort (so that libFuzzer keeps the input)
// when a number that is not finite, or an assertion report, turns up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace fuzz {

// The start-up state of the program with the default settings; the first
// call installs the backend and makes the folder.  Returns the main window.
HWND& Start();
// Writes the bytes to `name` in the folder of this process; returns the path.
std::string WriteInput(const char* name, const std::uint8_t* data, std::size_t size);
std::string PathOf(const char* name);

// Aborts with `what` when `condition` is false.
void Require(bool condition, const char* what);
// Aborts when a box shown since the last call is an assertion report; then
// forgets the boxes.
void CheckBoxes();
// The caption and text of each box shown since the last Start, one string each.
std::vector<std::string> BoxTexts();
// Every stored point and every extent of the point store is finite.
void RequireFiniteStore();
// Every grid line and every stored node of Zgrid is finite.
void RequireFiniteGrid();
// Every token of a text file that reads as a number (inf and nan included)
// is finite.
void RequireFiniteText(const std::string& path);
// Every 32-bit float of a raw raster file is finite.
void RequireFiniteRaster(const std::string& path);

}  // namespace fuzz
