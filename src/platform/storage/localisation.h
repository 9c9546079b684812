#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"

inline namespace Engine {

/// The app's texts in its three languages, from the resource "Localisation/Texts.json". Terms are case-sensitive.
/// Until a language is chosen, the device's language holds. Main thread only.
namespace Localisation {

/// "en-US", "zh-CN" and "zh-TW", and their names in the same order.
std::vector<std::string> Codes();
std::vector<std::string> Names();

std::string CurrentCode();
/// Takes a code in any letter case, remembers it in the preferences and raises `Changed`. Throws
/// `std::invalid_argument` for one that is not listed.
void SetLanguage(std::string_view code);
/// For what shows a text to translate it again.
Event<>& Changed();

bool HasTerm(std::string_view term);
/// The term in the current language, else in English. A text that is no term comes back as it is.
std::string Translate(std::string_view term);
/// The same with "{0}", "{1}" and so on in the text replaced by the values in their order.
std::string Translate(std::string_view term, std::initializer_list<std::string_view> values);

}  // namespace Localisation

}  // namespace Engine
