#pragma once

#include <cstdint>
#include <memory>

class CCellule;
class CellMaker;

// Makes cells of every class by their type code, for the document reader and the paste command.
namespace CellFactory {

// A new cell of the class the code names, with its defaults; none for any other code
// (0 included: it marks an empty slot).
std::shared_ptr<CCellule> CreateCell(std::int64_t typeCode);

// The same, as the maker a sheet reads its documents with.
const CellMaker& AllCells();

} // namespace CellFactory
