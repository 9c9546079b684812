#pragma once

#include <string>

#include "platform/device/date_time.h"

namespace Ozzet {

/// `CN` is simplified Chinese, and `TW` traditional.
enum class EOzzetLanguage { None = -1, EN, CN, TW };

/// One row of the text table.
struct TTextConst {
  int ID = 0;
  std::string TW, CN, EN;
};

/// The texts of the partner's windows, by number, from the resource "Partner/TextTable.json". Main thread only.
namespace OzzetTextConst {

/// The row's text in the current language; the number itself when there is no such row.
std::string S(int index);
bool HasText(int id);
/// Replaces a row of that id. An empty simplified or English text becomes the traditional one.
void AddString(int id, const std::string& textTW, const std::string& textCN, const std::string& textEN);
/// Reads the table anew, and takes the device's language unless one was chosen.
void InitText();

/// `None` reads as English. A change leaves the labels of open windows as they are.
EOzzetLanguage Language();
void SetLanguage(EOzzetLanguage language);
/// The table's language that is nearest to the device's.
EOzzetLanguage GetSystemLanguage();
/// "en", "zh-cn" or "zh-tw", as the partner's servers and native code spell a language.
std::string CodeOf(EOzzetLanguage language);
/// The one of three texts that is in the current language.
const std::string& Choose(const std::string& textTW, const std::string& textCN, const std::string& textEN);

/// How long ago a local time was, in its largest whole unit, and one minute at least.
std::string AfterTime(DateTime time);

}  // namespace OzzetTextConst
}  // namespace Ozzet
