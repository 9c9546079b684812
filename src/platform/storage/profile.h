#pragma once

#include "platform/storage/files.h"

inline namespace Engine {

/// The persistent folder: all that the app keeps between runs lies in it. One running copy uses it at a time.
namespace Profile {

/// "vantel" in `$XDG_DATA_HOME`, or in "~/.local/share".
FilePath DefaultFolder();

/// Makes the folder when it is missing, and locks it until `Close` or the end of the process. The failure is a line fit
/// for the user: the folder cannot be written, or another copy is using it.
Status Open(const FilePath& folder);
void Close();

/// The absolute path, without a separator at its end. Throws `std::logic_error` before `Open`.
const FilePath& Folder();

}  // namespace Profile

}  // namespace Engine
