#include "sheetwindow/CellClipboardText.h"

#include <algorithm>
#include <cstdint>

#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCellule.h"
#include "sheet/DocumentWriter.h"

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr std::string_view kLineEnds = "\r\n";
// The type code is read from this many leading characters.
constexpr std::size_t kCodeLength = 2;

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// The position after the line end at pos (CR LF, CR or LF); pos itself when none is there.
std::size_t SkipLineEnd(std::string_view text, std::size_t pos)
{
  if (pos >= text.size()) return pos;
  if (text[pos] == kLF) return pos + 1;
  if (text[pos] != kCR) return pos;
  ++pos;
  return pos < text.size() && text[pos] == kLF ? pos + 1 : pos;
}

struct CodeLine
{
  std::int64_t code = 0;
  std::size_t bodyStart = 0;
};

// The type code: the first two characters read as a decimal number as far as they form
// one, any fraction dropped; 0 when they start no number. The code only counts when a
// line end follows it directly: without one the text is not a cell's.
CodeLine ReadCodeLine(std::string_view text)
{
  const std::string_view field = text.substr(0, kCodeLength);
  std::size_t pos = 0;
  const bool negative = !field.empty() && field[0] == '-';
  if (!field.empty() && (field[0] == '-' || field[0] == '+')) ++pos;
  const std::size_t digitsStart = pos;
  std::int64_t code = 0;
  for (; pos < field.size() && IsDigit(field[pos]); ++pos)
    code = code * 10 + (field[pos] - '0');
  if (pos == digitsStart) return {};
  if (pos < field.size() && field[pos] == '.') ++pos;
  if (pos >= text.size() || (text[pos] != kCR && text[pos] != kLF)) return {};
  return {negative ? -code : code, SkipLineEnd(text, pos)};
}

// The text as the sheet keeps it: cut to what a document stores.
std::string Stored(std::string_view text)
{
  return std::string(text.substr(0, DocumentWriter::StoredLength(text)));
}

} // namespace

namespace CellClipboardText {

std::string Encode(const CCellule& cell)
{
  switch (cell.GetType()) {
  case TypeCellule::Texte:
    return "01\r" + cell.GetNom();
  case TypeCellule::Nombre:
    return "02\r" + cell.GetText(0) + kCR;
  default: {
    std::string text = std::to_string(cell.GetType()) + kCR;
    for (std::int32_t i = 0; i < cell.NbVal; ++i)
      text += cell.GetText(i) + kCR;
    return text;
  }
  }
}

std::shared_ptr<CCellule> Decode(std::string_view text)
{
  const CodeLine codeLine = ReadCodeLine(text);
  std::shared_ptr<CCellule> cell = EveryClassCellMaker().Make(codeLine.code);
  if (!cell) return nullptr;
  std::size_t pos = codeLine.bodyStart;
  if (cell->GetType() == TypeCellule::Texte) {
    cell->SetNom(Stored(text.substr(pos)));
    return cell;
  }
  // A value runs to the next line end or to the end of the text; once the text is used
  // up, the remaining parameters keep their defaults.
  for (std::int32_t i = 0; i < cell->NbVal && pos < text.size(); ++i) {
    const std::size_t end = std::min(text.find_first_of(kLineEnds, pos), text.size());
    cell->SetTEXT(Stored(text.substr(pos, end - pos)), i);
    pos = SkipLineEnd(text, end);
  }
  return cell;
}

} // namespace CellClipboardText
