#pragma once

#include <functional>
#include <ostream>
#include <string>

// Writes a file whole or not at all. The bytes go to a new file in path's folder, unnamed
// while it is written where the file system allows (else under a short hidden name), which
// takes path's place by a rename once write has returned true and every byte has reached the
// disk; the folder is then synced so that the rename outlasts a power cut. A link is
// followed: its target is the file replaced. A file this user may not write is not replaced.
// The new file keeps what guards the replaced one: its owner and group, its mode and access
// list, and as far as the file system allows, its other extended attributes. It is open to its
// owner alone while it is written. Other hard links to the old file keep the old contents.
// Where the new file cannot be given exactly the old one's owner, group, mode and access list
// (a colleague saving through the access list or a group; a mount that keeps new files its
// own, refuses a mode, or cannot carry or remove an access list) it would take the document
// from its owner, or open it to people the old file shut out, or shut out people it let in:
// the old file takes the contents instead, copied from the new one once it is whole, so that
// it keeps its inode, owner, group, mode, access list, attributes and hard links. The space
// is reserved in it first where the file system can; only a failure or a process killed
// during that copy leaves the old file partly written (its start new, the rest old).
// On any other failure (the file refused, no file can be made there, write refuses, throws or
// a write fails, the file's sync or the rename fails) nothing the save made stays and
// whatever was at path stays exactly as it was; only a failure after the rename (the folder's
// sync, or the close reporting a lost write) fails the save with the new file in place,
// since it may not outlast a power cut. A process killed during the save leaves the old file
// or the new one, whole. It can leave one more thing, a hidden ".cubenor-" file beside it:
// killed between the naming of an unnamed file and the rename (two system calls), or at any
// time where no unnamed file can be made; and in a folder that only takes new names
// (chattr +a), where no name can be renamed or removed, every save that would replace the file
// fails and leaves its hidden file, which cannot be removed there either. Returns whether
// path now holds what write wrote. path is the file system's bytes, whatever their encoding.
bool SaveFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write);
