// Drawing state shared by the views: options, levels, mapping and line sink.
#pragma once

#include "views/contour_levels.h"
#include "views/drawing_options.h"
#include "views/line_sink.h"
#include "views/mapping.h"
