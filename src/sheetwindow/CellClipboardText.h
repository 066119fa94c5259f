#pragma once

#include <memory>
#include <string>
#include <string_view>

class CCellule;

// One cell as plain text on the clipboard, so that it can be moved between sheets, and
// through a text editor, and come back. Lines end with a carriage return:
//   text cell    "01", line end, the label; nothing follows the label;
//   number cell  "02", line end, the entry (number or formula), line end;
//   shape        its type code in decimal, line end, then each parameter text and a line end.
// Only texts travel: values, a shape's name, colours and flags stay behind. A line break in
// a formula or parameter text (from a document made elsewhere) is written as a space, so
// that each text keeps its one line.
namespace CellClipboardText {

std::string Encode(const CCellule& cell);

// A new cell of the class the text names, with the texts it carries; none when the text
// names no cell (another program's text, an unknown code, a code with no line end after
// it). Line ends may also be CR LF or LF alone. Parameters the text runs out before keep
// their class's defaults. The texts come whole: the sheet cuts what it stores.
std::shared_ptr<CCellule> Decode(std::string_view text);

} // namespace CellClipboardText
