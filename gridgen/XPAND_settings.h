// The Xpand settings as one value.  Each setter applies its limits and
// returns the value in force before, so a value never holds a setting out of
// range.  The program keeps one, read and set through XpandProgramSettings,
// XpandScanRatio, XpandSample, ... (gridgen/XPAND.h); XpandInit copies the
// value it is given into the run, which later changes do not reach.
#pragma once

#include <cstdint>

#include "model/SURFGRID.h"

class XpandSettings {
public:
    // How far the ring search goes beyond the nearest point found, 1 ... 100.
    int ScanRatio() const { return int(scanRatio); }
    int ScanRatio(int ratio);
    // The distance cutoff in percent of the nominal point spacing, 1 ... 1000.
    int DensityRatio() const { return densityRatio; }
    int DensityRatio(int ratio);
    float DensityFraction() const { return densityFraction; }  // DensityRatio * 0.01
    // The edge cutoff in percent of the nominal point spacing, 1 ... 1000.
    int EdgeFactor() const { return edgeFactor; }
    int EdgeFactor(int factor);
    float EdgeFraction() const { return edgeFraction; }  // EdgeFactor * 0.01
    // The height stored at nodes that get no estimate; negative leaves them undefined.
    float UndefinedZ() const { return undefinedZ; }
    float UndefinedZ(float z);
    // Only points 0, n, 2n, ... take part; at least 1.
    long Sample() const { return sampleStep; }
    long Sample(long n);

    bool operator==(const XpandSettings&) const = default;

private:
    float scanRatio = 16;  // a whole number
    std::int16_t densityRatio = 150;
    float densityFraction = 1.5f;
    std::int16_t edgeFactor = 100;
    float edgeFraction = 1.0f;
    float undefinedZ = UndefinedHeight;
    std::int32_t sampleStep = 1;
};
