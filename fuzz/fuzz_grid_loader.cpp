// The grid file reader on any bytes: it never crashes, and a grid it takes
// has finite lines and nodes.
#include <cstddef>
#include <cstdint>

#include "files/GRIDFILE.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HWND& window = fuzz::Start();
    const std::string path = fuzz::WriteInput("grid.grd", data, size);
    LoadGridData(window, path.c_str());
    fuzz::CheckBoxes();
    fuzz::RequireFiniteStore();
    fuzz::RequireFiniteGrid();
    return 0;
}
