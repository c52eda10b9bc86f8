#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>

namespace quarn {

/// The memory of one expansion, freed all at once. So tokens, nodes and messages own nothing: they
/// are plain values that point into it, and are as cheap to copy as they are to compile.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena();

  /// Room for `count` values, which will never be destroyed.
  template <typename T>
  T* allocate(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(Block));
    // NOLINTNEXTLINE(bugprone-sizeof-expression): `T` may well be a pointer.
    return static_cast<T*>(allocate_bytes(count * sizeof(T)));
  }

  std::string_view copy(std::string_view text);

  /// A sequence of just `value`.
  template <typename T>
  std::span<T> one(const T& value) {
    return {new (allocate<T>(1)) T(value), 1};
  }

 private:
  /// The head of one allocation.
  struct Block {
    Block* previous;
  };

  void* allocate_bytes(std::size_t size);

  Block* latest_ = nullptr;
  std::byte* free_ = nullptr;
  std::size_t free_size_ = 0;
};

/// A sequence that grows in an arena. Its `items` outlive it.
template <typename T>
class List {
 public:
  explicit List(Arena& arena) : arena_(&arena) {}

  std::size_t size() const { return size_; }
  T& operator[](std::size_t index) const { return items()[index]; }
  std::span<T> items() const { return {data_, size_}; }

  void push(const T& item) {
    reserve(1);
    data_[size_++] = item;
  }

  void append(std::span<const T> more) {
    reserve(more.size());
    for (const T& item : more) data_[size_++] = item;
  }

  void reserve(std::size_t more) {
    if (data_ && size_ + more <= capacity_) return;
    capacity_ = 2 * size_ + more + 1;
    T* const grown = arena_->allocate<T>(capacity_);
    if (data_) std::memcpy(grown, data_, items().size_bytes());
    data_ = grown;
  }

 private:
  Arena* arena_;
  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace quarn
