// Xpand: the program's expanding-search interpolation.
//
// XpandInit files every usable point under its nearest grid node (the
// presort) and returns the run; each XpandPoint call then estimates one node
// of it, row by row with x fastest, so that generation can run in the main
// loop's idle time.
#pragma once

#include "base/UTILITYS.h"
#include "gridgen/XPAND_run.h"
#include "gridgen/XPAND_settings.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

// The program's one settings value (set through XpandScanRatio, ... below).
const XpandSettings& XpandProgramSettings();

// A run over the grid's lines and the points, with a copy of `settings`.
// `observer`, when given, is told the progress as done percent of total 100
// (filing the points, then the passes of the sort).  The new run takes over
// the memory of `recycled` (the index blocks, the entry coordinates, the
// tables), so that one generation after another reuses it as one index
// would: pass the run it replaces.
XpandRun XpandInit(const SurfaceGrid& grid, const ScatData& points, const XpandSettings& settings,
                   ProgressCallback observer = nullptr, XpandRun&& recycled = XpandRun());
// Estimates and stores the run's next node; 1 while nodes remain, 0 when the
// grid is complete.
int XpandPoint(XpandRun& run, SurfaceGrid& grid, const ScatData& points);
// As `nodes` calls of XpandPoint (at least one; fewer when the grid is
// complete sooner), with the nodes estimated on the worker threads: the
// grid, the counters and the statistics after it are those of the calls.
int XpandPoints(XpandRun& run, SurfaceGrid& grid, const ScatData& points, long nodes);
// A whole generation in one call; returns the finished run.
XpandRun Xpand(SurfaceGrid& grid, const ScatData& points, const XpandSettings& settings = XpandProgramSettings());

// The generation the main loop steps; the shell owns it (see base/TESSORAL.h).
extern XpandRun RunningGeneration;

// Getters and setters of the program's settings value; each setter applies
// its limits and returns the value in force before.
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

// Progress statistics of a run.
int XpandPercentDone(const XpandRun& run);
int XpandBandWidth(const XpandRun& run);
int XpandPercentShell(const XpandRun& run);
