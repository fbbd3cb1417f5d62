// The settings' storage, shared by the Xpand set-up and node estimation.
#pragma once

#include <cstdint>

extern float ScanRatio;            // whole number, 1..100
extern std::int16_t DensityRatio;  // percent, 1..1000
extern float DensityFraction;      // DensityRatio * 0.01
extern std::int16_t EdgeFactor;    // percent, 1..1000
extern float EdgeFraction;         // EdgeFactor * 0.01
extern float UndefinedZ;           // stored at nodes without an estimate
extern std::int32_t SampleStep;    // only points 0, n, 2n, ... take part
