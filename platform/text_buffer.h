// Copying a text into a caller's fixed-size buffer, the way the text services
// hand text out: at most size-1 characters and a NUL.
#pragma once

#include <cstring>
#include <string_view>

// Returns the number of characters copied; nothing is written when size <= 0.
inline int CopyToBuffer(std::string_view text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    const std::size_t n = text.size() < std::size_t(size - 1) ? text.size() : std::size_t(size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return int(n);
}
