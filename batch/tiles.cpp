#include "batch/tiles.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "batch/tile_plan.h"
#include "dialogs/DIALOGBX.h"
#include "files/output_file.h"
#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "model/survey_mode.h"
#include "shell/TESSORAL.h"

namespace batch {

namespace {

TilePlan PlanOfNow() {
    Zgrid.zratio(0);
    TilePlan plan;
    plan.points = ScatterData.Size();
    plan.sample = XpandSample();
    plan.xOrigin = xNormalization;
    plan.yOrigin = yNormalization;
    plan.zAdjust = ScatterData.zAdjust();
    const PointExtremes& e = ScatterData.Extremes();
    plan.xMin = e.xMin, plan.xMax = e.xMax, plan.yMin = e.yMin, plan.yMax = e.yMax, plan.zMin = e.zMin,
    plan.zMax = e.zMax;
    plan.distanceCutoff2 = XpandSpacingOf(ScatterData, XpandProgramSettings()).DistanceCutoff2;
    for (int i = 0; i < Zgrid.xsize(); ++i) plan.xLines.push_back(Zgrid.x(i));
    for (int j = 0; j < Zgrid.ysize(); ++j) plan.yLines.push_back(Zgrid.y(j));
    return plan;
}

bool SamePoints(const TilePlan& a, const TilePlan& b) {
    return a.points == b.points && a.sample == b.sample && a.xOrigin == b.xOrigin && a.yOrigin == b.yOrigin &&
           a.zAdjust == b.zAdjust && a.xMin == b.xMin && a.xMax == b.xMax && a.yMin == b.yMin && a.yMax == b.yMax &&
           a.zMin == b.zMin && a.zMax == b.zMax && a.distanceCutoff2 == b.distanceCutoff2;
}

int Refused(const std::string& text) {
    ReportFileFailure(FileFailure::Read, text);
    return 0;
}

// Nodes first ... end - 1 of `count` for part `part` of `parts`.
void Share(int count, int parts, int part, int& first, int& end) {
    first = int(long(count) * part / parts);
    end = int(long(count) * (part + 1) / parts);
}

// The lines beyond [first, end - 1] that a node of the range reaches: a side
// of the ring search stops at the first line whose squared offset exceeds
// the distance cutoff.
int Reach(const std::vector<float>& lines, int first, int end, float cutoff2) {
    int reach = 0;
    const int n = int(lines.size());
    for (const int from : {first, end - 1}) {
        for (const int direction : {-1, 1}) {
            int s = 1;
            for (int k = from + direction; k >= 0 && k < n; k += direction, ++s) {
                const float offset = lines[std::size_t(k)] - lines[std::size_t(from)];
                if (offset * offset > cutoff2) break;
            }
            if (s > reach) reach = s;
        }
    }
    return reach;
}

// Keeps the points of the store that the sample takes and that the whole
// grid files under a node of columns x0 ... x1 - 1 and rows y0 ... y1 - 1, in
// their order; the extremes and the z shift stay those of all points.
void KeepPointsFiledIn(const TilePlan& plan, int x0, int x1, int y0, int y1) {
    XpandRun whole;  // the whole grid's lines and border, as the presort files by them
    whole.NumXcoords = std::int16_t(plan.xLines.size());
    whole.NumYcoords = std::int16_t(plan.yLines.size());
    whole.GridXmin = plan.xLines.front(), whole.GridXmax = plan.xLines.back();
    whole.GridYmin = plan.yLines.front(), whole.GridYmax = plan.yLines.back();
    whole.DistanceCutoff2 = plan.distanceCutoff2;
    whole.xLines.Prepare(plan.xLines);
    whole.yLines.Prepare(plan.yLines);

    ScatData part;
    part.MaximumPoints(ScatterData.MaximumPoints());
    std::vector<long> kept;
    for (long i = 0; i < ScatterData.Size(); i += plan.sample) {
        if (ScatterData.flags(i) & FlagNotForGeneration) continue;
        int ix = 0, iy = 0;
        if (!NearestNode(whole, ScatterData.x(i), ScatterData.y(i), ix, iy)) continue;
        if (ix >= x0 && ix < x1 && iy >= y0 && iy < y1) kept.push_back(i);
    }
    const long room = part.Room(long(kept.size()));
    for (long k = 0; k < room; ++k) {
        const long i = kept[std::size_t(k)];
        part.Place(k, ScatterData.x(i), ScatterData.y(i), ScatterData.zStored(i), part.EmptyComment(),
                   ScatterData.flags(i));
    }
    part.Appended(room, ScatterData.Extremes());
    part.zAdjust(ScatterData.zAdjust());
    ScatterData.Swap(part);
}

// Zgrid cut to columns x0 ... x1 - 1 and rows y0 ... y1 - 1.
bool CutGrid(int x0, int x1, int y0, int y1) {
    SurfaceGrid tile(1, 1);
    tile.MaximumXY(Zgrid.MaximumXY());
    if (!tile.New(x1 - x0, y1 - y0)) return false;
    for (int i = x0; i < x1; ++i) tile.xset(i - x0, Zgrid.x(i));
    for (int j = y0; j < y1; ++j) tile.yset(j - y0, Zgrid.y(j));
    for (int i = x0; i < x1; ++i)
        for (int j = y0; j < y1; ++j) {
            if (Zgrid.filled(i, j))
                tile.zfill(i - x0, j - y0, Zgrid.zstored(i, j));
            else
                tile.zset(i - x0, j - y0, Zgrid.zstored(i, j));
        }
    Zgrid.Swap(tile);
    return true;
}

}  // namespace

int WriteTilePlan(const std::string& path) {
    const std::string text = TilePlanText(PlanOfNow());
    return WriteOutputFiles({{path.c_str(), [&text](OutputFile& out) { return out.Append(text.data(), text.size()); }}},
                            OutputTerminated, "Error writing the tile plan to the file ");
}

int GenerateTile(HWND& window, const BatchOptions& options) {
    const std::string& path = *options.tilePlan;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    TilePlan plan;
    if (!in || !ParseTilePlan(text.str(), plan))
        return Refused("Error reading the tile plan from file " + path + ". Input terminated. ");
    if (!SamePoints(plan, PlanOfNow()))
        return Refused("The tile plan " + path +
                       " was made for other points or generation options: make it again with the options of the "
                       "tiles. ");
    const int nx = int(plan.xLines.size()), ny = int(plan.yLines.size());
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Share(nx, options.tiles->first, options.tile->first, x0, x1);
    Share(ny, options.tiles->second, options.tile->second, y0, y1);
    if (x1 - x0 < 2 || y1 - y0 < 2)
        return Refused("The tile " + std::to_string(options.tile->first) + "," + std::to_string(options.tile->second) +
                       " has fewer than 2 grid lines a side: use fewer tiles. ");

    // The whole grid's lines, as the plan holds them.
    if (!Zgrid.New(nx, ny)) {
        NotifyUser(Message::GridOutOfMemory);
        return 0;
    }
    for (int i = 0; i < nx; ++i) Zgrid.xset(i, plan.xLines[std::size_t(i)]);
    for (int j = 0; j < ny; ++j) Zgrid.yset(j, plan.yLines[std::size_t(j)]);
    ZapZgrid();

    const int halo = std::max(Reach(plan.xLines, x0, x1, plan.distanceCutoff2),
                              Reach(plan.yLines, y0, y1, plan.distanceCutoff2));
    KeepPointsFiledIn(plan, std::max(0, x0 - halo), std::min(nx, x1 + halo), std::max(0, y0 - halo),
                      std::min(ny, y1 + halo));
    // The spacing of all the survey's sampled points; the store holds those taken.
    XpandSurveySampled(double(std::int32_t(plan.points)) / double(plan.sample));
    XpandSample(1);
    if (ScatterData.Size() < 3) {
        // Too few points reach the tile: every node is undefined (or filled).
        for (int i = x0; i < x1; ++i)
            for (int j = y0; j < y1; ++j) Zgrid.zfill(i, j, XpandProgramSettings().UndefinedZ());
    } else {
        if (!GenerationMayStart()) return 0;
        PresortForGeneration();
        for (int j = y0; j < y1; ++j) {
            RunningGeneration.xIndex = std::int16_t(x0);
            RunningGeneration.yIndex = std::int16_t(j);
            XpandPoints(RunningGeneration, Zgrid, ScatterData, x1 - x0);
        }
        FinishGeneration(window, nullptr);
    }
    GridGeneratedOK = 1;
    if (!CutGrid(x0, x1, y0, y1)) {
        NotifyUser(Message::GridOutOfMemory);
        return 0;
    }
    NewGridInstalled(NewGridLevels::Spread);
    return 1;
}

}  // namespace batch
