// The CSV file of residuals or cross-validation (files/RESIDOUT.h).
#include "files/RESIDOUT.h"

#include <cmath>
#include <cstring>

#include "files/output_file.h"
#include "model/number_format.h"

namespace {

// The DCA identifier of point p (the comment up to its first comma), or its number.
std::string PointId(const ScatData& data, long p, bool dcaIdentifiers) {
    // "P17,oak" gives "P17". An empty comment, or one that starts with a comma, has length 0 and
    // falls through to the number, which is p + 1 because points are stored from 0.
    if (dcaIdentifiers) {
        const char* comment = data.comment(p);
        const char* comma = std::strchr(comment, ',');
        const std::size_t length = comma ? std::size_t(comma - comment) : std::strlen(comment);
        if (length > 0) return std::string(comment, length);
    }
    return std::to_string(p + 1);
}

// A CSV field: quoted (with doubled quotes) when it holds a comma, a quote,
// a line break or blanks at either end.
std::string Field(const std::string& text) {
    // Blanks at either end are quoted so that a reader does not trim them. A quote inside is
    // doubled: a"b becomes "a""b".
    const bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return text;
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + "\"";
}

struct Decimals {
    int xy, z;
};

// Both the rows and the summary take their decimals from here, so a height is shown with the same
// precision in each.
Decimals DecimalsOf(const ScatData& data) { return {ResolvedDecimalsXY(data), ResolvedDecimalsZ(data)}; }

bool WriteRows(OutputFile& out, const PointChecks& checks, const ScatData& data, CheckKind kind,
               bool dcaIdentifiers) {
    std::string& text = out.Buffer();
    text += kind == CheckKind::Residuals ? "id,x,y,z,grid_z,residual\r\n" : "id,x,y,z,estimate,residual\r\n";
    const Decimals d = DecimalsOf(data);
    // Stored heights carry the shift that point input sets to minus the lowest z. For a lowest z
    // of 250 the shift is -250 and the stored height 0, and 0 - (-250) gives 250 again.
    const double za = data.zAdjust();
    for (const PointCheck& check : checks) {
        const long p = check.point;
        text += Field(PointId(data, p, dcaIdentifiers));
        // Widened to double before the offset is added back, because a float sum would lose digits
        // of large map coordinates.
        text += ',' + FormatFixed(double(data.x(p)) + xNormalization, d.xy);
        text += ',' + FormatFixed(double(data.y(p)) + yNormalization, d.xy);
        text += ',' + FormatFixed(double(data.z(p)) - za, d.z);
        text += ',';
        // The shift is taken off the height but not off the residual, which is written as it
        // stands. Without a height, the lone comma in the other branch leaves both last fields
        // empty and keeps six columns in the row.
        if (check.found)
            text += FormatFixed(check.height - za, d.z) + ',' + FormatFixed(check.residual, d.z);
        else
            text += ',';
        text += "\r\n";
        // Tested after each row, so a failed output ends the loop instead of formatting the
        // remaining points.
        if (!out.Good()) return false;
    }
    return true;
}

}  // namespace

std::string CheckSummaryText(const CheckSummary& summary, const ScatData& data, CheckKind kind, bool dcaIdentifiers) {
    const int decimals = DecimalsOf(data).z;
    std::string text = kind == CheckKind::Residuals ? "Residuals" : "Cross-validation";
    text += " of " + std::to_string(summary.found) + (summary.found == 1 ? " point" : " points");
    // With no point found, the statistics and largestPoint are not used, and the text reads, for
    // example, "Residuals of 0 points; 5 without a grid height."
    if (summary.found > 0) {
        text += ": mean " + FormatFixed(summary.mean, decimals) + ", RMS " + FormatFixed(summary.rms, decimals) +
                ", largest " + FormatFixed(summary.largest, decimals) + " at point " +
                std::to_string(summary.largestPoint + 1);
        const std::string id = PointId(data, summary.largestPoint, dcaIdentifiers);
        // The identifier is added only when it differs from the number, which avoids "at point 17
        // (17)" when PointId fell back to the number.
        if (id != std::to_string(summary.largestPoint + 1)) text += " (" + id + ")";
    }
    const long without = summary.points - summary.found;
    if (without > 0)
        text += "; " + std::to_string(without) +
                (kind == CheckKind::Residuals ? " without a grid height" : " without an estimate");
    return text + ".";
}

int WriteCheckFile(const char* path, const PointChecks& checks, const ScatData& data, CheckKind kind,
                   bool dcaIdentifiers) {
    return WriteOutputFiles(
        {{path, [&](OutputFile& out) { return WriteRows(out, checks, data, kind, dcaIdentifiers); }}}, OutputTerminated,
        kind == CheckKind::Residuals ? "Error writing residuals to the file "
                                     : "Error writing cross-validation to the file ");
}
