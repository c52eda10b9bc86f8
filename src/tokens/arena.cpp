/*
 * Cuts allocations from the front of the latest block and chains the blocks through their heads,
 * so that the destructor can free them all.
 */
#include "tokens/arena.h"

namespace quarn {
namespace {

constexpr std::size_t BLOCK_SIZE = 12'000;

}  // namespace

Arena::~Arena() {
  while (Block* const block = latest_) {
    latest_ = block->previous;
    ::operator delete(block);
  }
}

std::string_view Arena::copy(std::string_view text) {
  char* const kept = allocate<char>(text.size());
  return {kept, text.copy(kept, text.size())};
}

void* Arena::allocate_bytes(std::size_t size) {
  // Rounding up keeps `free_` aligned for the next caller: with an alignment of 8, 13 bytes take
  // 16.
  size = (size + alignof(Block) - 1) / alignof(Block) * alignof(Block);
  if (size > free_size_) {
    // An oversized request gets a block of just its size. What was left of the block before is
    // given up.
    const std::size_t room = size > BLOCK_SIZE ? size : BLOCK_SIZE;
    latest_ = new (::operator new(sizeof(Block) + room)) Block{latest_};
    free_ = reinterpret_cast<std::byte*>(latest_ + 1);
    free_size_ = room;
  }
  void* const taken = free_;
  free_ += size;
  free_size_ -= size;
  return taken;
}

}  // namespace quarn
