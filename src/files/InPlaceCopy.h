#pragma once

#include <string>
#include <sys/stat.h>

// Writes contents, a whole file read from its start, into the existing file name of folder,
// which keeps its inode and so its owner, group, mode, access list, extended attributes and
// hard links: the save of a file whose new version could not be given its owner and group.
// Only the very file replaced (the device and inode stat gave) is written, never a link or
// another file put at that name meanwhile. The space the contents need is reserved first
// where the file system can: a disk or quota too full fails before the file changes. After
// that, a failure (or a process killed) while the bytes are copied leaves the file partly
// new: its start new, the rest old. Returns whether the file holds the contents, synced.
bool CopyInPlace(int folder, const std::string& name, const struct stat& replaced, int contents);
