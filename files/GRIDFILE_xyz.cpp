// Writing every defined grid node as one "x y z " line.
#include <string>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/GRIDFILE.h"
#include "files/output_file.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "model/coordinate_text.h"
#include "model/number_format.h"
#include "model/survey_mode.h"

namespace {

// Large surveys: every line's coordinate once, with the digits it needs.
bool WriteLargeTriplets(OutputFile& out, float zAdjust) {
    std::string& text = out.Buffer();
    const int nx = Zgrid.xsize();
    const int ny = Zgrid.ysize();
    // Each y text is used again for every i, so it is formatted once here. The guard keeps a
    // negative ny from turning into a huge unsigned size.
    std::vector<std::string> ys(std::size_t(ny > 0 ? ny : 0));
    for (int j = 0; j < ny; ++j) ys[std::size_t(j)] = CoordinateText(Zgrid.y(j), yNormalization) + ' ';
    for (int i = 0; i < nx; ++i) {
        const std::string x = CoordinateText(Zgrid.x(i), xNormalization) + ' ';
        for (int j = 0; j < ny; ++j) {
            const float z = Zgrid.z(i, j);
            // The test is on the stored height, before zAdjust comes off: a stored 2 with zAdjust
            // 5 is defined and goes out as -3. A stored 0 is defined as well.
            if (z < 0) continue;  // undefined
            text += x;
            text += ys[std::size_t(j)];
            AppendScientific(text, float(z - zAdjust));
            text += " \r\n";
            if (!out.Good()) return false;
        }
    }
    return true;
}

bool WriteTriplets(OutputFile& out, float zAdjust) {
    // The branch is taken here, once per file, so the lines of one file share a single coordinate
    // format.
    if (CurrentSurveyMode().large) return WriteLargeTriplets(out, zAdjust);
    std::string& text = out.Buffer();
    const int nx = Zgrid.xsize();
    const int ny = Zgrid.ysize();
    for (int i = 0; i < nx; ++i) {
        // x depends on i alone, so the double sum is made once per column, while the y sum is
        // repeated at each defined node.
        const double x = double(Zgrid.x(i)) + xNormalization;
        for (int j = 0; j < ny; ++j) {
            const float z = Zgrid.z(i, j);
            if (z < 0) continue;  // undefined
            AppendScientific(text, x);
            text += ' ';
            AppendScientific(text, double(Zgrid.y(j)) + yNormalization);
            text += ' ';
            AppendScientific(text, float(z - zAdjust));
            text += " \r\n";
            if (!out.Good()) return false;
        }
    }
    return true;
}

}  // namespace

int WriteXYZfile(const char* path) {
    // Read once and captured by value, so the same shift applies to every height in the file. The
    // lambda fits the two-argument WriteTriplets to a writer that is handed only the output.
    const float zAdjust = ScatterData.zAdjust();
    return WriteOutputFiles({{path, [zAdjust](OutputFile& out) { return WriteTriplets(out, zAdjust); }}},
                            OutputTerminated);
}

int OutputXYZfile(HWND& window) {
    char file[FilePathSize];
    // A cancelled prompt returns before WriteXYZfile is called, so no output is begun.
    if (!GetSaveFile(file, window, "Save grid in XYZ format to file")) return 0;
    return WriteXYZfile(file);
}
