// The switch array: one bit per grid node, cleared at the start of each
// contour level and used by the tracer to mark the row crossings it has
// already followed.  Switch (i, j) is bit j * FirstDimension + i, bit p
// being bit p mod 8 (least significant first) of byte p / 8.
#pragma once

// Sizes the array for firstDimension x secondDimension switches and clears
// them all; SwitchClear(0, 0) releases it.
void SwitchClear(int firstDimension, int secondDimension);
// Sets switch (i, j); 1 if it was already set (nothing changes), else 0.
// A switch outside the array is reported and answers 1.
int SwitchSet(int i, int j);
// 1 if switch (i, j) is set, else 0.  A switch outside the array is reported
// and answers 1.
int SwitchGet(int i, int j);
// Bytes held by the array (0 when released).
int SwitchArrayBytes();
