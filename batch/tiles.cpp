#include "batch/tiles.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "base/parallel.h"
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

// A tile's nodes, and the nodes its search reaches (the tile and its halo).
struct TileBox {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int hx0 = 0, hx1 = 0, hy0 = 0, hy1 = 0;
    bool Reaches(int ix, int iy) const { return ix >= hx0 && ix < hx1 && iy >= hy0 && iy < hy1; }
};

TileBox BoxOf(const TilePlan& plan, std::pair<int, int> tiles, std::pair<int, int> tile) {
    const int nx = int(plan.xLines.size()), ny = int(plan.yLines.size());
    TileBox b;
    Share(nx, tiles.first, tile.first, b.x0, b.x1);
    Share(ny, tiles.second, tile.second, b.y0, b.y1);
    if (b.x1 - b.x0 < 1 || b.y1 - b.y0 < 1) return b;
    // Each ring of the search visits the cells of a square around its node.
    const int halo =
        std::max(Reach(plan.xLines, b.x0, b.x1, plan.distanceCutoff2), Reach(plan.yLines, b.y0, b.y1, plan.distanceCutoff2));
    b.hx0 = std::max(0, b.x0 - halo), b.hx1 = std::min(nx, b.x1 + halo);
    b.hy0 = std::max(0, b.y0 - halo), b.hy1 = std::min(ny, b.y1 + halo);
    return b;
}

// The whole grid's lines and border, as the presort files points by them.
XpandRun WholeGridRun(const TilePlan& plan) {
    XpandRun whole;
    whole.NumXcoords = std::int16_t(plan.xLines.size());
    whole.NumYcoords = std::int16_t(plan.yLines.size());
    whole.GridXmin = plan.xLines.front(), whole.GridXmax = plan.xLines.back();
    whole.GridYmin = plan.yLines.front(), whole.GridYmax = plan.yLines.back();
    whole.DistanceCutoff2 = plan.distanceCutoff2;
    whole.xLines.Prepare(plan.xLines);
    whole.yLines.Prepare(plan.yLines);
    return whole;
}

// Calls take(i, ix, iy) for every point of the store that the sample takes
// and the whole grid files under node (ix, iy), in order (the nodes found on
// the worker threads).
template <class Take>
void ForEachFiledPoint(const TilePlan& plan, Take take) {
    const XpandRun whole = WholeGridRun(plan);
    const long sampled = (ScatterData.Size() + plan.sample - 1) / plan.sample;
    std::vector<std::int32_t> keys(std::size_t(sampled > 0 ? sampled : 0), -1);  // ix * 10000 + iy, -1: not filed
    const ChunkedRange pieces{keys.size(), std::size_t(1) << 16};
    ParallelFor(pieces.Chunks(), [&](std::size_t piece) {
        for (std::size_t s = pieces.ChunkBegin(piece); s < pieces.ChunkEnd(piece); ++s) {
            const long i = long(s) * plan.sample;
            int ix = 0, iy = 0;
            if (!(ScatterData.flags(i) & FlagNotForGeneration) &&
                NearestNode(whole, ScatterData.x(i), ScatterData.y(i), ix, iy))
                keys[s] = GridXType::Key(ix, iy);
        }
    });
    for (std::size_t s = 0; s < keys.size(); ++s)
        if (keys[s] >= 0) take(long(s) * plan.sample, keys[s] / 10000, keys[s] % 10000);
}

// The store becomes `count` points given by point(k, x, y, zStored, flags),
// with the extremes, z shift and offsets of the whole survey.
template <class Point>
void FillStore(const TilePlan& plan, long count, Point point) {
    ScatData part;
    part.MaximumPoints(ScatterData.MaximumPoints());
    const long room = part.Room(count);
    for (long k = 0; k < room; ++k) {
        float x = 0, y = 0, z = 0;
        unsigned char flags = 0;
        point(k, x, y, z, flags);
        part.Place(k, x, y, z, part.EmptyComment(), flags);
    }
    part.Appended(room, PointExtremes{true, plan.xMin, plan.xMax, plan.yMin, plan.yMax, plan.zMin, plan.zMax});
    part.zAdjust(plan.zAdjust);
    ScatterData.Swap(part);
    xNormalization = plan.xOrigin;
    yNormalization = plan.yOrigin;
}

// Keeps the points of the store that the tile's search can reach.
void KeepPointsFiledIn(const TilePlan& plan, const TileBox& box) {
    std::vector<long> kept;
    ForEachFiledPoint(plan, [&](long i, int ix, int iy) {
        if (box.Reaches(ix, iy)) kept.push_back(i);
    });
    FillStore(plan, long(kept.size()), [&](long k, float& x, float& y, float& z, unsigned char& flags) {
        const long i = kept[std::size_t(k)];
        x = ScatterData.x(i), y = ScatterData.y(i), z = ScatterData.zStored(i), flags = ScatterData.flags(i);
    });
}

// A tile's points file: a header line, then x, y, z (as stored) and the
// flags of each point as four 32-bit values of this machine.
constexpr char PointsHeader[16] = "TESSORAL-TILE\n";
struct PointRecord {
    float x, y, z;
    std::uint32_t flags;
};

bool ReadTilePoints(const std::string& path, const TilePlan& plan) {
    std::ifstream in(path, std::ios::binary);
    char header[sizeof PointsHeader] = {};
    if (!in.read(header, sizeof header) || std::memcmp(header, PointsHeader, sizeof header) != 0) return false;
    std::vector<PointRecord> records;
    PointRecord r;
    while (in.read(reinterpret_cast<char*>(&r), sizeof r)) records.push_back(r);
    if (!in.eof() || in.gcount() != 0) return false;
    FillStore(plan, long(records.size()), [&](long k, float& x, float& y, float& z, unsigned char& flags) {
        const PointRecord& p = records[std::size_t(k)];
        x = p.x, y = p.y, z = p.z, flags = static_cast<unsigned char>(p.flags);
    });
    return true;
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

int WriteTilePlan(const std::string& path, const BatchOptions& options) {
    TilePlan plan = PlanOfNow();
    std::vector<std::string> names;
    std::vector<std::string> contents;
    if (options.tiles) {
        // Each point goes to every tile whose search reaches its node.
        plan.tilesX = options.tiles->first, plan.tilesY = options.tiles->second;
        std::vector<TileBox> boxes;
        for (int j = 0; j < plan.tilesY; ++j)
            for (int i = 0; i < plan.tilesX; ++i) {
                boxes.push_back(BoxOf(plan, *options.tiles, {i, j}));
                names.push_back(TilePointsPath(path, i, j));
                contents.emplace_back(PointsHeader, sizeof PointsHeader);
            }
        ForEachFiledPoint(plan, [&](long p, int ix, int iy) {
            const PointRecord r{ScatterData.x(p), ScatterData.y(p), ScatterData.zStored(p), ScatterData.flags(p)};
            for (std::size_t t = 0; t < boxes.size(); ++t)
                if (boxes[t].Reaches(ix, iy)) contents[t].append(reinterpret_cast<const char*>(&r), sizeof r);
        });
    }
    const std::string text = TilePlanText(plan);
    std::vector<OutputPart> parts{{path.c_str(), [&text](OutputFile& out) { return out.Append(text.data(), text.size()); }}};
    for (std::size_t t = 0; t < names.size(); ++t)
        parts.push_back({names[t].c_str(), [&contents, t](OutputFile& out) {
                             return out.Append(contents[t].data(), contents[t].size());
                         }});
    return WriteOutputFiles(parts, OutputTerminated, "Error writing the tile plan to the file ");
}

int GenerateTile(HWND& window, const BatchOptions& options) {
    const std::string& path = *options.tilePlan;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    TilePlan plan;
    if (!in || !ParseTilePlan(text.str(), plan))
        return Refused("Error reading the tile plan from file " + path + ". Input terminated. ");
    // Without an input the tile's points come from the file the plan wrote.
    const bool fromFile = options.input == InputKind::None;
    if (fromFile) {
        const std::string points = TilePointsPath(path, options.tile->first, options.tile->second);
        if (plan.tilesX != options.tiles->first || plan.tilesY != options.tiles->second ||
            XpandSample() != plan.sample || !ReadTilePoints(points, plan))
            return Refused("The tile plan " + path + " has no points file " + points +
                           " for these tiles and options: make it with --tiles and the options of the tiles. ");
    } else if (!SamePoints(plan, PlanOfNow())) {
        return Refused("The tile plan " + path +
                       " was made for other points or generation options: make it again with the options of the "
                       "tiles. ");
    }
    const int nx = int(plan.xLines.size()), ny = int(plan.yLines.size());
    const TileBox box = BoxOf(plan, *options.tiles, *options.tile);
    const int x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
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

    if (!fromFile) KeepPointsFiledIn(plan, box);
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
