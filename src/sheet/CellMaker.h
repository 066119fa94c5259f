#pragma once

#include <cstdint>
#include <memory>

class CCellule;

// Makes a new cell, with its class's defaults, for a type code read from a document or a
// clipboard text; none for a code it does not know. The sheet knows its own text and number
// cells only: whoever knows the shapes hands the reader a maker that knows them too.
class CellMaker
{
public:
  virtual ~CellMaker() = default;
  virtual std::shared_ptr<CCellule> Make(std::int64_t typeCode) const = 0;
};
