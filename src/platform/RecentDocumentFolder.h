#pragma once

#include <string>

// Where a new document is first saved: the folder a document was last opened from or saved
// to in this run, else the working folder. One for the whole application, which every
// window notes its file in. Paths are the file system's bytes.
class RecentDocumentFolder
{
public:
  // A document was just opened from documentPath or saved to it.
  void NoteDocument(const std::string& documentPath);
  // The path of a file named name in that folder; a name alone, read in the working folder,
  // until a document was noted.
  std::string PathFor(const std::string& name) const;

private:
  std::string folder_;
};
