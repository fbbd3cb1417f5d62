// The effect of a z offset on the heights held in single precision.
#include <cfloat>
#include <cmath>

#include "model/SCATDATA.h"
#include "model/number_format.h"

ZShiftEffect ZShiftEffectOf(const ScatData& data, float zAdjust) {
    ZShiftEffect effect;
    float largest = 0;
    for (long i = 0; i < data.Size(); ++i) {
        const float z = data.zStored(i);
        const double shifted = double(z) + double(zAdjust);
        // Written as a negated comparison so that a NaN is caught as well as a sum beyond the
        // float range; such heights count in neither the change nor the resolution.
        if (!(std::fabs(shifted) <= double(FLT_MAX))) {
            effect.fits = false;
            continue;
        }
        // With z = 1 and an offset of 16777216 the sum rounds to 16777216 in float, so the height
        // comes back as 0: a change of 1.
        const double back = double(float(shifted)) - double(zAdjust);
        const double change = std::fabs(back - double(z));
        if (change > effect.worstChange) effect.worstChange = change;
        if (std::fabs(z) > largest) largest = std::fabs(z);
    }
    // An empty store leaves worstChange at 0, below this spacing, and so reports no loss.
    effect.resolution = double(std::nextafter(largest, INFINITY)) - double(largest);
    return effect;
}

std::string ZShiftWarningText(float zAdjust, const ZShiftEffect& effect) {
    return "Heights are held in single precision: shifting them by " + FormatGeneral(zAdjust, 6) +
           " for the undefined value changes them by up to " + FormatGeneral(effect.worstChange, 6) +
           ", more than their own resolution of " + FormatGeneral(effect.resolution, 6) + ". ";
}
