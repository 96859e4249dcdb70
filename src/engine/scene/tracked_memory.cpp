// Where nodes and components live. They are laid out one after another in the order in which they are made, so
// that what a template makes together lies together, however the memory was used before: a step over many
// units then reads few lines of memory. A block goes back once all that it held is gone.

#include <cstdint>
#include <new>

#include "engine/scene/ref.hpp"

namespace parapet {

// The sanitizer watches each object on its own.
#if defined(__SANITIZE_ADDRESS__)

void* Tracked::operator new(std::size_t size) {
    return ::operator new(size);
}

void Tracked::operator delete(void* object) {
    ::operator delete(object);
}

#else

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;  // Blocks start at multiples of it.
constexpr std::size_t kAlignment = alignof(std::max_align_t);

constexpr std::size_t Rounded(std::size_t size) {
    return (size + kAlignment - 1) & ~(kAlignment - 1);
}

struct Block {
    std::size_t Live = 0;
};

constexpr std::size_t kHeader = Rounded(sizeof(Block));

Block* current = nullptr;
std::size_t used = 0;  // Of the current block, the header included.

Block* NewBlock(std::size_t size) {
    return new (::operator new (size, std::align_val_t{kBlockSize})) Block;
}

void Free(Block* block) {
    ::operator delete (block, std::align_val_t{kBlockSize});
}

// An object lies within the first kBlockSize bytes of its block, even one too large to share a block.
Block* BlockOf(void* object) {
    return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(object) & ~(kBlockSize - 1));
}

}  // namespace

void* Tracked::operator new(std::size_t size) {
    size = Rounded(size);
    if (size > kBlockSize - kHeader) {
        Block* alone = NewBlock(kHeader + size);
        alone->Live = 1;
        return reinterpret_cast<std::byte*>(alone) + kHeader;
    }
    // A full block always holds something: an empty one starts again from its beginning.
    if (!current || used + size > kBlockSize) {
        current = NewBlock(kBlockSize);
        used = kHeader;
    }
    void* object = reinterpret_cast<std::byte*>(current) + used;
    used += size;
    ++current->Live;
    return object;
}

void Tracked::operator delete(void* object) {
    Block* block = BlockOf(object);
    if (--block->Live > 0)
        return;
    if (block == current)
        used = kHeader;
    else
        Free(block);
}

#endif

}  // namespace parapet
