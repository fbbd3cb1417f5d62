// The save and export commands of the File menu, with the writer's file
// prompt answered by the name from the command line.
#pragma once

#include <string>

#include "batch/batch_backend.h"
#include "batch/options.h"
#include "platform/types.h"

namespace batch {

enum class OutputKind { GridFile, Xyz, ErMapper };

// Message 25 when no grid has been generated; otherwise the writer.  Returns
// 1 when the output was written, 0 when a failure was reported.
int SaveGridOutput(HWND& window, BatchBackend& backend, OutputKind kind, const std::string& path);

// The view and drawing switches of `picture`, set as the View menu sets them.
void ApplyPicture(const PictureRequest& picture);
// "Generate a DXF file..." with the drawing switches and view in force:
// message 25 without a grid; 1 when the file was written.
int DxfOutput(const std::string& path);
// The grid as a GeoTIFF (message 25 without a grid); 1 when written.
int GeoTiffOutput(const std::string& path, const std::string& crs);

}  // namespace batch
