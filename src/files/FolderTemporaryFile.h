#pragma once

#include <string>
#include <sys/types.h>

#include "files/FileDescriptor.h"

// A new file in a folder, written out of the user's sight and then put in place of a name by
// a rename. Where the file system can make one, it has no name at all while it is written, so
// that a save killed then leaves nothing behind, and takes a short hidden name only for the
// rename; elsewhere it is made under such a name. A hidden name is never made from the name
// replaced: that one may already be as long as the file system allows. Whatever has not been
// put in place when this goes is closed and removed.
class FolderTemporaryFile
{
public:
  enum class Naming { UnnamedWherePossible, HiddenName };

  // folder: a descriptor of the folder, open for as long as this file is; permissions: as
  // for any new file, 0666, unless it replaces a file less open.
  explicit FolderTemporaryFile(int folder, mode_t permissions = 0666,
                               Naming naming = Naming::UnnamedWherePossible);
  ~FolderTemporaryFile();
  FolderTemporaryFile(const FolderTemporaryFile&) = delete;
  FolderTemporaryFile& operator=(const FolderTemporaryFile&) = delete;

  bool IsOpen() const { return file_.IsOpen(); }
  // Open for reading too: a save that writes into the old file copies the contents from here.
  int Descriptor() const { return file_.Get(); }
  // The hidden name the file has in the folder; empty while it has none.
  const std::string& HiddenName() const { return hiddenName_; }
  // Renames the file over name in the folder, replacing what was there, and closes it.
  // False when it cannot be put there; what was there then stays. False too when the close
  // after the rename reports a lost write (a network file system), the new file in place.
  bool PutInPlaceOf(const std::string& name);

private:
  bool OpenUnnamed(mode_t permissions);
  bool OpenUnderHiddenName(mode_t permissions);

  int folder_;
  FileDescriptor file_;
  std::string hiddenName_;
};
