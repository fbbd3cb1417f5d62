// The help page of each context number that the dialogs' Help buttons ask
// for; the pages are the HTML files of help/.
#include "platform/resource_lookup.h"
#include "resources/resource_ids.h"

namespace {

struct HelpPageResource {
    unsigned long context;
    const char* page;
};

constexpr HelpPageResource table[] = {
    {1, "point-information.html"},  {2, "contour-lines.html"},       {3, "rotation.html"}, {4, "grid-lines.html"},
    {5, "generation-options.html"}, {6, "generation-progress.html"}, {7, "title.html"},    {8, "z-ratio.html"},
    {9, "data-point-options.html"},
    {HelpContextCoordinateSystem, "coordinate-system.html"},
};

}  // namespace

const char* FindHelpPage(unsigned long context) {
    for (const HelpPageResource& entry : table)
        if (entry.context == context) return entry.page;
    return nullptr;
}
