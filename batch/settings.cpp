#include "batch/settings.h"

#include <cstdio>
#include <string>

#include "base/TESSORAL.h"
#include "batch/progress.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGGRID.h"
#include "files/LOADDATA.h"
#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "shell/TESSORAL_actions.h"

namespace batch {

namespace {

// A real number as a field holding it exactly.
std::string FieldText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// What an unsigned 16-bit field reads for a whole number typed into it.
UINT UnsignedField(int value) { return value < 0 || value > 65535 ? 0 : UINT(value); }

// One line on stderr: the shift is made, but the user is told what it costs.
void WarnOfLostPrecision(float shift, const ZShiftEffect& effect) {
    ProgressClear();
    std::fprintf(stderr, "tessoral-batch: warning: %s\n", ZShiftWarningText(shift, effect).c_str());
}

// Refused: the dialog stayed open (a ratio outside 1 ... 20, an undefined
// value beyond the float range), or the sample asked for is not in force
// (message 29).
bool GenerationOptions(const GenerationOptionsRequest& request) {
    GenerationOptionsOpened opened;
    GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
    if (request.gridSizeRatio) fields.gridSizeRatio = UnsignedField(*request.gridSizeRatio);
    if (request.sample) fields.sample = UnsignedField(*request.sample);
    if (request.scanRatio) fields.scanRatio = UnsignedField(*request.scanRatio);
    if (request.densityRatio) fields.densityRatio = UnsignedField(*request.densityRatio);
    if (request.edgeFactor) fields.edgeFactor = UnsignedField(*request.edgeFactor);
    if (request.undefinedZ) {
        fields.undefinedSet = true;
        fields.undefinedZ = FieldText(*request.undefinedZ);
    }
    if (GenerationOptionsOK(nullptr, fields, opened, &WarnOfLostPrecision) != DialogOutcome::Close) return false;
    return !request.sample || XpandSample() == long(*request.sample);
}

}  // namespace

bool ApplyInputSettings(const BatchOptions& options) {
    if (options.csvColumns) CsvColumnNames(*options.csvColumns);
    if (options.keepEveryNth || options.keepZeroZ) {
        DataInputFields fields = DataInputOptionsFields();
        if (options.keepEveryNth) fields.keepEveryNth = UnsignedField(*options.keepEveryNth);
        fields.ignoreZeroZ = !options.keepZeroZ;
        DataInputOptionsOK(fields);
    }
    if (options.gridSizeRatio) {
        GenerationOptionsRequest ratioOnly;
        ratioOnly.gridSizeRatio = options.gridSizeRatio;
        return GenerationOptions(ratioOnly);
    }
    return true;
}

bool ApplyGridSettings(const BatchOptions& options) {
    bool accepted = true;
    if (options.gridLines) {
        // The counts are given: they are what the dialog works out from the end fields.
        const GridLineRequest& lines = *options.gridLines;
        const DialogOutcome outcome = GridLinesOK(
            nullptr,
            GridLineLayout{lines.nx, lines.ny, lines.xstart, lines.xincrement, lines.ystart, lines.yincrement});
        // Lines laid out leave the grid waiting for its generation; OK also
        // closes without laying any out when there are too few points (message 24).
        if (outcome != DialogOutcome::Close || GridGeneratedOK != 0) accepted = false;
    }
    if (!options.generation.Empty() && !GenerationOptions(options.generation)) accepted = false;
    if (options.turn || options.tilt || options.projection) {
        RotationFields fields = RotationDialogFields();
        if (options.turn) fields.turn = *options.turn;
        if (options.tilt) fields.tilt = UnsignedField(*options.tilt);
        if (options.projection) fields.projection = UnsignedField(*options.projection);
        RotationCommand([&fields] { RotationOK(nullptr, fields); });
    }
    if (options.zratio) ZRatioOK(nullptr, UnsignedField(*options.zratio));
    return accepted;
}

ContourOutcome ContourIntervals(const ContourRequest& request, ContourLevels& levels) {
    DialogOutcome outcome = DialogOutcome::Close;
    const bool opened = ContourIntervalsCommand([&] {
        ContourFields fields = ContourLinesFields(levels);
        if (request.levels) fields.lines = UnsignedField(*request.levels);
        if (request.step) {
            fields.start = FieldText(request.step->start);
            fields.increment = FieldText(request.step->increment);
            fields.end = FieldText(request.step->end);
        }
        if (request.highlight) fields.highlight = UnsignedField(*request.highlight);
        outcome = ContourLinesOK(nullptr, fields, levels);
    });
    if (!opened) return ContourOutcome::NoGrid;
    return outcome == DialogOutcome::Close ? ContourOutcome::Applied : ContourOutcome::Refused;
}

}  // namespace batch
