/*
 * Holds the one process-wide mode, small by default, and passes its limits on whenever it is
 * replaced.
 */
#include "model/survey_mode.h"

#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

namespace {
SurveyMode programMode;
}  // namespace

const SurveyMode& CurrentSurveyMode() { return programMode; }

void SetSurveyMode(const SurveyMode& mode) {
    programMode = mode;
    ScatterData.MaximumPoints(mode.MaxPoints());
    Zgrid.MaximumXY(mode.MaxGridLines());
}
