#pragma once

#include <cstdint>
#include <memory>

class CCellule;

// Makes cells by their type code, for the document reader and the paste command.
namespace CellFactory {

// A new cell of the class the code names, with its defaults; none for any other code
// (0 included: it marks an empty slot).
std::shared_ptr<CCellule> CreateCell(std::int64_t typeCode);

} // namespace CellFactory
