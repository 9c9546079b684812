#pragma once

#include <string_view>

/// Shows the pages that ship with the app, on a host without a web view. A page is XHTML with one `section` for each
/// language, which holds an `h1`, and then `h2` and `p` elements of plain text.
namespace Ozzet::LocalPage {

bool IsLocal(std::string_view url);
/// In the app's language. A page that is missing or damaged is logged.
void Show(std::string_view url);

}  // namespace Ozzet::LocalPage
