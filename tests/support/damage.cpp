/*
 * Picks one way of spoiling a file and returns the spoiled copy, with positions drawn from the
 * caller's random source.
 */
#include "support/damage.h"

Bytes Damaged(Bytes bytes, Damage damage, RandomSource& random) {
  const auto anywhere = [&] { return static_cast<size_t>(random.Range(0, static_cast<int>(bytes.size()))); };
  switch (damage) {
    case Damage::CutShort:
      bytes.resize(anywhere());
      return bytes;
    case Damage::BytesFlipped:
      for (int flips = 0; flips < 8; ++flips) bytes.at(anywhere()) ^= 1 << random.Range(0, 8);
      return bytes;
    case Damage::Empty:
      return {};
    case Damage::WrongType:
      return ToBytes(bytes.at(0) == '{' ? "<Preferences/>" : R"({"Stickers": [1, null]})");
    case Damage::HugeLengths:
      // Binary formats have their lengths at either end. In a text, the first digit of each number becomes many.
      if (AsText(bytes).find('\0') != std::string_view::npos) {
        // The lowest offset is 3, so the first three bytes survive. In 100 bytes it marks indexes
        // 3 and 97.
        for (size_t at = 3; at < std::min<size_t>(bytes.size() / 2, 200); at += random.Range(1, 12)) {
          bytes[at] = bytes[bytes.size() - at] = 0xff;
        }
        return bytes;
      }
      // Going backwards keeps insertions from shifting unvisited positions. "a 12" gains 24 nines
      // before the 1, while the 2 follows a digit and gains none.
      for (size_t at = bytes.size() - 1; at > 0; --at) {
        if (std::isdigit(bytes[at]) && !std::isalnum(bytes[at - 1])) bytes.insert(bytes.begin() + at, 24, '9');
      }
      return bytes;
  }
  return bytes;
}
