#pragma once

#include <functional>
#include <ostream>
#include <string>

// Writes a file whole or not at all. The bytes go to a new file in path's folder, unnamed
// while it is written where the file system allows (else under a short hidden name), which
// takes path's place by a rename once write has returned true and every byte has reached the
// disk; the folder is then synced so that the rename outlasts a power cut. A link is
// followed: its target is the file replaced. A file this user may not write is not replaced.
// The new file keeps what guards the replaced one: its mode, and as far as the file system and
// this user's rights allow, its owner and group, access list and other extended attributes.
// It is never more open than the old file, at any moment: it is made with no more rights than
// the old one gave (under the umask) before a byte is written; a mode, owner or attribute the
// file system refuses does not fail the save, and where the access list cannot be carried the
// mode gives no class of users rights it did not have. Other hard links to the old file keep
// the old contents.
// On any failure (the file refused, no file can be made there, write refuses, throws or a
// write fails, the file's sync or the rename fails) nothing the save made stays and whatever
// was at path stays exactly as it was; only a failure after the rename (the folder's sync,
// or the close reporting a lost write) fails the save with the new file in place, since it
// may not outlast a power cut. A process killed during the save leaves the old file or the
// new one, whole, and nothing else (only a hidden name, where no unnamed file can be made
// there). Returns whether path now holds what write wrote. path is the file system's bytes,
// whatever their encoding.
bool SaveFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write);
