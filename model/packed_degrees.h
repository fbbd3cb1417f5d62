// Packed angles, the way NOS files give latitude and longitude and the
// program shows them for NOS data: a signed integer DDDMMSSss, degrees x
// 1,000,000 + minutes x 10,000 + hundredths of a second, every part carrying
// the angle's sign.
#pragma once

// Decimal degrees of a packed angle, or 999.0 when a part is out of range.
double ConvertDegDec(long packed);
// Splits decimal degrees into degrees, minutes and hundredths of a second.
void ConvertDecDeg(double degrees, int& d, int& m, int& hundredths);
// The packed angle of decimal degrees.
long ConvertDecDeg(double degrees);
