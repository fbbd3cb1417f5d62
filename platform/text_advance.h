// How wide a line of text is in the surfaces' font (DejaVu Sans), in ems,
// so that the core can lay text out without asking a toolkit.
#pragma once

#include <string_view>

// The sum of the characters' advances: printable ASCII as the font has them,
// a character beyond ASCII (counted by its UTF-8 lead byte) as wide as a
// digit; control characters take no room.
double TextAdvanceEm(std::string_view text);
