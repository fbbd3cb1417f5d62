// The save and export commands of the File menu, with the name from the
// command line in place of the file prompt.
#pragma once

#include <string>

namespace batch {

enum class OutputKind { GridFile, Xyz, ErMapper };

// Message 25 when no grid has been generated; otherwise the writer.  Returns
// 1 when the output was written, 0 when a failure was reported.
int SaveGridOutput(OutputKind kind, const std::string& path);

}  // namespace batch
