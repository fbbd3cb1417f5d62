/*
 * Serves texts by moving an offset through a list of blocks. Single texts are never released;
 * Clear merely rewinds to the first block, so texts handed out earlier are then overwritten.
 */
#include "model/SCATDATA_comments.h"

#include <utility>

#include <cstring>
#include <new>

CommentArena::~CommentArena() {
    for (const Block& block : blocks) delete[] block.memory;
}

char* CommentArena::Room(std::size_t needed) {
    // A block with too little left is passed over, and its tail stays unused until Clear.
    while (current < blocks.size() && blocks[current].size - used < needed) {
        ++current;
        used = 0;
    }
    if (current == blocks.size()) {
        // A request above BlockSize gets a block of exactly its own length.
        const std::size_t size = needed > BlockSize ? needed : BlockSize;
        char* memory = new (std::nothrow) char[size];
        if (memory == nullptr) return nullptr;
        blocks.push_back({memory, size});
        used = 0;
    }
    char* room = blocks[current].memory + used;
    used += needed;
    return room;
}

char* CommentArena::Copy(const char* text, std::size_t length) {
    char* copy = Room(length + 1);
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

void CommentArena::Swap(CommentArena& other) {
    blocks.swap(other.blocks);
    std::swap(current, other.current);
    std::swap(used, other.used);
}

void CommentArena::Clear() {
    current = 0;
    used = 0;
}
