// Where nodes and components live. They are laid out one after another in the order in which they are made, so
// that what a template makes together lies together, however the memory was used before: a step over many
// units then reads few lines of memory. A block goes back once all that it held is gone.

#include <algorithm>
#include <cstdint>
#include <new>

#include "engine/sanitizer.hpp"
#include "engine/scene/ref.hpp"

namespace parapet {

// The sanitizer watches each object on its own.
#if PARAPET_ADDRESS_SANITIZER

void* Tracked::operator new(std::size_t size) {
    return ::operator new(size);
}

void* Tracked::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}

void Tracked::operator delete(void* object) {
    ::operator delete(object);
}

void Tracked::operator delete(void* object, std::align_val_t alignment) {
    ::operator delete(object, alignment);
}

#else

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;  // Blocks start at multiples of it.
constexpr std::size_t kAlignment = alignof(std::max_align_t);

constexpr std::size_t Rounded(std::size_t size, std::size_t alignment = kAlignment) {
    return (size + alignment - 1) & ~(alignment - 1);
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

// Since a block starts at a multiple of its size, an offset into it that is a multiple of the alignment gives
// an address that is one too.
void* Place(std::size_t size, std::size_t alignment) {
    if (alignment >= kBlockSize)
        throw std::bad_alloc();
    size = Rounded(size);
    const std::size_t header = Rounded(kHeader, alignment);
    if (size > kBlockSize - header) {
        Block* alone = NewBlock(header + size);
        alone->Live = 1;
        return reinterpret_cast<std::byte*>(alone) + header;
    }
    // A full block always holds something: an empty one starts again from its beginning.
    if (!current || Rounded(used, alignment) + size > kBlockSize) {
        current = NewBlock(kBlockSize);
        used = kHeader;
    }
    used = Rounded(used, alignment);
    void* object = reinterpret_cast<std::byte*>(current) + used;
    used += size;
    ++current->Live;
    return object;
}

void Remove(void* object) {
    Block* block = BlockOf(object);
    if (--block->Live > 0)
        return;
    if (block == current)
        used = kHeader;
    else
        Free(block);
}

}  // namespace

void* Tracked::operator new(std::size_t size) {
    return Place(size, kAlignment);
}

void* Tracked::operator new(std::size_t size, std::align_val_t alignment) {
    return Place(size, std::max(kAlignment, static_cast<std::size_t>(alignment)));
}

void Tracked::operator delete(void* object) {
    Remove(object);
}

void Tracked::operator delete(void* object, std::align_val_t /*alignment*/) {
    Remove(object);
}

#endif

}  // namespace parapet
