/*
 * Keeps the blocks in one process-wide list that owns them; a handle is the block's address and is
 * looked up there before use. Locks are only counted for the result of GlobalUnlock, and
 * GlobalFree releases a locked block too.
 */
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "platform/kernel.h"

struct GlobalBlock {
    std::vector<unsigned char> bytes;
    int locks = 0;
};

namespace {
std::vector<std::unique_ptr<GlobalBlock>>& Blocks() {
    static std::vector<std::unique_ptr<GlobalBlock>> blocks;
    return blocks;
}

GlobalBlock* Live(HGLOBAL block) {
    for (const auto& entry : Blocks())
        if (entry.get() == block) return block;
    return nullptr;
}
}  // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
    auto block = std::unique_ptr<GlobalBlock>(new (std::nothrow) GlobalBlock);
    if (!block) return nullptr;
    // A request for 0 bytes gets one byte, so GlobalLock has memory to point to, and GlobalSize
    // then reports 1.
    block->bytes.assign(std::max<std::size_t>(bytes, 1), 0);  // always zeroed: no stale bytes ever leave a block
    Blocks().push_back(std::move(block));
    return Blocks().back().get();
}

void* GlobalLock(HGLOBAL block) {
    GlobalBlock* live = Live(block);
    if (live == nullptr) return nullptr;
    ++live->locks;
    return live->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL block) {
    GlobalBlock* live = Live(block);
    if (live == nullptr || live->locks == 0) return 0;
    // Nonzero while locks remain: after two locks the first unlock returns 1 and the second 0.
    return --live->locks > 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    auto& blocks = Blocks();
    const auto found =
        std::find_if(blocks.begin(), blocks.end(), [&](const auto& entry) { return entry.get() == block; });
    if (found == blocks.end()) return block;
    blocks.erase(found);
    return nullptr;
}

std::size_t GlobalSize(HGLOBAL block) {
    GlobalBlock* live = Live(block);
    return live ? live->bytes.size() : 0;
}
