// Taking the chunks' records in file order (see LOADDATA_take.h).
#include "files/LOADDATA_take.h"

#include <algorithm>
#include <cstring>

#include "base/TESSORAL.h"
#include "base/parallel.h"
#include "files/LOADDATA.h"
#include "model/SCATDATA.h"

namespace {

// Marks a plan without a stopping record. Compare a stop with it before using the stop as an
// index.
constexpr std::size_t None = std::size_t(-1);

// The size includes the final NUL, so "ab" needs 3 bytes. A null or empty comment needs 0, and its
// point gets the store's shared empty comment instead.
std::size_t CommentBytes(const ChunkRecords& chunk, const StagedRecord& staged) {
    const char* comment = chunk.CommentOf(staged);
    return comment == nullptr || comment[0] == '\0' ? 0 : std::strlen(comment) + 1;
}

}  // namespace

// The sampling step is read once, so changing KeepEveryNth later does not affect this taker. The
// format is held by reference and must outlive it.
RecordTaker::RecordTaker(const ChunkedFormat& format) : format(format), every(KeepEveryNth()) {}

void RecordTaker::Prepare(std::size_t chunks) {
    checked.resize(chunks);
    plans.resize(chunks);
}

// The result is tested before sampling, so a fault in a record that sampling would skip still ends
// the input. stopExhausted is overwritten for each record and so ends up describing the last one
// taken.
bool RecordTaker::TakeParsed(const PointRecord& parsed, RecordResult result, bool exhausted) {
    stopExhausted = exhausted;
    if (result == RecordResult::End) return false;
    if (result == RecordResult::Fault) {
        errorMark = true;
        return false;
    }
    // Skipped records count too: with a step of 3, records 0, 3 and 6 are kept.
    if (recordsRead % every != 0) {
        ++recordsRead;
        return true;
    }
    // Accept may convert the record, so it gets a copy and the caller's stays as parsed.
    PointRecord record = parsed;
    if (!format.accept(record)) return false;
    const StoreResult stored = StorePoint(record, pointsStored);
    if (stored == StoreResult::Full) return false;
    if (stored == StoreResult::Fault) {
        errorMark = true;
        return false;
    }
    ++pointsStored;
    ++recordsRead;
    return !CheckLimits(pointsStored);
}

// The offset applies to the first chunk only; the loop step resets it to 0 for those after it.
bool RecordTaker::TakeOneByOne(ChunkRecords* const* chunks, std::size_t count, std::size_t offset) {
    for (std::size_t c = 0; c < count; ++c, offset = 0) {
        for (std::size_t r = offset; r < chunks[c]->records.size(); ++r) {
            StagedRecord& staged = chunks[c]->records[r];
            staged.record.comment = chunks[c]->CommentOf(staged);
            if (!TakeParsed(staged.record, staged.result, staged.exhausted)) return false;
        }
    }
    return true;
}

bool RecordTaker::Take(ChunkRecords* const* chunks, std::size_t count) {
    // One by one until the first point is stored: it sets the offsets.
    std::size_t c = 0, r = 0;
    // Each pass takes a whole chunk, not just the records up to the first point. If that point
    // lies in chunk 0 of 100 records, the bulk step starts at chunk 0 with offset 100 and finds
    // nothing left there.
    while (pointsStored == 0 && c < count) {
        if (r == chunks[c]->records.size()) {
            ++c;
            r = 0;
            continue;
        }
        if (!TakeOneByOne(chunks + c, 1, r)) return false;
        r = chunks[c]->records.size();
    }
    if (c == count) return true;
    return TakeInBulk(chunks + c, count - c, r);
}

std::size_t RecordTaker::PlacePoints(ChunkRecords* const* chunks, std::size_t count, long room, long& points) {
    PointExtremes store{true, ScatterData.xMin(), ScatterData.xMax(), ScatterData.yMin(),
                        ScatterData.yMax(), ScatterData.zMin(), ScatterData.zMax()};
    points = pointsStored;
    for (std::size_t k = 0; k < count; ++k) {
        const ChunkRecords& chunk = *chunks[k];
        Plan& plan = plans[k];
        // Starting again from the checked plan lets this method run a second time with less room.
        // It changes no counters of the taker, only plans and `points`.
        plan = checked[k];
        PointExtremes widened = store;
        widened.Add(plan.extremes);
        const long left = room - (points - pointsStored);
        // A chunk that fits as a whole keeps its checked totals. Otherwise they are rebuilt point
        // by point: with 2 places left and records 0, 3 and 6 kept, record 6 becomes the stop and
        // kept is 2.
        if (plan.kept > left || !ExtremesFit(widened)) {
            // Point by point up to the one that stops.
            const std::size_t end = plan.stop == None ? chunk.records.size() : plan.stop;
            plan.kept = 0;
            plan.extremes = PointExtremes();
            plan.commentBytes = 0;
            widened = store;
            for (std::size_t r = plan.begin; r < end; ++r) {
                const StagedRecord& staged = chunk.records[r];
                if (!staged.kept) continue;
                PointExtremes next = widened;
                next.Add(staged.fx, staged.fy, staged.record.z);
                if (plan.kept == left || !ExtremesFit(next)) {
                    plan.stop = r;
                    break;
                }
                widened = next;
                plan.extremes.Add(staged.fx, staged.fy, staged.record.z);
                ++plan.kept;
                plan.commentBytes += CommentBytes(chunk, staged);
            }
        }
        plan.firstPoint = points;
        points += plan.kept;
        store = widened;
        // Plans after chunk k are not filled in by this pass, so the caller may use only those up
        // to and including k.
        if (plan.stop != None) return k;
    }
    return count;
}

bool RecordTaker::TakeInBulk(ChunkRecords* const* chunks, std::size_t count, std::size_t offset) {
    long record = recordsRead;
    for (std::size_t k = 0; k < count; ++k) {
        // Numbering the chunks' first records beforehand lets each worker decide sampling alone.
        // With 10 records read, offset 10 and 100 records in the first chunk, the second chunk
        // starts at record 100.
        checked[k] = Plan{k == 0 ? offset : 0, record, None, 0, PointExtremes(), 0, 0, nullptr};
        record += long(chunks[k]->records.size() - checked[k].begin);
    }

    // Each chunk: the records sampling keeps, checked and normalized, up to
    // the first that stops the input on its own.
    const double xOffset = xNormalization, yOffset = yNormalization;
    // Each call writes only to its own chunk and plan, so the workers need no locks.
    ParallelFor(count, [&](std::size_t k) {
        ChunkRecords& chunk = *chunks[k];
        Plan& plan = checked[k];
        for (std::size_t r = plan.begin; r < chunk.records.size(); ++r) {
            StagedRecord& staged = chunk.records[r];
            if (staged.result != RecordResult::Complete) {
                plan.stop = r;
                return;
            }
            staged.kept = (plan.firstRecord + long(r - plan.begin)) % every == 0;
            if (!staged.kept) continue;
            // The check works on a copy because the staged record may still be taken by
            // TakeOneByOne, which needs it as parsed.
            PointRecord record = staged.record;
            if (!format.check(ParallelWorker(), record) || !ToFloat(record.x - xOffset, staged.fx) ||
                !ToFloat(record.y - yOffset, staged.fy)) {
                plan.stop = r;
                return;
            }
            plan.extremes.Add(staged.fx, staged.fy, staged.record.z);
            ++plan.kept;
            plan.commentBytes += CommentBytes(chunk, staged);
        }
    });

    // In order: where the points go, up to the point that reaches the limit
    // and within the blocks the store can have.
    long points = 0;
    // One place is held back so that the point reaching the limit goes through TakeParsed, where
    // CheckLimits notifies the user. With a limit of 1000 and 400 stored, at most 599 are placed
    // here.
    std::size_t last = PlacePoints(chunks, count, PointLimit - 1 - pointsStored, points);
    const long room = ScatterData.Room(points - pointsStored);
    // If the store can hold fewer points than planned, the placing is repeated with that smaller
    // room, which moves the stop forward to the first point without a place.
    if (room < points - pointsStored) last = PlacePoints(chunks, count, room, points);
    // The stopping chunk is included, since its records before the stop are stored too; min covers
    // the case where no chunk stops.
    const std::size_t placed = std::min(last + 1, count);

    std::size_t commentBytes = 0;
    for (std::size_t k = 0; k < placed; ++k) commentBytes += plans[k].commentBytes;
    char* comments = commentBytes > 0 ? ScatterData.CommentRoom(commentBytes) : nullptr;
    // No point has been placed or counted yet, so falling back to single records can start from
    // the same offset without storing anything twice.
    if (commentBytes > 0 && comments == nullptr) return TakeOneByOne(chunks, count, offset);
    // Consecutive slices let the workers copy comments independently: chunks needing 10, 0 and 5
    // bytes start at 0, 10 and 10.
    for (std::size_t k = 0; k < placed; ++k) {
        plans[k].commentRoom = comments;
        if (comments != nullptr) comments += plans[k].commentBytes;
    }

    ParallelFor(placed, [&](std::size_t k) {
        const ChunkRecords& chunk = *chunks[k];
        const Plan& plan = plans[k];
        const std::size_t end = plan.stop == None ? chunk.records.size() : plan.stop;
        long point = plan.firstPoint;
        char* room = plan.commentRoom;
        for (std::size_t r = plan.begin; r < end; ++r) {
            const StagedRecord& staged = chunk.records[r];
            if (!staged.kept) continue;
            char* comment = ScatterData.EmptyComment();
            if (const std::size_t bytes = CommentBytes(chunk, staged)) {
                std::memcpy(room, chunk.CommentOf(staged), bytes);
                comment = room;
                room += bytes;
            }
            ScatterData.Place(point++, staged.fx, staged.fy, staged.record.z, comment, staged.record.flags);
        }
    });
    // The totals are updated only after all workers have finished. recordsRead grows by every
    // record before the stop, skipped ones included, while the points grow only by those kept.
    PointExtremes added;
    for (std::size_t k = 0; k < placed; ++k) {
        added.Add(plans[k].extremes);
        const std::size_t end = plans[k].stop == None ? chunks[k]->records.size() : plans[k].stop;
        recordsRead += long(end - plans[k].begin);
    }
    ScatterData.Appended(points - pointsStored, added);
    pointsStored = points;

    // TakeParsed needs the counters updated above: it samples by recordsRead and passes
    // pointsStored to StorePoint. It also makes the reports that the bulk check left out.
    if (last == count) return true;
    // The record that stops, and (should it not) the rest one by one.
    return TakeOneByOne(chunks + last, count - last, plans[last].stop);
}
