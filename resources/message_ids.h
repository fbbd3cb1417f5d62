// The numbered messages of the message table (string_table.cpp), by name;
// the value is the number the table gives the text.  NotifyUser(Message)
// shows one.
#pragma once

enum class Message : int {
    HelpNotAvailable = 1,  // what the program is, and that help is not implemented
    CannotOpenPointFile = 2,
    TooManyPoints = 3,  // the store is full: input truncated
    FileFilter = 4,     // the file prompts' filter list, never shown in a box
    TooFewPoints = 5,
    TooManyTimers = 6,  // the progress dialog got no timer
    NoRangeInXorY = 7,
    GridTooLarge = 8,
    NoPointsToGenerate = 9,
    CannotOpenOutputFile = 11,
    CannotOpenGridFile = 12,
    LineStoreFull = 16,  // the saved line store ran out of memory
    NotNOSFormat = 17,
    ContourIncrementNotPositive = 19,
    GridIncrementNotPositive = 20,
    GridSizeRatioOutOfRange = 21,  // not 1 ... 20
    EndBelowStart = 22,            // a contour end not above its start
    NoInfoOnHiddenSurface = 23,    // the right button in 3d hidden grid mode
    NoInputData = 24,
    GridNotGenerated = 25,
    SampleTooLarge = 29,           // the sample leaves fewer than 3 points
    GridLineCountOutOfRange = 30,  // fewer than 3 lines, very many, or beyond the float range
    ERMapperExtension = 34,
    // Beyond the program's own numbers: GDAL's outputs and the coordinate
    // system, each text with "%s" where the output or the reason goes.
    GdalNotBuilt = 1001,             // the build had no GDAL: no plugin was made
    GdalPluginMissing = 1002,        // the plugin is not where the program looks
    GdalNotLoaded = 1003,            // the plugin is there, GDAL could not be loaded with it
    GdalPluginMismatch = 1004,       // the plugin found is of another version
    CoordinateSystemRefused = 1005,  // GDAL does not read the text as a coordinate system
};
