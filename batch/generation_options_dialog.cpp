// "Grid Generation Options": the fields as the dialog fills them when it
// opens, the user's changes on top, then OK's steps in the dialog's order.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/UTILITYS.h"
#include "batch/dialog_actions.h"
#include "batch/progress.h"
#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/number_format.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"

namespace batch {

namespace {

// The dialog's fields, in its units: z values are input values (zAdjust
// taken out).
struct GenerationFields {
    int gridSizeRatio = 0;     // 115
    int sample = 0;            // 157
    int scanRatio = 0;         // 116
    int densityRatio = 0;      // 120
    int edgeFactor = 0;        // 152
    bool undefinedSet = false;  // 155
    double undefinedZ = 0;     // 156
};

struct OpenedState {
    bool undefWasSet = false;  // a value for undefined nodes was in force
    double shownUndefined = 0;  // field 156 as read back when the dialog opened
};

// WM_INITDIALOG: the current settings, the undefined value shown in general
// notation and read back at once, as the dialog's field would give it.
GenerationFields OpenDialog(OpenedState& opened) {
    GenerationFields fields;
    fields.scanRatio = XpandScanRatio();
    fields.gridSizeRatio = GridSizeRatio();
    fields.densityRatio = XpandDensityRatio();
    fields.edgeFactor = XpandEdgeFactor();
    fields.sample = int(XpandSample());
    const float u = XpandUndefinedZ();
    if (u < 0) {
        opened.undefWasSet = false;
        fields.undefinedSet = false;
        fields.undefinedZ = 0;
    } else {
        opened.undefWasSet = true;
        fields.undefinedSet = true;
        const std::string shown = FormatGeneral(double(u) - double(ScatterData.zAdjust()), 4);
        fields.undefinedZ = std::strtod(shown.c_str(), nullptr);
    }
    opened.shownUndefined = fields.undefinedZ;
    return fields;
}

// The dialog's box for a number field it cannot use.
void ReportUnusableNumber(double value) {
    const std::string text = "Error interpreting floating point number '" + FormatGeneral(value, 4) + "'. Try again. ";
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(nullptr, text.c_str(), "floating point conversion failure", MB_OK | MB_TASKMODAL);
}

// One line on stderr: the shift is made, but the user is told what it costs.
void WarnOfLostPrecision(float shift, const ZShiftEffect& effect) {
    ProgressClear();
    std::fprintf(stderr, "tessoral-batch: warning: %s\n", ZShiftWarningText(shift, effect).c_str());
}

}  // namespace

int GridGenerationOptionsOK(const GenerationOptionsRequest& request) {
    OpenedState opened;
    GenerationFields fields = OpenDialog(opened);
    if (request.gridSizeRatio) fields.gridSizeRatio = *request.gridSizeRatio;
    if (request.sample) fields.sample = *request.sample;
    if (request.scanRatio) fields.scanRatio = *request.scanRatio;
    if (request.densityRatio) fields.densityRatio = *request.densityRatio;
    if (request.edgeFactor) fields.edgeFactor = *request.edgeFactor;
    if (request.undefinedZ) {
        fields.undefinedSet = true;
        fields.undefinedZ = *request.undefinedZ;
    }

    int changed = 0;
    // 1. A value for undefined nodes: shift the data so that both it and the
    // lowest point are zero or more.
    if (fields.undefinedSet) {
        const double entered = fields.undefinedZ;
        if (!(entered == opened.shownUndefined && opened.undefWasSet)) {
            const float before = ScatterData.zAdjust();
            ScatterData.zAdjust(0);
            const float lowest = ScatterData.zMin();
            float shift = 0;
            double undefined = 0;
            if (lowest > entered) {
                shift = float(-entered);
            } else {
                shift = -lowest;
                undefined = double(shift) + entered;
            }
            // A shift that would carry a height, or the undefined value,
            // beyond the float range is refused like a number that cannot be
            // read, and the field stays as typed.
            const ZShiftEffect effect = ZShiftEffectOf(ScatterData, shift);
            if (!effect.fits || !(std::fabs(undefined) <= double(FLT_MAX))) {
                ScatterData.zAdjust(before);
                ReportUnusableNumber(entered);
                return 0;
            }
            if (effect.LosesPrecision()) WarnOfLostPrecision(shift, effect);
            ScatterData.zAdjust(shift);
            const float u = float(undefined);
            if (u < 0) DoAssert("UndefZ >= 0.0", "DIALOGBX", 317);
            XpandUndefinedZ(u);
            Zgrid.Reset();
            changed = 1;
        }
    } else if (opened.undefWasSet) {
        // 2. The box was cleared: back to undefined nodes and the plain shift.
        ScatterData.zAdjust(0);
        ScatterData.zAdjust(-ScatterData.zMin());
        XpandUndefinedZ(UndefinedHeight);
        Zgrid.Reset();
        changed = 1;
    }

    // 3. The three search settings; their setters apply their own limits.
    if (XpandScanRatio(fields.scanRatio) != fields.scanRatio) changed = 1;
    if (XpandDensityRatio(fields.densityRatio) != fields.densityRatio) changed = 1;
    if (XpandEdgeFactor(fields.edgeFactor) != fields.edgeFactor) changed = 1;

    // 4. The sample, as a 16-bit field: it must leave at least 3 points.
    const short n = short(fields.sample);
    if (n == 1 || (n != 0 && ScatterData.Size() / n >= 3)) {
        if (XpandSample(n) != n) changed = 1;
    } else {
        NotifyUser(29);
    }

    // 5. The automatic grid size ratio; it takes effect at the next input.
    // Out of range the dialog stays open and asks for no new grid.
    const int g = fields.gridSizeRatio;
    if (g != GridSizeRatio()) {
        if (g > 20 || g < 1) {
            NotifyUser(21);
            return 0;
        }
        GridSizeRatio(g);
    }
    return changed;
}

}  // namespace batch
