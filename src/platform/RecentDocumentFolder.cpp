#include "platform/RecentDocumentFolder.h"

#include <filesystem>

void RecentDocumentFolder::NoteDocument(const std::string& documentPath)
{
  // A name alone is in the working folder, which the empty folder stands for.
  folder_ = std::filesystem::path(documentPath).parent_path().native();
}

std::string RecentDocumentFolder::PathFor(const std::string& name) const
{
  return (std::filesystem::path(folder_) / name).native();
}
