// The DXF writer: prompt, then grid lines, data points and contour lines.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "contour/CONTOUR.h"
#include "exports/DXFOUT.h"
#include "exports/DXFOUT_contour_sink.h"
#include "exports/DXFOUT_state.h"
#include "files/output_file.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_point_text.h"

namespace {

// Both passes: lines of constant y, then lines of constant x, each segment
// only between two defined nodes.  Every grid line's coordinate and every
// node's height is formatted once.
bool WriteGridLines(dxf::Block& out, float zAdjust) {
    dxf::Layer layer;
    layer.Set("GRID");
    const int nx = Zgrid.xsize();
    const int ny = Zgrid.ysize();
    std::vector<dxf::Number> xs(nx), ys(ny), zs(nx * ny);
    for (int i = 0; i < nx; ++i) dxf::SetX(xs[i], Zgrid.x(i));
    for (int j = 0; j < ny; ++j) dxf::SetY(ys[j], Zgrid.y(j));
    // Heights lie row by row: with nx = 4, node (1, 2) is at 1 + 2 * 4 = 9.
    auto z = [&](int i, int j) -> dxf::Number& { return zs[i + j * nx]; };
    // A negative z marks an undefined node. Its Number stays empty and is never copied, as both
    // passes below skip every segment that touches such a node.
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            if (Zgrid.z(i, j) >= 0) z(i, j).Set(dxf::OutputZ(Zgrid.z(i, j), zAdjust));

    // Segments join neighbours in x, so i stops one short: a grid of 4 by 3 nodes gives at most 3
    // * 3 = 9 here and 4 * 2 = 8 in the second pass.
    for (int i = 0; i + 1 < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            if (Zgrid.z(i, j) < 0 || Zgrid.z(i + 1, j) < 0) continue;
            if (!out.End(dxf::PutLine(out.Cursor(), layer, xs[i], ys[j], z(i, j), xs[i + 1], ys[j], z(i + 1, j))))
                return false;
        }
    }
    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            if (Zgrid.z(i, j) < 0 || Zgrid.z(i, j + 1) < 0) continue;
            if (!out.End(dxf::PutLine(out.Cursor(), layer, xs[i], ys[j], z(i, j), xs[i], ys[j + 1], z(i, j + 1))))
                return false;
        }
    }
    return true;
}

// Every point, those excluded from generation included.
bool WriteDataPoints(dxf::Block& out, const ContourOptionsType& options, float zAdjust) {
    dxf::Number height, x, y, z;
    // Labels are 2% of the data's y range high: y from 100 to 600 gives 10. One height serves
    // every label, so it is formatted before the loop.
    height.Set(float((double(ScatterData.yMax()) - double(ScatterData.yMin())) * 0.02));
    const bool labelled = options.LabelXY || options.LabelZ || options.LabelComments;
    std::string label;                                            // reused: its room stays
    const bool withComments = DrawingOptions.LabelComments != 0;  // as the labels are built
    const long count = ScatterData.Size();
    for (long i = 0; i < count; ++i) {
        dxf::SetX(x, ScatterData.x(i));
        dxf::SetY(y, ScatterData.y(i));
        z.Set(dxf::OutputZ(ScatterData.z(i), zAdjust));
        // The point stays open in the block: with labels its TEXT follows directly, and End() is
        // called once for both. Together, up to the label, they must fit in EntityRoom; PutLabel()
        // frees that room again for what follows the label.
        char* to = dxf::PutPoint(out.Cursor(), x, y, z);
        if (labelled) {
            label.clear();
            AppendDataPointText(label, i);
            to = dxf::PutLabel(out, dxf::PutTextStart(to, x, y, z, height), label, withComments);
            // Null has to be caught here, since End() would compute a size from it.
            if (to == nullptr) return false;
        }
        if (!out.End(to)) return false;
    }
    return true;
}

// Every level through the tracer into the file's line sink; false once the
// sink has failed to write.
bool WriteContours(dxf::Block& out, const ContourLevels& levels, float zAdjust) {
    dxf::ContourSink sink(out, zAdjust);
    for (int k = 0; k < levels.NumberOfContours; ++k) {
        if (sink.Failed()) return false;
        // The tracer passes the sink only x and y, so the level's layer and z must be set before
        // Contour() starts.
        sink.SetLevel(levels.ContourLines[k]);
        Contour(Zgrid, levels.ContourLines[k], sink);
    }
    // Catches a failure during the last level, which the check at the top of the loop comes too
    // early to see.
    return !sink.Failed();
}

bool WriteDrawing(dxf::Block& out, const ContourOptionsType& options, unsigned paintState,
                  const ContourLevels& levels, float zAdjust) {
    char* to = out.Cursor();
    static constexpr char start[] = "999\r\nDXF output created by Tessoral.\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    std::memcpy(to, start, sizeof start - 1);
    if (!out.End(to + sizeof start - 1)) return false;
    if ((options.TransparentGrid || options.HiddenGrid) && !WriteGridLines(out, zAdjust)) return false;
    if (options.DataPoints && ScatterData.Size() > 2 && !WriteDataPoints(out, options, zAdjust)) return false;
    if ((options.Contours3d || paintState == unsigned(PaintState2d)) && !WriteContours(out, levels, zAdjust))
        return false;
    to = out.Cursor();
    static constexpr char end[] = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    std::memcpy(to, end, sizeof end - 1);
    // End() hands over only full blocks, so the last bytes, up to BlockSize - 1 of them, reach the
    // output file's buffer only through Finish().
    return out.End(to + sizeof end - 1) && out.Finish();
}

}  // namespace

int WriteDXFfile(const char* path, ContourOptionsType options, unsigned paintState, const ContourLevels& levels) {
    const auto write = [options, paintState, &levels](OutputFile& out) {
        Zgrid.zratio(0);
        // The block holds 16384 + 1024 bytes of text, so it goes on the heap and not on the stack.
        const auto block = std::make_unique<dxf::Block>(out);
        return WriteDrawing(*block, options, paintState, levels, ScatterData.zAdjust());
    };
    return WriteOutputFiles({{path, write}}, OutputTerminated, "Error writing DXF output to the file ");
}

int OutputDXFfile(HWND& window, ContourOptionsType options, unsigned paintState, const ContourLevels& levels) {
    char file[FilePathSize];
    if (!GetSaveFile(file, window, "Generate DXF output to file")) return 0;
    return WriteDXFfile(file, options, paintState, levels);
}
