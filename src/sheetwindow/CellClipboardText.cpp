#include "sheetwindow/CellClipboardText.h"

#include <algorithm>
#include <cstdint>

#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCellule.h"
#include "sheet/LineBreaks.h"

namespace {

constexpr char kCR = '\r';
// The type code is read from this many leading characters.
constexpr std::size_t kCodeLength = 2;

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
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
  const std::size_t bodyStart = LineBreaks::After(text, pos);
  if (bodyStart == pos) return {};
  return {negative ? -code : code, bodyStart};
}

} // namespace

namespace CellClipboardText {

std::string Encode(const CCellule& cell)
{
  // A line break in a formula or parameter text would start a line of its own and shift
  // every later text; the label runs to the end of the text, so it is written as it is.
  switch (cell.GetType()) {
  case TypeCellule::Texte:
    return "01\r" + cell.GetNom();
  case TypeCellule::Nombre:
    return "02\r" + LineBreaks::ToSpaces(cell.GetText(0)) + kCR;
  default: {
    std::string text = std::to_string(cell.GetType()) + kCR;
    for (std::int32_t i = 0; i < cell.NbVal; ++i)
      text += LineBreaks::ToSpaces(cell.GetText(i)) + kCR;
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
    cell->SetNom(std::string(text.substr(pos)));
    return cell;
  }
  // A value runs to the next line end or to the end of the text; once the text is used
  // up, the remaining parameters keep their defaults.
  for (std::int32_t i = 0; i < cell->NbVal && pos < text.size(); ++i) {
    const std::size_t end = std::min(text.find_first_of(LineBreaks::kStarts, pos), text.size());
    cell->SetTEXT(std::string(text.substr(pos, end - pos)), i);
    pos = LineBreaks::After(text, end);
  }
  return cell;
}

} // namespace CellClipboardText
