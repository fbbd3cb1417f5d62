#include "batch/settings.h"

#include <cstdio>
#include <string>

#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGGRID.h"
#include "shell/TESSORAL.h"
#include "base/UTILITYS.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_options.h"
#include "views/ROTATE.h"

namespace batch {

namespace {

// A real number as a field holding it exactly.
std::string FieldText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The grid lines by count, start and increment: the end the dialog would
// need to count that many lines.
GridLineFields FromRequest(const GridLineRequest& lines) {
    GridLineFields fields;
    fields.xstart = lines.xstart;
    fields.xincrement = lines.xincrement;
    fields.xend = lines.xstart + (lines.nx - 1) * lines.xincrement;
    fields.ystart = lines.ystart;
    fields.yincrement = lines.yincrement;
    fields.yend = lines.ystart + (lines.ny - 1) * lines.yincrement;
    return fields;
}

void GenerationOptions(const GenerationOptionsRequest& request) {
    GenerationOptionsOpened opened;
    GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
    if (request.gridSizeRatio) fields.gridSizeRatio = UINT(*request.gridSizeRatio);
    if (request.sample) fields.sample = UINT(*request.sample);
    if (request.scanRatio) fields.scanRatio = UINT(*request.scanRatio);
    if (request.densityRatio) fields.densityRatio = UINT(*request.densityRatio);
    if (request.edgeFactor) fields.edgeFactor = UINT(*request.edgeFactor);
    if (request.undefinedZ) {
        fields.undefinedSet = true;
        fields.undefinedZ = FieldText(*request.undefinedZ);
    }
    GenerationOptionsOK(nullptr, fields, opened);
}

}  // namespace

void ApplyInputSettings(const BatchOptions& options) {
    if (options.keepEveryNth || options.keepZeroZ) {
        DataInputFields fields = DataInputOptionsFields();
        if (options.keepEveryNth) fields.keepEveryNth = UINT(*options.keepEveryNth);
        fields.ignoreZeroZ = !options.keepZeroZ;
        DataInputOptionsOK(fields);
    }
    if (options.gridSizeRatio) {
        GenerationOptionsRequest ratioOnly;
        ratioOnly.gridSizeRatio = options.gridSizeRatio;
        GenerationOptions(ratioOnly);
    }
}

void ApplyGridSettings(const BatchOptions& options) {
    if (options.gridLines) GridLinesOK(nullptr, FromRequest(*options.gridLines));
    if (!options.generation.Empty()) GenerationOptions(options.generation);
    if (options.turn || options.tilt || options.projection) {
        RotationFields fields = RotationDialogFields();
        if (options.turn) fields.turn = *options.turn;
        if (options.tilt) fields.tilt = UINT(*options.tilt);
        if (options.projection) fields.projection = UINT(*options.projection);
        RotationOK(nullptr, fields);
        RotateReset();  // what the command does once the dialog has closed
    }
    if (options.zratio) ZRatioOK(nullptr, UINT(*options.zratio));
}

void ApplyViewSettings(const BatchOptions& options) {
    if (options.levels || options.contourStep || options.highlight) {
        if (GridGeneratedOK == 0) {
            NotifyUser(25);
        } else {
            ContourFields fields = ContourLinesFields();
            if (options.levels) fields.lines = UINT(*options.levels);
            if (options.contourStep) {
                fields.start = FieldText(options.contourStep->start);
                fields.increment = FieldText(options.contourStep->increment);
                fields.end = FieldText(options.contourStep->end);
            }
            if (options.highlight) fields.highlight = UINT(*options.highlight);
            ContourLinesOK(nullptr, fields);
            PaintContourReset();
        }
    }
    if (options.title) TitleOK(*options.title);
    if (!options.dataPoints.Empty()) {
        DataPointFields fields = DataPointOptionsFields();
        const DataPointRequest& request = options.dataPoints;
        if (request.noMarks) fields.marks = false;
        if (request.labelXY) fields.labelXY = true;
        if (request.labelZ) fields.labelZ = true;
        if (request.labelComments) fields.labelComments = true;
        if (request.connect) fields.connect = true;
        DataPointOptionsOK(nullptr, fields);
    }
    if (options.points) DrawingOptions.DataPoints = 1;
}

}  // namespace batch
