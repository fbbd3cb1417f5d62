// The Xpand settings, their defaults and limits.
#include "gridgen/XPAND_settings.h"

#include "gridgen/XPAND.h"

float ScanRatio = 16;
std::int16_t DensityRatio = 150;
float DensityFraction = 1.5f;
std::int16_t EdgeFactor = 100;
float EdgeFraction = 1.0f;
float UndefinedZ = UndefinedHeight;
std::int32_t SampleStep = 1;

namespace {
int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
}  // namespace

int XpandScanRatio() { return int(ScanRatio); }

int XpandScanRatio(int ratio) {
    const int previous = int(ScanRatio);
    ScanRatio = float(Clamp(ratio, 1, 100));
    return previous;
}

int XpandDensityRatio() { return DensityRatio; }

int XpandDensityRatio(int ratio) {
    const int previous = DensityRatio;
    DensityRatio = std::int16_t(Clamp(ratio, 1, 1000));
    DensityFraction = float(DensityRatio * 0.01);
    return previous;
}

int XpandEdgeFactor() { return EdgeFactor; }

int XpandEdgeFactor(int factor) {
    const int previous = EdgeFactor;
    EdgeFactor = std::int16_t(Clamp(factor, 1, 1000));
    EdgeFraction = float(EdgeFactor * 0.01);
    return previous;
}

float XpandUndefinedZ() { return UndefinedZ; }

float XpandUndefinedZ(float z) {
    const float previous = UndefinedZ;
    UndefinedZ = z;
    return previous;
}

long XpandSample() { return SampleStep; }

long XpandSample(long n) {
    const long previous = SampleStep;
    // A step below 1 would never advance through the points.
    SampleStep = std::int32_t(n < 1 ? 1 : n > INT32_MAX ? INT32_MAX : n);
    return previous;
}
