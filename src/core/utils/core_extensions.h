#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include "platform/math/random.h"

/// Shuffling, picking and cycling, for any array or vector.
namespace CoreExtensions {

template <class List>
List& Shuffle(List& list) {
  for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
    std::swap(list[Random().Range(0, count)], list[count - 1]);
  }
  return list;
}

/// A random element, or an empty value when there is none.
template <class List>
typename List::value_type Pick(const List& list) {
  if (list.empty()) return {};
  return list[Random().Range(0, static_cast<int>(list.size()))];
}

/// The position that follows the one last given for the list at this address, starting from 0.
size_t NextIndex(const void* list, size_t length);
void ClearNextIndexes();

/// The elements in turn, round and round; an empty value when there is none.
template <class List>
typename List::value_type Next(const List& list) {
  if (list.empty()) return {};
  return list[NextIndex(&list, list.size())];
}

/// Whether the text is "true", in any letter case.
bool ToBoolean(std::string_view value);

}  // namespace CoreExtensions
