// Writing every defined grid node as one "x y z " line.
#include <string>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/buffered_output.h"
#include "files/GRIDFILE.h"
#include "model/number_format.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

namespace {

bool WriteTriplets(BufferedOutput& out, float zAdjust) {
    std::string& text = out.Buffer();
    const int nx = Zgrid.xsize();
    const int ny = Zgrid.ysize();
    for (int i = 0; i < nx; ++i) {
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

int OutputXYZfile(HWND& window) {
    const float zAdjust = ScatterData.zAdjust();
    char file[256];
    if (!GetSaveFile(file, window, "Save grid in XYZ format to file")) return 0;
    BufferedOutput out;
    if (!out.Open(file)) {
        NotifyUser(11);
        return 0;
    }
    SetWaitCursor();
    if (!WriteTriplets(out, zAdjust)) {
        ReportGridWriteFailure(file);
        out.Close();
        return 0;
    }
    if (!out.Close()) {
        ReportGridWriteFailure(file);
        return 0;
    }
    RestoreCursor();
    return 1;
}
