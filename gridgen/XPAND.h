// Xpand: the program's expanding-search interpolation.
//
// XpandInit files every usable point under its nearest grid node (the
// presort); each XpandPoint call then estimates one node, row by row with x
// fastest, so that generation can run in the main loop's idle time.
#pragma once

#include "base/UTILITYS.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

void XpandInit(SurfaceGrid& grid, ScatData& data);
// Estimates and stores one node; 1 while nodes remain, 0 when the grid is complete.
int XpandPoint(SurfaceGrid& grid, ScatData& data);
// A whole generation in one call.
void Xpand(SurfaceGrid& grid, ScatData& data);

// Optional report of XpandInit's progress as done percent of total 100
// (filing the points, then the passes of the sort); null (the default)
// reports nothing.
void SetXpandInitObserver(ProgressCallback observer);

// Settings: the setter applies its limits and returns the value in force before.
int XpandScanRatio();
int XpandScanRatio(int ratio);
int XpandDensityRatio();
int XpandDensityRatio(int ratio);
int XpandEdgeFactor();
int XpandEdgeFactor(int factor);
float XpandUndefinedZ();
float XpandUndefinedZ(float z);
long XpandSample();
long XpandSample(long n);

// Progress statistics.
int XpandPercentDone();
int XpandBandWidth();
int XpandPercentShell();
