// The save and export commands of the File menu, with the writer's file
// prompt answered by the name from the command line.
#pragma once

#include <string>

#include "batch/batch_backend.h"
#include "platform/types.h"

namespace batch {

enum class OutputKind { GridFile, Xyz, ErMapper };

// Message 25 when no grid has been generated; otherwise the writer.  Returns
// 1 when the output was written, 0 when a failure was reported.
int SaveGridOutput(HWND& window, BatchBackend& backend, OutputKind kind, const std::string& path);

}  // namespace batch
