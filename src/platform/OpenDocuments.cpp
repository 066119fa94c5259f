#include "platform/OpenDocuments.h"

#include "platform/FileIdentity.h"
#include "platform/OpenDocument.h"

Connection OpenDocuments::Join(OpenDocument& document)
{
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->connected; });
  entries_.push_back(std::make_shared<Entry>(document));
  return Connection(entries_.back());
}

OpenDocument* OpenDocuments::TiedTo(const std::string& path, const OpenDocument* except) const
{
  const std::optional<FileIdentity> wanted = FileIdentity::Of(path);
  if (!wanted) return nullptr;
  // Each document's file is looked up now, not when it was tied: a save puts a new file in
  // the old one's place, and the document is tied to whatever its path names.
  for (const std::shared_ptr<Entry>& entry : entries_) {
    if (!entry->connected || entry->document == except) continue;
    const std::optional<std::string>& file = entry->document->DocumentFile();
    if (file && FileIdentity::Of(*file) == wanted) return entry->document;
  }
  return nullptr;
}
