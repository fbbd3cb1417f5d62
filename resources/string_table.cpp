// Message table.  Texts are exact, including their leading, trailing and
// doubled blanks; numbers without an entry are never shown.
#include "platform/resource_lookup.h"
#include "resources/message_ids.h"

namespace {

// Maps message numbers to fixed texts. Each entry pairs a Message value with a string literal, and
// FindStringResource walks the table from the top until the number matches. The table is constant
// and the result points straight at the literal, so a caller neither frees nor changes it, and it
// stays valid for the whole run. Placeholders are returned unfilled, so whoever shows such a text
// has to supply the arguments.
struct StringResource {
    Message id;
    const char* text;
};

// The order of entries doesn't matter as long as each id occurs once. Where a text spans several
// literals they are joined with nothing between, so the blank at the end of a piece is what
// separates the words. The number and order of the %s must match what the caller passes:
// GdalNotLoaded takes three strings, CoordinateSystemRefused two. FileFilter is no message but
// pairs of label and pattern, each part closed by a bar.
constexpr StringResource table[] = {
    {Message::HelpNotAvailable,
     "Tessoral displays scattered data point or grids representing a surface as a contour map or a 3d surface. It is "
     "still under development. The help facility is not implemented yet. "},
    {Message::CannotOpenPointFile, "Cannot open file to input scattered data points. "},
    {Message::TooManyPoints, "Too many input Data points - input truncated. "},
    {Message::FileFilter, "All files(*.*)|*.*|Text files(*.txt)|*.txt|"},
    {Message::TooFewPoints, "The input data had less than 3 data points and was  ignored."},
    {Message::TooManyTimers,
     "Too many clocks or timers - you must close this dialog box manually at the end of grid generation. "},
    {Message::NoRangeInXorY, "Input data spans no range in x or y - ignored. "},
    {Message::GridTooLarge, "The grid dimensions are too large.  "},
    {Message::NoPointsToGenerate, "Cannot generate a grid. There are no data points. "},
    {Message::CannotOpenOutputFile, "Error - Cannot open output file. "},
    {Message::CannotOpenGridFile, "Cannot open file to input a grid. "},
    {Message::LineStoreFull,
     "Out of memory storage for contour line segments (not all contour segments will be redrawn) . Use a smaller grid "
     "size or fewer contour lines. "},
    {Message::NotNOSFormat,
     "The input data does not appear to be in NOS latitude/longitude format - try loading it as Metric data. "},
    {Message::ContourIncrementNotPositive,
     "The increment for generation of the contour lines should be greater than zero. "},
    {Message::GridIncrementNotPositive, "The increment for the x or y grid coordinate should be greater than zero. "},
    {Message::GridSizeRatioOutOfRange, "The Automatic Grid Size ratio must be a number between 1 and 20. "},
    {Message::EndBelowStart, "The ending value should be greater than the starting value. "},
    {Message::NoInfoOnHiddenSurface,
     "Right button information is not available in 3d hidden grid mode. Use the transparent grid option instead. "},
    {Message::NoInputData, "There is no input data - command ignored. "},
    {Message::GridNotGenerated, "The grid has not been generated yet. Command ignored. "},
    {Message::SampleTooLarge,
     "The sample size entered will result in less than 3 data points being eligible for grid generation. Value "
     "ignored. "},
    {Message::GridLineCountOutOfRange,
     "The number of grid lines in the x or y direction is less than 3 or very large.  "},
    {Message::ERMapperExtension, "ER Mapper Files must have the file extension .ERS "},
    {Message::GdalNotBuilt,
     "%s needs GDAL, and this Tessoral was built without it: install the Debian package libgdal-dev and build "
     "Tessoral again. "},
    {Message::GdalPluginMissing,
     "%s needs Tessoral's GDAL plugin libtessoral-gdal.so, which is neither beside the program nor in "
     "../lib/tessoral from it: install Tessoral again (cmake --install). "},
    {Message::GdalNotLoaded, "%s needs GDAL, which could not be loaded (%s): install the Debian package %s. "},
    {Message::GdalPluginMismatch,
     "%s needs the GDAL plugin of this Tessoral, and %s is of another version: install Tessoral again (cmake "
     "--install). "},
    {Message::CoordinateSystemRefused,
     "GDAL does not read \"%s\" as a coordinate system (%s). Give an EPSG code such as EPSG:32610, a PROJ string or "
     "WKT, or nothing for none. "},
};

}  // namespace

// Takes a plain number, not a Message, so any value may be asked for, including one that no
// enumerator has.
const char* FindStringResource(unsigned id) {
    // A linear search: with two entries of the same id the first would win and the second never be
    // found.
    for (const StringResource& entry : table)
        if (unsigned(entry.id) == id) return entry.text;
    // Callers must be ready for nullptr before they format or show the text.
    return nullptr;
}
