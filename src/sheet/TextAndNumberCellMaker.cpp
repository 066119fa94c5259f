#include "sheet/TextAndNumberCellMaker.h"

#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"

std::shared_ptr<CCellule> TextAndNumberCellMaker::Make(std::int64_t typeCode) const
{
  switch (typeCode) {
  case TypeCellule::Texte:
    return std::make_shared<CCelText>();
  case TypeCellule::Nombre:
    return std::make_shared<CCelNum>();
  default:
    return nullptr;
  }
}
