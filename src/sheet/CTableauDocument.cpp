// The document stream of the sheet (CTableau::SaveTableau and CTableau::ReadTableau).
#include "sheet/CTableau.h"
#include "sheet/CellMaker.h"
#include "sheet/DocumentReader.h"
#include "sheet/DocumentWriter.h"
#include "sheet/Module1.h"

#include <array>
#include <istream>
#include <limits>
#include <ostream>

namespace {

// A grid of more slots than this is no document of ours, whatever the file says.
constexpr std::int64_t kMaxSlots = 1'000'000;
// Every slot takes at least its four-byte type code.
constexpr std::uint64_t kMinSlotBytes = 4;
constexpr int kDamagedDocument = 3;

struct Header
{
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::int32_t rowHeight = 0;
  std::int32_t columnWidth = 0;
};

// Whether a document can describe a grid of this size and geometry: what the reader takes
// is exactly what the writer may write, so no saved sheet is refused on opening.
bool IsDocumentGrid(std::int64_t rows, std::int64_t columns, std::int64_t rowHeight, std::int64_t columnWidth)
{
  constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
  return rows >= 1 && rows <= CellGrid::kMaxRows && columns >= 1 && columns <= CellGrid::kMaxColumns &&
         rows * columns <= kMaxSlots && rowHeight >= 1 && rowHeight <= kMaxInt32 && columnWidth >= 1 &&
         columnWidth <= kMaxInt32;
}

// Reads the header and checks that it sizes a grid this file can fill, before anything
// is allocated.
bool ReadHeader(DocumentReader& in, Header& header)
{
  if (!in.ReadInt32(header.rows) || !in.ReadInt32(header.columns) || !in.ReadInt32(header.rowHeight) ||
      !in.ReadInt32(header.columnWidth)) {
    return false;
  }
  if (!IsDocumentGrid(header.rows, header.columns, header.rowHeight, header.columnWidth)) return false;
  const std::int64_t slots = std::int64_t{header.rows} * header.columns;
  return in.CanHold(static_cast<std::uint64_t>(slots) * kMinSlotBytes);
}

// A reading direction is 1 for 0 or 1, -1 for anything else; a display option is on only for 1.
std::int64_t Direction(std::int32_t stored)
{
  return stored == 0 || stored == 1 ? 1 : -1;
}
std::int64_t Option(std::int32_t stored)
{
  return stored == 1 ? 1 : 0;
}

} // namespace

bool CTableau::SaveTableau(std::ostream& out)
{
  // A sheet no document can describe is refused whole rather than written unreadable.
  if (!IsDocumentGrid(NbRangees, NbColonnes, HautRangees, LargColonnes)) return false;
  DocumentWriter writer(out);
  writer.WriteInt32(DocumentWriter::Low32(NbRangees));
  writer.WriteInt32(DocumentWriter::Low32(NbColonnes));
  writer.WriteInt32(DocumentWriter::Low32(HautRangees));
  writer.WriteInt32(DocumentWriter::Low32(LargColonnes));
  for (std::int64_t row = 1; row <= NbRangees && writer.Ok(); ++row) {
    for (std::int64_t column = 1; column <= NbColonnes; ++column) {
      const std::shared_ptr<CCellule>& cell = Data.At(row, column);
      if (!cell) {
        writer.WriteInt32(TypeCellule::Vide);
      } else {
        writer.WriteInt32(cell->Type);
        cell->Write(writer);
      }
    }
  }
  for (std::int64_t value : {SensLectHori, SensLectVerti, AffContour, AffSurface, AffSurfGris}) {
    writer.WriteInt32(DocumentWriter::Low32(value));
  }
  // A save that did not go through leaves the sheet modified: closing must still ask.
  if (!writer.Finish()) return false;
  Modif = false;
  return true;
}

bool CTableau::ReadTableau(std::istream& in, const CellMaker& cells)
{
  DocumentReader reader(in);
  Header header;
  if (!ReadHeader(reader, header)) {
    InitTableau(kNewSheetRows, kNewSheetColumns, kNewSheetRowHeight, kNewSheetColumnWidth);
    Module1::MsgErreur(kDamagedDocument);
    return false;
  }
  InitTableau(header.rows, header.columns, header.rowHeight, header.columnWidth);

  // Cells are stored only once read whole; at the first fault the rest stays empty.
  for (std::int64_t row = 1; row <= NbRangees && reader.Ok(); ++row) {
    for (std::int64_t column = 1; column <= NbColonnes; ++column) {
      std::int32_t code = 0;
      if (!reader.ReadInt32(code)) break;
      if (code == TypeCellule::Vide) continue;
      std::shared_ptr<CCellule> cell = cells.Make(code);
      if (!cell) {
        reader.Fail();
        break;
      }
      if (!cell->Read(reader)) break;
      Data.Store(row, column, std::move(cell));
    }
  }

  std::array<std::int32_t, 5> trailer{};
  for (std::int32_t& value : trailer)
    reader.ReadInt32(value);
  if (!reader.Ok()) {
    // The display options keep the values InitTableau gave them.
    Module1::MsgErreur(kDamagedDocument);
    return false;
  }
  SensLectHori = Direction(trailer[0]);
  SensLectVerti = Direction(trailer[1]);
  AffContour = Option(trailer[2]);
  AffSurface = Option(trailer[3]);
  AffSurfGris = Option(trailer[4]);
  return true;
}
