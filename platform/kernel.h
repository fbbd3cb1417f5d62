// Movable global memory blocks, as the clipboard picture header uses them.
#pragma once

#include <cstddef>

#include "platform/types.h"

struct GlobalBlock;
using HGLOBAL = GlobalBlock*;

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A block of `bytes` (zeroed with GMEM_ZEROINIT); nullptr when refused.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's memory while it is locked; nullptr for an invalid handle.
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
// Frees the block; returns nullptr on success, the handle otherwise.
HGLOBAL GlobalFree(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
