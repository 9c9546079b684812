/*
 * Holds the table of dialling areas and checks a number's length against the area chosen from it.
 */
#include "partner/ui/centre/phone_number.h"

#include <algorithm>

#include "partner/core/ozzet_data.h"

namespace Ozzet {
namespace {

constexpr size_t kAny = std::string_view::npos;
constexpr std::string_view kChina = "+86", kTaiwan = "+886";
constexpr int kLeadingZeroText = 2101, kBadNumberText = 2102;

// An upper limit of kAny, the largest size_t, accepts every length from the lower limit up.
constexpr PhoneArea kAreas[] = {
    {kTaiwan, "tw", 2001, 9, 9},  {"+852", "hk", 2002, 8, 9},   {"+853", "mo", 2003, 7, 7},
    {"+60", "my", 2004, 1, kAny}, {"+64", "au", 2005, 1, kAny}, {"+65", "sg", 2006, 1, kAny},
    {"+81", "jp", 2007, 11, 11},  {"+82", "kr", 2008, 11, 11},  {kChina, "cn", 2009, 11, 11},
    {"+1", "en", 2010, 10, 10},
};

}  // namespace

std::span<const PhoneArea> PhoneAreas() {
  if (!OzzetData::IsChinaVersion) return kAreas;
  // The span views the one China entry in the table itself, so that entry must stay in kAreas.
  return {std::ranges::find(kAreas, kChina, &PhoneArea::code), 1};
}

std::optional<int> PhoneProblem(const PhoneArea& area, std::string_view number) {
  // This comes before the length check, so that a nine-digit number with a 0 put in front, ten
  // characters long, gets the text about the zero and not the general one.
  if (area.code == kTaiwan && number.starts_with('0')) return kLeadingZeroText;
  if (number.size() < area.fewestDigits || number.size() > area.mostDigits) return kBadNumberText;
  return std::nullopt;
}

}  // namespace Ozzet
