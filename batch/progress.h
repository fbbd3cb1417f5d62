// The progress bar of tessoral-batch: one line on stderr, redrawn in place
// with a carriage return, shown only when it is switched on (stderr is a
// terminal and --quiet was not given).
//
//   Reading     [################................]  50%
//
// Anything else written to stderr must first take the bar off the line with
// ProgressClear; the next ProgressShow draws it again.
#pragma once

namespace batch {

// Switches the bar on or off for the whole run (off by default).
void ProgressEnable(bool on);
// Shows `label` with a bar filled to `percent` (0 ... 100).
void ProgressShow(const char* label, int percent);
// Takes the bar off the line, leaving the cursor at its start.
void ProgressClear();

// The bar for each stage, in the program's one progress-callback shape
// (done of total; total -1 when not known).
void ProgressReading(long long done, long long total);
void ProgressPresorting(long long done, long long total);
void ProgressGenerating(long long done, long long total);
void ProgressValidating(long long done, long long total);

}  // namespace batch
