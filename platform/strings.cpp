// LoadString over the program's string table in resources/.
#include "platform/text_buffer.h"
#include "platform/user.h"
#include "resources/string_table.h"

int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
    const char* text = FindStringResource(id);
    return CopyToBuffer(text ? text : "", buffer, size);
}
