// LoadString over the program's string table in resources/.
#include <cstring>

#include "platform/user.h"
#include "resources/string_table.h"

int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    const char* text = FindStringResource(id);
    if (text == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    std::size_t n = std::strlen(text);
    if (n > std::size_t(size - 1)) n = std::size_t(size - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return int(n);
}
