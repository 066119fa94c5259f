// Reads arbitrary bytes as a document. Whatever the bytes, reading must neither crash nor
// allocate without bound, must say at most once that the document is damaged, and what it
// keeps must save and read back as the same document without complaint.
#include "platform/MessageSink.h"
#include "sheet/CTableau.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

class CountingMessageSink final : public MessageSink
{
public:
  void ShowMessage(const std::string&) override { ++count; }
  int count = 0;
};

std::string Save(CTableau& sheet)
{
  std::ostringstream out;
  if (!sheet.SaveTableau(out)) std::abort();
  return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CountingMessageSink messages;
  ScopedMessageSink use(messages);

  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  CTableau sheet;
  const bool whole = sheet.ReadTableau(in);
  if (messages.count != (whole ? 0 : 1)) std::abort();
  // A damaged document that kept no cell is an empty grid: nothing more to check, and
  // skipping it keeps the new 200 x 50 sheet of a refused header from slowing the search.
  bool anyCell = false;
  sheet.Data.ForEachCell([&](auto, auto, const auto&) { anyCell = true; });
  if (!whole && !anyCell) return 0;

  const std::string saved = Save(sheet);
  std::istringstream again(saved);
  CTableau copy;
  if (!copy.ReadTableau(again) || messages.count != (whole ? 0 : 1)) std::abort();
  if (Save(copy) != saved) std::abort();
  return 0;
}
