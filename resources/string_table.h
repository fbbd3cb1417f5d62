// The program's string resources: numbered message texts and the file filter.
#pragma once

// The text of string resource `id`, or nullptr when the table has none.
const char* FindStringResource(unsigned id);
