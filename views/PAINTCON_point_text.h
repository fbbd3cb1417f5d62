// The label of a data point, as the 2d map writes it beside the point and the
// DXF writer puts it in the point's TEXT entity.
#pragma once

#include <memory>
#include <string>

// The label of point i from the label switches of DrawingOptions: x,y in map
// units (packed degrees, as whole numbers, for NOS data), then the z as read,
// then the comment, separated by "," and written at precision 3.  An empty
// text when no label switch is on.  The text is newly allocated and freed by
// the returned pointer.
std::unique_ptr<char[]> FormatDataPointText(long i);
// Appends the same label to out, without a text of its own.
void AppendDataPointText(std::string& out, long i);
