#pragma once

#include "platform/math/random.h"
#include "platform/storage/files.h"

enum class Damage { CutShort, BytesFlipped, Empty, WrongType, HugeLengths };

inline constexpr Damage kDamages[] = {Damage::CutShort, Damage::BytesFlipped, Damage::Empty, Damage::WrongType,
                                      Damage::HugeLengths};

/// What a disk, a network or a hostile server may make of a file.
Bytes Damaged(Bytes bytes, Damage damage, RandomSource& random);
