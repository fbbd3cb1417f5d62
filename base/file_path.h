// Room for a path: as long as the system takes one (PATH_MAX, its NUL
// included).  The file prompts, the current file name and the batch tool
// hold paths this long.
#pragma once

#include <climits>
#include <cstddef>

constexpr std::size_t FilePathSize = PATH_MAX;
