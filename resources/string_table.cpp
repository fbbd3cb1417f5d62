// Message table.  Texts are exact, including their leading, trailing and
// doubled blanks; numbers without an entry are never shown.
#include "platform/resource_lookup.h"

namespace {

struct StringResource {
    unsigned id;
    const char* text;
};

constexpr StringResource table[] = {
    {1,
     "Tessoral displays scattered data point or grids representing a surface as a contour map or a 3d surface. It is "
     "still under development. The help facility is not implemented yet. "},
    {2, "Cannot open file to input scattered data points. "},
    {3, "Too many input Data points - input truncated. "},
    {4, "All files(*.*)|*.*|Text files(*.txt)|*.txt|"},
    {5, "The input data had less than 3 data points and was  ignored."},
    {6, "Too many clocks or timers - you must close this dialog box manually at the end of grid generation. "},
    {7, "Input data spans no range in x or y - ignored. "},
    {8, "The grid dimensions are too large.  "},
    {9, "Cannot generate a grid. There are no data points. "},
    {11, "Error - Cannot open output file. "},
    {12, "Cannot open file to input a grid. "},
    {16,
     "Out of memory storage for contour line segments (not all contour segments will be redrawn) . Use a smaller grid "
     "size or fewer contour lines. "},
    {17, "The input data does not appear to be in NOS latitude/longitude format - try loading it as Metric data. "},
    {19, "The increment for generation of the contour lines should be greater than zero. "},
    {20, "The increment for the x or y grid coordinate should be greater than zero. "},
    {21, "The Automatic Grid Size ratio must be a number between 1 and 20. "},
    {22, "The ending value should be greater than the starting value. "},
    {23, "Right button information is not available in 3d hidden grid mode. Use the transparent grid option instead. "},
    {24, "There is no input data - command ignored. "},
    {25, "The grid has not been generated yet. Command ignored. "},
    {29,
     "The sample size entered will result in less than 3 data points being eligible for grid generation. Value "
     "ignored. "},
    {30, "The number of grid lines in the x or y direction is less than 3 or very large.  "},
    {34, "ER Mapper Files must have the file extension .ERS "},
};

}  // namespace

const char* FindStringResource(unsigned id) {
    for (const StringResource& entry : table)
        if (entry.id == id) return entry.text;
    return nullptr;
}
