// LoadString over the program's string table (defined in resources/).
#include "platform/resource_lookup.h"
#include "platform/text_buffer.h"
#include "platform/user.h"

int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
    const char* text = FindStringResource(id);
    return CopyToBuffer(text ? text : "", buffer, size);
}
