// The explanation of a search (gridgen/XPAND_explain.h).
#include "gridgen/XPAND_explain.h"

#include <cmath>

#include "gridgen/XPAND_position.h"
#include "model/number_format.h"

namespace {

// The octants counter-clockwise from east, with the directions they span.
struct OctantName {
    int octant;
    const char* name;
};
// The numbers are those the search files a point under: 4 for dy < 0, plus 2 for dx < 0, plus 1
// for |dy| > |dx|. An offset of (-3, 1) gives 0 + 2 + 0 = 2, so NW to W. Numbers and order must
// stay in step with that rule and with OctantRing.
constexpr OctantName Octants[8] = {{0, "E to NE"}, {1, "NE to N"}, {3, "N to NW"}, {2, "NW to W"},
                                   {6, "W to SW"}, {7, "SW to S"}, {5, "S to SE"}, {4, "SE to E"}};

const char* NameOf(int octant) {
    for (const OctantName& o : Octants)
        if (o.octant == octant) return o.name;
    // Reached only for a number outside 0 to 7, since the table names all eight octants.
    return "?";
}

// Map units and heights with the decimals single precision resolves in the
// data, trailing zeros dropped.
struct Notation {
    // Held by reference, so the data must outlive the Notation; it stays the first member because
    // the two initializers below read it.
    const ScatData& data;
    int xy = ResolvedDecimalsXY(data);
    int z = ResolvedDecimalsZ(data);

    // Takes a height as stored, with zAdjust still in it, and removes the shift in double.
    std::string Height(double adjusted) const { return FormatFixed(adjusted - double(data.zAdjust()), z, true); }
    // Takes a squared distance, as the tally and the cutoffs hold it: 25 is printed as 5.
    std::string Distance(double d2) const { return FormatFixed(std::sqrt(d2), xy, true); }
    std::string At(float x, float y) const {
        return "x " + FormatFixed(double(x) + xNormalization, xy, true) + ", y " +
               FormatFixed(double(y) + yNormalization, xy, true);
    }
    std::string Point(long p) const {
        // Points count from 0 in the data and from 1 in the text.
        return "point " + std::to_string(p + 1) + " (" + At(data.x(p), data.y(p)) + ", z " + Height(data.z(p)) + ")";
    }
};

// What the search found and how it decided, after the heading.
std::string Body(const XpandRun& run, const Notation& n, const XpandFindings& found, const char* here) {
    const XpandTally& t = found.tally;
    const auto Distance = [&n](double d2) { return n.Distance(d2); };
    std::string text = "Points examined: " + std::to_string(t.PointsConsidered) + ", in rings 0 to " +
                       std::to_string(found.shell) + " around the search's centre.\n";
    text += "Distance cutoff " + Distance(run.DistanceCutoff2) + ", edge cutoff " + Distance(run.EdgeCutoff2) +
            " (nominal point spacing " + Distance(run.Spacing2) + ").\n";
    if (t.PointsConsidered > 0) text += "Nearest point: " + Distance(t.NearestDist2) + " away.\n";

    // Weights are shown only when the estimate is an average. A point on the position gives its
    // height alone, and its squared distance of 0 would make 1 / d2 infinite.
    const bool weighted = found.estimated && found.onPosition < 0;
    double weights = 0;
    // The sum the percentages refer to: points at distances 1 and 2 weigh 1 and 0.25, hence 80 %
    // and 20 %.
    for (int o = 0; o < 8; ++o)
        if (t.OctantPoint[o] != -1 && t.OctantDist2[o] > 0) weights += 1.0 / double(t.OctantDist2[o]);
    text += "Nearest point in each octant, counter-clockwise from east:\n";
    for (const OctantName& o : Octants) {
        text += "  " + std::string(o.name) + ": ";
        const long p = t.OctantPoint[o.octant];
        if (p == -1) {
            text += "none\n";
            continue;
        }
        text += n.Point(p) + ", " + Distance(t.OctantDist2[o.octant]) + " away";
        if (weighted) {
            const double w = 1.0 / double(t.OctantDist2[o.octant]);
            text += ", weight " + FormatGeneral(w, 6) + " (" + FormatGeneral(100 * w / weights, 2) + " %)";
        }
        text += "\n";
    }

    text += "Decided by: ";
    // With no point found this is the cleared tally's 0, which the NoPoint text leaves out.
    const std::string nearest = Distance(t.NearestDist2);
    // The wording mirrors the comparisons in Decide: a distance equal to the edge cutoff is not
    // within it, hence >= in the last two cases. A change to the tests there needs the same change
    // here.
    switch (found.rule) {
    case XpandRule::NoPoint: text += "no point lies within reach of the search (the distance cutoff).\n"; break;
    case XpandRule::BeyondDistanceCutoff:
        text += "the nearest point lies beyond the distance cutoff (" + nearest + " > " +
                Distance(run.DistanceCutoff2) + ").\n";
        break;
    case XpandRule::WithinEdgeCutoff:
        text += "the nearest point lies within the edge cutoff (" + nearest + " < " + Distance(run.EdgeCutoff2) +
                "), so direction does not matter.\n";
        break;
    case XpandRule::EmptyHalfPlane:
        // The four octants are filled in for this rule alone. They run counter-clockwise and may
        // pass east: 7, 5, 4, 0 reads SW to S, S to SE, SE to E, E to NE.
        text += "the nearest point lies beyond the edge cutoff (" + nearest + " >= " + Distance(run.EdgeCutoff2) +
                ") and the octants " + std::string(NameOf(found.emptyOctants[0])) + ", " +
                NameOf(found.emptyOctants[1]) + ", " + NameOf(found.emptyOctants[2]) + " and " +
                NameOf(found.emptyOctants[3]) +
                " are empty: a half-plane without points, beyond the edge of "
                "the data.\n";
        break;
    case XpandRule::Surrounded:
        text += "the nearest point lies beyond the edge cutoff (" + nearest + " >= " + Distance(run.EdgeCutoff2) +
                "), but no four neighbouring octants are empty: points surround " + here + ".\n";
        break;
    }
    // Must come before the results below, as the search sets z and onPosition only when there is
    // an estimate.
    if (!found.estimated) return text + "Result: no estimate.\n";
    if (found.onPosition >= 0)
        return text + "Result: " + n.Point(t.OctantPoint[found.onPosition]) + " lies on " + here + ": its height, " +
               n.Height(found.z) + ".\n";
    return text + "Result: the mean of the octants' points weighted by one over their squared distance, " +
           n.Height(found.z) + ".\n";
}

}  // namespace

std::string ExplainNode(const XpandRun& run, const ScatData& data, const SurfaceGrid& grid, int ix, int iy) {
    const Notation n{data};
    std::string text = "Grid location " + std::to_string(ix + 1) + ", " + std::to_string(iy + 1) + " (" +
                       n.At(grid.x(ix), grid.y(iy)) + ")\n";
    const float z = grid.z(ix, iy);
    // The sign is tested on the stored height, before zAdjust is taken off, so a defined height
    // may still print as negative.
    text += "The grid holds: " + (z < 0 ? std::string("undefined") : n.Height(z)) + ".\n";
    // Keeps the search off nodes the run does not have. Only the upper bounds are tested, so ix
    // and iy must not be negative.
    if (run.NumPoints < 3 || ix >= run.NumXcoords || iy >= run.NumYcoords)
        return text + "There are too few points to generate from.\n";
    // Without Prepare the scratch has no cell memos, so ScanCell tallies crowded cells directly,
    // with the same result; the run's own counters stay untouched.
    XpandScratch scratch;
    return text + Body(run, n, XpandSearchAt(run, data, XpandNodePlace(run, ix, iy), scratch), "the node");
}

std::string ExplainLeftOut(const XpandRun& run, const ScatData& data, long entry) {
    const XpandPlace place = XpandEntryPlace(run, data, entry);
    // The argument is a place in the sorted point index, not a point number; the point is looked
    // up through it.
    const long p = run.PointIndex->entry(entry).Point;
    const Notation n{data};
    std::string text = "Cross-validation of " + n.Point(p) +
                       ": its height estimated from the other "
                       "points, the search starting at grid location " +
                       std::to_string(place.ix + 1) + ", " + std::to_string(place.iy + 1) +
                       " and every distance measured from the point.\n";
    XpandScratch scratch;
    const XpandFindings found = XpandSearchAt(run, data, place, scratch);
    text += Body(run, n, found, "the point");
    // Both heights contain zAdjust, which cancels in the difference, so Height is not used here. A
    // point at 105 estimated as 102 leaves 3: positive means the estimate is too low.
    if (found.estimated)
        text += "Residual, z - estimate: " + FormatFixed(double(data.z(p)) - double(found.z), n.z, true) + ".\n";
    return text;
}
