/*
 * Draws a progress bar on one line of stderr and redraws it in place. The stage functions turn
 * their counts into a percentage for ProgressShow, which records what it drew; the record lets it
 * skip equal redraws and lets ProgressClear blank the right number of characters. This state is
 * shared without a lock, so calls must not overlap.
 */
#include "batch/progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace batch {

namespace {

bool enabled = false;
bool shown = false;      // a bar is on the line
std::string shownLabel;  // what it shows, so that equal redraws are skipped
int shownPercent = -1;
std::size_t shownLength = 0;  // characters to blank out when it is cleared

// Room for the bar on the terminal's line (at least a short bar).
int BarWidth(std::size_t labelWidth) {
    // Kept when stderr is not a terminal or reports no width.
    int columns = 80;
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) columns = size.ws_col;
    // With an 11-character label, 80 columns leave 60, cut to 50; 40 columns leave 20.
    const int room = columns - int(labelWidth) - 9;  // " [", "] ", "100%", one column spare
    if (room < 10) return 10;
    return room > 50 ? 50 : room;
}

void Write(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void ProgressEnable(bool on) { enabled = on; }

void ProgressShow(const char* label, int percent) {
    if (!enabled) return;
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    if (shown && percent == shownPercent && shownLabel == label) return;

    char paddedLabel[16];
    // Pads to 11 characters so that the bars of all stages start in one column; the buffer cuts a
    // label at 15.
    std::snprintf(paddedLabel, sizeof paddedLabel, "%-11s", label);
    const int width = BarWidth(std::strlen(paddedLabel));
    // Rounds down: 33% of 50 is 16 filled, 34 dots.
    const int filled = width * percent / 100;
    std::string line = "\r";
    line += paddedLabel;
    line += " [";
    line.append(std::size_t(filled), '#');
    line.append(std::size_t(width - filled), '.');
    char figure[8];
    std::snprintf(figure, sizeof figure, "] %3d%%", percent);
    line += figure;
    // The carriage return takes no column. A line shorter than the last one is filled up with
    // blanks to cover its tail.
    const std::size_t length = line.size() - 1;
    if (length < shownLength) line.append(shownLength - length, ' ');
    Write(line);

    shown = true;
    shownLabel = label;
    shownPercent = percent;
    shownLength = length;
}

void ProgressClear() {
    if (!shown) return;
    Write("\r" + std::string(shownLength, ' ') + "\r");
    shown = false;
    shownLength = 0;
}

namespace {
// A total of 0 or -1 gives 100, which also avoids dividing by zero.
int Percent(long long done, long long total) { return total > 0 ? int(done * 100 / total) : 100; }
}  // namespace

void ProgressReading(long long done, long long total) { ProgressShow("Reading", Percent(done, total)); }
void ProgressPresorting(long long done, long long total) { ProgressShow("Presorting", Percent(done, total)); }
void ProgressGenerating(long long done, long long total) { ProgressShow("Generating", Percent(done, total)); }
void ProgressValidating(long long done, long long total) { ProgressShow("Validating", Percent(done, total)); }

}  // namespace batch
