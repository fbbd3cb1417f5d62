// 3d rotation and projection.
#pragma once

// Sets up the rotation for the given angles (degrees).
void RotateInitialize(float turn, float tilt, float aspect);
// Marks the projected grid nodes as out of date.
void RotateReset();
