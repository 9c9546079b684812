#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantel {

/// A double-ended queue of fixed capacity, which allocates only when it is made. Overflow, underflow and a bad position
/// throw `std::out_of_range` and leave it unchanged.
template <class T>
class NonAllocCollection {
 public:
  explicit NonAllocCollection(int capacity = 0) : data(capacity) {}

  int Capacity() const { return static_cast<int>(data.size()); }
  int Count() const { return count; }
  int LastIndex() const { return Checked(count - 1); }

  /// Positions count from the front.
  T& operator[](int index) { return data[Slot(index)]; }
  const T& operator[](int index) const { return data[Slot(index)]; }
  T& First() { return (*this)[0]; }
  T& Last() { return (*this)[count - 1]; }

  void PushBack(T item) {
    Grow();
    Last() = std::move(item);
  }

  void PushFront(T item) {
    Grow();
    head = (head + Capacity() - 1) % Capacity();
    First() = std::move(item);
  }

  void PopBack() {
    Last() = T{};
    --count;
  }

  void PopFront() {
    First() = T{};
    --count;
    head = (head + 1) % Capacity();
  }

  /// Removes all that come after the position.
  void PopFrom(int index) {
    while (count > 0 && count - 1 > index) PopBack();
  }

  /// Removes all that come before the position.
  void PopTo(int index) {
    for (; index > 0; --index) PopFront();
  }

  void Clear() { PopFrom(-1); }

 private:
  int Checked(int index) const {
    if (index < 0 || index >= count) throw std::out_of_range("The collection has no element at that position.");
    return index;
  }

  int Slot(int index) const { return (head + Checked(index)) % Capacity(); }

  void Grow() {
    if (count >= Capacity()) throw std::out_of_range("The collection is full.");
    ++count;
  }

  std::vector<T> data;
  int head = 0;
  int count = 0;
};

}  // namespace Vantel
