// CommentArena: storage for the point store's comment texts.
//
// Texts are copied one after another into large blocks, so that reading a
// million commented points costs a few allocations instead of a million.
// A text lives until Clear(); Clear keeps the blocks for the next load.
#pragma once

#include <cstddef>
#include <vector>

class CommentArena {
public:
    CommentArena() = default;
    ~CommentArena();
    CommentArena(const CommentArena&) = delete;
    CommentArena& operator=(const CommentArena&) = delete;

    // A NUL-terminated copy of text[0..length), or nullptr when memory runs out.
    char* Copy(const char* text, std::size_t length);
    // Room for `bytes` bytes of texts in one piece, or nullptr when memory runs out.
    char* Room(std::size_t bytes);
    void Clear();
    void Swap(CommentArena& other);

private:
    struct Block {
        char* memory;
        std::size_t size;
    };
    static constexpr std::size_t BlockSize = 256 * 1024;

    std::vector<Block> blocks;
    std::size_t current = 0;  // block being filled
    std::size_t used = 0;     // bytes used in it
};
