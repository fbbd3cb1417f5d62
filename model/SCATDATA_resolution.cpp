// How many decimals of the stored coordinates and heights single precision
// resolves.
#include <cmath>

#include "model/SCATDATA.h"
#include "model/number_format.h"

int ResolvedDecimalsXY(const ScatData& data) {
    return ResolvedDecimals(std::fmax(std::fmax(std::fabs(data.xMin()), std::fabs(data.xMax())),
                                      std::fmax(std::fabs(data.yMin()), std::fabs(data.yMax()))));
}

int ResolvedDecimalsZ(const ScatData& data) {
    return ResolvedDecimals(std::fmax(std::fabs(data.zMin()), std::fabs(data.zMax())));
}
