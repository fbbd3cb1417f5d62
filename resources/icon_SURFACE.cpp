// The program's icon SURFACE: a gridded hill on a block of ground, seen from
// above at an angle, as SVG text.
#include <cstring>

#include "platform/resource_lookup.h"

namespace {

// Holds the program's icon as SVG text in a constant and returns it by name. The shapes are
// painted in the order written, later ones over earlier ones: frame, the two sides of the block,
// the green surface, then the grid lines, so moving the surface to the end would hide the lines.
// The raw string keeps quotes and line breaks as they stand and ends only at the closing
// parenthesis followed by svg and a quote. It begins with a line break, which SVG allows as long
// as no XML declaration is added, since that would have to be the very first text.
constexpr IconResource surfaceIcon{"SURFACE", R"svg(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<rect x="1" y="1" width="62" height="62" rx="6" fill="#eef4fb" stroke="#7a8ca3" stroke-width="1"/>
<polygon points="4.4,35.6 9,37.5 13.6,39.2 18.2,41.1 22.8,43.8 27.4,46.7 32,49.4 32,58.4 27.4,56.1 22.8,53.8 18.2,51.5 13.6,49.2 9,46.9 4.4,44.6" fill="#c9a46b" stroke="#6b4f2a" stroke-width="0.8"/>
<polygon points="59.6,34.6 55,34.9 50.4,37.1 45.8,40.6 41.2,43.7 36.6,46.7 32,49.4 32,58.4 36.6,56.1 41.2,53.8 45.8,51.5 50.4,49.2 55,46.9 59.6,44.6" fill="#a9844f" stroke="#6b4f2a" stroke-width="0.8"/>
<polygon points="32,21.8 36.6,23.7 41.2,25.3 45.8,27 50.4,28.6 55,30.8 59.6,34.6 55,34.9 50.4,37.1 45.8,40.6 41.2,43.7 36.6,46.7 32,49.4 27.4,46.7 22.8,43.8 18.2,41.1 13.6,39.2 9,37.5 4.4,35.6 9,32.9 13.6,30 18.2,27.3 22.8,25.4 27.4,23.7" fill="#9fd18b" stroke="none"/>
<g fill="none" stroke="#1f5e8c" stroke-width="0.9" stroke-linejoin="round">
<polyline points="32,21.8 36.6,23.7 41.2,25.3 45.8,27 50.4,28.6 55,30.8 59.6,34.6"/>
<polyline points="27.4,23.7 32,24.5 36.6,24.4 41.2,24.7 45.8,25.6 50.4,28.5 55,34.9"/>
<polyline points="22.8,25.4 27.4,24.5 32,21.6 36.6,20.5 41.2,23.4 45.8,29.4 50.4,37.1"/>
<polyline points="18.2,27.3 22.8,25.5 27.4,21.1 32,19.7 36.6,25 41.2,33.6 45.8,40.6"/>
<polyline points="13.6,30 18.2,29.1 22.8,26.2 27.4,25.7 32,30.8 36.6,38.2 41.2,43.7"/>
<polyline points="9,32.9 13.6,33.7 18.2,33.7 22.8,34.7 27.4,38.2 32,42.9 36.6,46.7"/>
<polyline points="4.4,35.6 9,37.5 13.6,39.2 18.2,41.1 22.8,43.8 27.4,46.7 32,49.4"/>
<polyline points="32,21.8 27.4,23.7 22.8,25.4 18.2,27.3 13.6,30 9,32.9 4.4,35.6"/>
<polyline points="36.6,23.7 32,24.5 27.4,24.5 22.8,25.5 18.2,29.1 13.6,33.7 9,37.5"/>
<polyline points="41.2,25.3 36.6,24.4 32,21.6 27.4,21.1 22.8,26.2 18.2,33.7 13.6,39.2"/>
<polyline points="45.8,27 41.2,24.7 36.6,20.5 32,19.7 27.4,25.7 22.8,34.7 18.2,41.1"/>
<polyline points="50.4,28.6 45.8,25.6 41.2,23.4 36.6,25 32,30.8 27.4,38.2 22.8,43.8"/>
<polyline points="55,30.8 50.4,28.5 45.8,29.4 41.2,33.6 36.6,38.2 32,42.9 27.4,46.7"/>
<polyline points="59.6,34.6 55,34.9 50.4,37.1 45.8,40.6 41.2,43.7 36.6,46.7 32,49.4"/>
</g></svg>
)svg"};

}  // namespace

// Answers to the exact name "SURFACE", case included, and returns null for other names. The result
// points to static data that the caller must not free.
const IconResource* FindIconResource(const char* name) {
    // The null test comes first because strcmp must not be given a null pointer.
    return name && std::strcmp(name, surfaceIcon.name) == 0 ? &surfaceIcon : nullptr;
}
