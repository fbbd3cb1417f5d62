/* The interface between the program and its GDAL plugin (libtessoral-gdal.so).
 *
 * The program loads the plugin with dlopen the first time an output that needs
 * GDAL is asked for, and asks its one exported function for the table of
 * functions below.  Everything crosses as plain C: numbers, text, arrays and a
 * callback; nothing of GDAL and nothing of the program's own types.  The
 * plugin writes into GDAL's memory file system and hands every file it made
 * to the caller's FileSink, so that the program writes them through its own
 * output path; it never writes a file of its own by name.
 *
 * Errors: a function that fails returns 0 and leaves a sentence saying why
 * (GDAL's own message where it gave one) in `error`, which holds
 * TESSORAL_GDAL_ERROR_ROOM bytes. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever the table or a structure below changes shape or meaning. */
#define TESSORAL_GDAL_PLUGIN_VERSION 1u
/* The exported function's name and the library's file name. */
#define TESSORAL_GDAL_PLUGIN_ENTRY "tessoral_gdal_plugin"
#define TESSORAL_GDAL_PLUGIN_FILE "libtessoral-gdal.so"
#define TESSORAL_GDAL_ERROR_ROOM 512u

/* One file the plugin made: `name` is its file name (no folder), the given
 * name itself or a companion of it ("survey.tif.aux.xml", "c.shx").  Returns
 * 0 to stop (the plugin then hands nothing more and fails without a
 * message of its own). */
typedef int (*TessoralFileSink)(void* context, const char* name, const void* data, size_t size);

/* A single-band 32-bit float raster, rows from the top. */
typedef struct TessoralRaster {
    const char* file_name; /* the output's file name, without its folder */
    int width, height;
    const float* pixels; /* width * height values, row after row */
    double transform[6]; /* GDAL's geotransform of the pixel corners */
    int pixel_is_point;  /* 1: each pixel's value holds at its centre */
    double nodata;
    const char* crs; /* anything GDAL reads ("EPSG:32610"); "" for none */
} TessoralRaster;

/* A layer of line strings being written, with the fields `level` (real) and
 * `highlight` (integer). */
typedef struct TessoralLines TessoralLines;

typedef struct TessoralGdalPlugin {
    unsigned version;         /* TESSORAL_GDAL_PLUGIN_VERSION */
    const char* gdal_release; /* the GDAL release the plugin runs on ("3.6.2") */

    /* Whether GDAL reads `crs` as a coordinate system: 1, with its name in
     * `name` (TESSORAL_GDAL_ERROR_ROOM bytes), or 0. */
    int (*check_crs)(const char* crs, char* name, char* error);

    /* The raster as a GeoTIFF, and the side file GDAL adds for what the
     * GeoTIFF keys cannot hold, handed to `sink` (the GeoTIFF first). */
    int (*write_geotiff)(const TessoralRaster* raster, TessoralFileSink sink, void* context, char* error);

    /* A layer named `layer` in a new data set of the GDAL vector driver
     * `driver` ("GPKG", "ESRI Shapefile", "GeoJSON", "FlatGeobuf") under
     * `file_name`; null on failure. */
    TessoralLines* (*lines_open)(const char* driver, const char* file_name, const char* layer, const char* crs,
                                 char* error);
    /* One feature: the line through `points` points (x, y pairs in `xy`). */
    int (*lines_add)(TessoralLines* lines, double level, int highlight, const double* xy, size_t points, char* error);
    /* Closes the data set, hands its files to `sink` (the given name first)
     * and frees `lines`, also on failure. */
    int (*lines_finish)(TessoralLines* lines, TessoralFileSink sink, void* context, char* error);
    /* Frees `lines` without handing anything over. */
    void (*lines_discard)(TessoralLines* lines);
} TessoralGdalPlugin;

/* The exported function: the table when the plugin speaks `version`, else null. */
typedef const TessoralGdalPlugin* (*TessoralGdalPluginEntry)(unsigned version);

#ifdef __cplusplus
}
#endif
