#include "platform/OpenDocuments.h"

#include "platform/HeldFile.h"
#include "platform/OpenDocument.h"

Connection OpenDocuments::Join(OpenDocument& document)
{
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->connected; });
  entries_.push_back(std::make_shared<Entry>(document));
  return Connection(entries_.back());
}

OpenDocument* OpenDocuments::TiedTo(const std::string& path, const OpenDocument* except) const
{
  const HeldFile wanted(path);
  for (const std::shared_ptr<Entry>& entry : entries_) {
    if (!entry->connected || entry->document == except) continue;
    const std::optional<HeldFile>& held = entry->document->DocumentFile();
    if (held && held->Holds(wanted)) return entry->document;
  }
  return nullptr;
}
