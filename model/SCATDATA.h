// ScatData: the scattered x, y, z points in input order, with a flag byte and
// a comment per point, their running extremes and the z offset zAdjust.
//
// x and y are stored relative to the first point read (xNormalization,
// yNormalization); z is stored as read and zAdjust is added on the way out,
// so that every z the rest of the program sees is zero or positive.
#pragma once

#include <cstdint>
#include <string>

#include "model/SCATDATA_comments.h"

// Offsets subtracted from input x and y before storage, added back on output.
extern double xNormalization;
extern double yNormalization;
void LoadNormalization(double& x, double& y);

constexpr unsigned char FlagNotForGeneration = 0x01;  // bit 0: not used for grid generation

// The extremes of points taken in order, as the store keeps them: the first
// point sets them, a later one moves one only when strictly beyond it.
struct PointExtremes {
    bool any = false;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    void Add(float x, float y, float z) {
        if (!any) {
            xMin = xMax = x;
            yMin = yMax = y;
            zMin = zMax = z;
            any = true;
            return;
        }
        if (x > xMax) xMax = x;
        if (x < xMin) xMin = x;
        if (y > yMax) yMax = y;
        if (y < yMin) yMin = y;
        if (z > zMax) zMax = z;
        if (z < zMin) zMin = z;
    }
    // The points of `later` taken after these.
    void Add(const PointExtremes& later) {
        if (!later.any) return;
        if (!any) {
            *this = later;
            return;
        }
        Add(later.xMax, later.yMax, later.zMax);
        Add(later.xMin, later.yMin, later.zMin);
    }
};

class ScatData {
public:
    static constexpr long Blocksize = 2048;
    static constexpr long MaxBlocks = 1000;

    ScatData();
    ~ScatData();
    ScatData(const ScatData&) = delete;
    ScatData& operator=(const ScatData&) = delete;

    // Stores a point; false (after the assertion report) when it could not
    // be: the store is full, or its next block could not be allocated.
    bool SetNext(float x, float y, float z, const char* comment, unsigned char flags);
    void Reset();
    void SetFlags(long i, unsigned char flags);
    void SetComment(long i, const char* comment);
    // Exchanges the points, comments, extremes and z offset with `other`.
    void Swap(ScatData& other);

    // Storing many points at once, from several threads: Room makes sure
    // that the blocks of points Size() ... Size() + count - 1 exist and
    // returns how many of those points have them (fewer when a block cannot
    // be allocated: reported by the SetNext that meets it, which does not try
    // it again until Reset); CommentRoom gives room for comment texts (null
    // when memory runs out); Place writes point i of them, its comment one of
    // those texts or EmptyComment(); Appended then counts `count` of them in,
    // taken in order with `extremes`.
    long Room(long count);
    char* CommentRoom(std::size_t bytes) { return comments.Room(bytes); }
    char* EmptyComment() const { return emptyComment; }
    void Place(long i, float x, float y, float z, char* comment, unsigned char flags) {
        record(i) = Record{x, y, z, flags, comment};
    }
    void Appended(long count, const PointExtremes& extremes);

    float x(long i) const { return record(i).x; }
    float y(long i) const { return record(i).y; }
    float z(long i) const { return record(i).z + zAdjustValue; }
    float zStored(long i) const { return record(i).z; }  // as read, without zAdjust
    unsigned char flags(long i) const { return record(i).flags; }
    char* comment(long i) const { return record(i).comment; }

    long Size() const { return size; }
    long MaximumPoints() const { return Blocksize * MaxBlocks - 1; }
    float xMin() const { return extremes.xMin; }
    float xMax() const { return extremes.xMax; }
    float yMin() const { return extremes.yMin; }
    float yMax() const { return extremes.yMax; }
    float zMin() const { return extremes.zMin + zAdjustValue; }
    float zMax() const { return extremes.zMax + zAdjustValue; }
    float zAdjust() const { return zAdjustValue; }
    void zAdjust(float a) { zAdjustValue = a; }
    // Changes whenever a point is added, the store emptied or exchanged, or
    // a flag set (never the same for two states of any store): what is
    // worked out from the points and their flags can be kept until it changes.
    std::uint64_t Revision() const { return revision; }

private:
    struct Record {
        float x;
        float y;
        float z;
        unsigned char flags;
        char* comment;
    };

    const Record& record(long i) const { return array[i >> 11][i & (Blocksize - 1)]; }
    Record& record(long i) { return array[i >> 11][i & (Blocksize - 1)]; }
    char* CopyComment(const char* comment);
    bool AllocateBlock(long b);  // block b allocated (now or before)
    void Changed();

    Record* array[MaxBlocks];
    char* emptyComment;
    CommentArena comments;  // owns every comment text but the shared empty one
    std::int32_t size;
    long refusedBlock = -1;  // the block Room could not allocate, until Reset
    PointExtremes extremes;
    float zAdjustValue;
    std::uint64_t revision;
};

// The program's point store; the shell owns it (see base/TESSORAL.h).
extern ScatData ScatterData;

// The decimals single precision resolves (model/number_format.h) in the
// store's x and y over their extent, and in its heights over their range.
int ResolvedDecimalsXY(const ScatData& data);
int ResolvedDecimalsZ(const ScatData& data);

// What a z offset does to the stored heights in single precision: whether
// every shifted height (and so every output) stays finite, how far the
// round trip float(z + zAdjust) - zAdjust moves a height at worst, and the
// heights' own resolution, the spacing of floats at the largest magnitude
// among them.  A shift that moves heights by more than that resolution costs
// digits the file had.
struct ZShiftEffect {
    bool fits = true;
    double worstChange = 0;
    double resolution = 0;
    bool LosesPrecision() const { return worstChange > resolution; }
};
ZShiftEffect ZShiftEffectOf(const ScatData& data, float zAdjust);
// The note that tells the user what a shift by zAdjust costs.
std::string ZShiftWarningText(float zAdjust, const ZShiftEffect& effect);
