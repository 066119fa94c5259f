#pragma once

#include "sheet/CellMaker.h"

// Text (1) and number (2) cells: what a sheet holds without shapes.
class TextAndNumberCellMaker final : public CellMaker
{
public:
  std::shared_ptr<CCellule> Make(std::int64_t typeCode) const override;
};
