// ContourOptionsType: the switches that say what the views draw.
#pragma once

#include <cstdint>

struct ContourOptionsType {
    std::int16_t Contours3d = 0;       // contour lines on the 3d surface
    std::int16_t DataPoints = 0;       // draw the scattered points
    std::int16_t LabelXY = 0;          // write x,y beside each drawn point
    std::int16_t LabelZ = 0;           // write z beside each drawn point
    std::int16_t LabelComments = 0;    // write the point's comment
    std::int16_t TransparentGrid = 0;  // 2d: grid lines; 3d: see-through mesh
    std::int16_t HiddenGrid = 1;       // 2d: grid lines; 3d: hidden parts removed
    std::int16_t ConnectPoints = 0;    // join the drawn points in input order
    std::int16_t BlackWhite = 0;       // draw grid and points with the selected pen
    std::int16_t PointMarks = 1;       // a cross at each drawn point
    std::int16_t CornerCoords = 0;     // label the corners with node coordinates
    std::int16_t ContourLabels = 0;    // ours: the 2d map writes the highlighted levels along their lines
};

extern ContourOptionsType DrawingOptions;
