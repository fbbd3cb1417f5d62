// UTF-8 as text of the program may hold it: point files are read as bytes,
// so a comment is UTF-8 or bytes of another encoding.
#pragma once

#include <cstddef>
#include <string_view>

// The code point starting at `at`, which moves past it; false (and `at`
// unchanged) when no well-formed UTF-8 sequence starts there: a stray or
// missing continuation byte, an overlong form, a surrogate, or a value
// beyond U+10FFFF.
bool NextCodePoint(std::string_view text, std::size_t& at, char32_t& codePoint);
// Whether the whole text is well-formed UTF-8 (ASCII is).
bool ValidUtf8(std::string_view text);
