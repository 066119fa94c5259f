#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Connection.h"

class OpenDocument;

// The documents open in the application, one list for the whole application: each document
// window joins it while it is open, so that a file already open is found, whatever path
// names it, before a second copy of it opens or another document is saved over it.
class OpenDocuments
{
public:
  // The document is listed for as long as the Connection is connected (see Connection).
  [[nodiscard]] Connection Join(OpenDocument& document);

  // The open document tied to what path names: a name the document holds, its file moved
  // away or not, or the file it holds (see HeldFile); none when no document holds either.
  // except, when given, is passed over.
  OpenDocument* TiedTo(const std::string& path, const OpenDocument* except = nullptr) const;

private:
  struct Entry : Connection::Link
  {
    explicit Entry(OpenDocument& d) : document(&d) {}
    OpenDocument* document;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};
