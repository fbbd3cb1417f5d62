// The 2,000,000 survey points the generation benchmarks grid: a smooth
// terrain sampled uniformly at random over a 10 km square, or along survey
// tracks (200 parallel lines 50 m apart, points about 1 m apart along each
// line, a slight wobble across it), written as a metric text file in map
// coordinates (easting, northing around 500,000 / 6,000,000 m), CR LF.
// Header only: every .cpp in bench/ is a program of its own.
#pragma once

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

// A smooth terrain, heights about 20 ... 180 m.
inline double Terrain(double x, double y) {
    return 100 + 40 * std::sin(x / 1500) * std::cos(y / 2100) + 30 * std::sin((x + y) / 900) + 10 * std::cos(x / 300);
}

// Writes `count` points of one layout (fixed seeds); false on failure.
inline bool WritePoints(const std::string& path, bool tracks, long count) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::mt19937_64 random(tracks ? 20240612 : 20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double side = 10000;
    const long lines = 200;
    const long perLine = (count + lines - 1) / lines;
    for (long k = 0; k < count; ++k) {
        double x, y;
        if (tracks) {
            const long line = k / perLine;
            x = double(k % perLine) * side / double(perLine) + 0.3 * unit(random);
            y = double(line) * side / double(lines) + 0.5 * std::sin(x / 200) + 0.2 * unit(random);
        } else {
            x = side * unit(random);
            y = side * unit(random);
        }
        const double z = Terrain(x, y) + 0.1 * unit(random);
        std::fprintf(file, "%.2f %.2f %.2f\r\n", 500000 + x, 6000000 + y, z);
    }
    return std::fclose(file) == 0;
}
