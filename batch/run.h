// One run of tessoral-batch: the user's steps through menus and dialogs, in
// the program's order, from start-up to the last output.
#pragma once

#include "batch/options.h"

namespace batch {

// Makes the signals that end the tool (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
// SIGPIPE) remove the outputs' temporary files first; called before anything
// else, so that no output can start without it.
void HandleInterrupts();

// Returns the exit status: 0 when nothing went wrong, 1 when a failure was reported.
int RunBatch(const BatchOptions& options);

}  // namespace batch
