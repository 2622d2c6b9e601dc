#pragma once
// How the C library's allocator hands memory back to the system. The game's large blocks are pictures
// (surfaces, textures of a megabyte and more) made and dropped as screens come and go; glibc's default raises
// its threshold for placing a block in a mapping of its own each time such a block is freed, after which
// pictures land in the heap and what they leave behind stays resident.
namespace tritile {

// Gives every block of at least a few pages a mapping of its own, returned whole when freed. Call once,
// early.
void ReturnLargeBlocksWhenFreed();

}  // namespace tritile
