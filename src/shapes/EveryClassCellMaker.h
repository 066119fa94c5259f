#pragma once

#include "sheet/CellMaker.h"

// Makes cells of every class by their type code, for the document reader and the paste command.
class EveryClassCellMaker final : public CellMaker
{
public:
  // A new cell of the class the code names, with its defaults; none for any other code
  // (0 included: it marks an empty slot).
  std::shared_ptr<CCellule> Make(std::int64_t typeCode) const override;
};
