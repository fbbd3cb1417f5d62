// The CSV file of residuals or cross-validation (files/RESIDOUT.h).
#include "files/RESIDOUT.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "files/output_file.h"

namespace {

// The DCA identifier of point p (the comment up to its first comma), or its number.
std::string PointId(const ScatData& data, long p, bool dcaIdentifiers) {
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

Decimals DecimalsOf(const ScatData& data) {
    const double xy = std::fmax(std::fmax(std::fabs(data.xMin()), std::fabs(data.xMax())),
                                std::fmax(std::fabs(data.yMin()), std::fabs(data.yMax())));
    const double z = std::fmax(std::fabs(data.zMin()), std::fabs(data.zMax()));
    return {ResolvedDecimals(xy), ResolvedDecimals(z)};
}

bool WriteRows(OutputFile& out, const std::vector<PointCheck>& checks, const ScatData& data, CheckKind kind,
               bool dcaIdentifiers) {
    std::string& text = out.Buffer();
    text += kind == CheckKind::Residuals ? "id,x,y,z,grid_z,residual\r\n" : "id,x,y,z,estimate,residual\r\n";
    const Decimals d = DecimalsOf(data);
    const double za = data.zAdjust();
    for (const PointCheck& check : checks) {
        const long p = check.point;
        text += Field(PointId(data, p, dcaIdentifiers));
        text += ',' + FixedText(double(data.x(p)) + xNormalization, d.xy);
        text += ',' + FixedText(double(data.y(p)) + yNormalization, d.xy);
        text += ',' + FixedText(double(data.z(p)) - za, d.z);
        text += ',';
        if (check.found) text += FixedText(check.height - za, d.z) + ',' + FixedText(check.residual, d.z);
        else text += ',';
        text += "\r\n";
        if (!out.Good()) return false;
    }
    return true;
}

}  // namespace

int ResolvedDecimals(double magnitude) {
    if (!(magnitude > 0) || !std::isfinite(magnitude)) magnitude = 1;
    // The spacing of floats at the magnitude, 2^(exponent - 23): no decimal
    // finer than that.
    const double spacing = std::ldexp(1.0, std::ilogb(magnitude) - 23);
    const int decimals = int(std::floor(-std::log10(spacing)));
    return decimals < 0 ? 0 : decimals > 9 ? 9 : decimals;
}

std::string FixedText(double value, int decimals) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string CheckSummaryText(const CheckSummary& summary, const ScatData& data, CheckKind kind,
                             bool dcaIdentifiers) {
    const int decimals = DecimalsOf(data).z;
    std::string text = kind == CheckKind::Residuals ? "Residuals" : "Cross-validation";
    text += " of " + std::to_string(summary.found) + (summary.found == 1 ? " point" : " points");
    if (summary.found > 0) {
        text += ": mean " + FixedText(summary.mean, decimals) + ", RMS " + FixedText(summary.rms, decimals) +
                ", largest " + FixedText(summary.largest, decimals) + " at point " +
                std::to_string(summary.largestPoint + 1);
        const std::string id = PointId(data, summary.largestPoint, dcaIdentifiers);
        if (id != std::to_string(summary.largestPoint + 1)) text += " (" + id + ")";
    }
    const long without = summary.points - summary.found;
    if (without > 0)
        text += "; " + std::to_string(without) +
                (kind == CheckKind::Residuals ? " without a grid height" : " without an estimate");
    return text + ".";
}

int WriteCheckFile(const char* path, const std::vector<PointCheck>& checks, const ScatData& data, CheckKind kind,
                   bool dcaIdentifiers) {
    return WriteOutputFiles(
        {{path, [&](OutputFile& out) { return WriteRows(out, checks, data, kind, dcaIdentifiers); }}},
        OutputTerminated, kind == CheckKind::Residuals ? "Error writing residuals to the file "
                                                        : "Error writing cross-validation to the file ");
}
