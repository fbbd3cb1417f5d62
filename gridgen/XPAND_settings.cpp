// The Xpand settings, their defaults and limits, and the program's one
// settings value behind the getters and setters of gridgen/XPAND.h.
#include "gridgen/XPAND_settings.h"

#include <cstdint>

#include "gridgen/XPAND.h"

namespace {

// Both bounds are allowed values and low must not exceed high: with 1 and 100, a ratio of 0
// becomes 1 and 250 becomes 100.
int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

XpandSettings programSettings;

}  // namespace

int XpandSettings::ScanRatio(int ratio) {
    // The float holds a whole number of at most 100, which it represents exactly, so the cast back
    // to int loses nothing.
    const int previous = int(scanRatio);
    scanRatio = float(Clamp(ratio, 1, 100));
    return previous;
}

int XpandSettings::DensityRatio(int ratio) {
    const int previous = densityRatio;
    densityRatio = std::int16_t(Clamp(ratio, 1, 1000));
    // Taken from the clamped ratio rather than the argument, so that the two fields always agree:
    // a request for 5000 stores 1000 and a fraction of 10. The clamp also keeps the value within
    // 16 bits.
    densityFraction = float(densityRatio * 0.01);
    return previous;
}

int XpandSettings::EdgeFactor(int factor) {
    const int previous = edgeFactor;
    edgeFactor = std::int16_t(Clamp(factor, 1, 1000));
    edgeFraction = float(edgeFactor * 0.01);
    return previous;
}

float XpandSettings::UndefinedZ(float z) {
    const float previous = undefinedZ;
    undefinedZ = z;
    return previous;
}

// The upper limit matters where long is wider than 32 bits: 3,000,000,000 is then stored as
// 2,147,483,647 instead of being changed by the narrowing cast.
long XpandSettings::Sample(long n) {
    const long previous = sampleStep;
    // A step below 1 would never advance through the points.
    sampleStep = std::int32_t(n < 1 ? 1 : n > INT32_MAX ? INT32_MAX : n);
    return previous;
}

// The reference follows every later setter call; a caller that needs steady values must copy the
// object.
const XpandSettings& XpandProgramSettings() { return programSettings; }

int XpandScanRatio() { return programSettings.ScanRatio(); }
int XpandScanRatio(int ratio) { return programSettings.ScanRatio(ratio); }
int XpandDensityRatio() { return programSettings.DensityRatio(); }
int XpandDensityRatio(int ratio) { return programSettings.DensityRatio(ratio); }
int XpandEdgeFactor() { return programSettings.EdgeFactor(); }
int XpandEdgeFactor(int factor) { return programSettings.EdgeFactor(factor); }
float XpandUndefinedZ() { return programSettings.UndefinedZ(); }
float XpandUndefinedZ(float z) { return programSettings.UndefinedZ(z); }
long XpandSample() { return programSettings.Sample(); }
long XpandSample(long n) { return programSettings.Sample(n); }
void XpandLarge(bool on) { programSettings.Large(on); }
void XpandSurveySampled(double points) { programSettings.SurveySampled(points); }
