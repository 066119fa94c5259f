#pragma once

#include <functional>
#include <ostream>
#include <string>

// Writes a file whole or not at all. The bytes go to a temporary file beside path, which
// takes path's place only once write has returned true and every byte has reached the
// disk. On any failure (no temporary can be made there, write refuses or a write fails, the
// final flush or the rename fails) the temporary is removed and whatever was at path stays
// exactly as it was. A link is followed: its target is the file replaced. Returns whether
// path now holds what write wrote. path is the file system's bytes, whatever their encoding.
bool SaveFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write);
