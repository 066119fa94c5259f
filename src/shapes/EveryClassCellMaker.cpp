#include "shapes/EveryClassCellMaker.h"

#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"
#include "sheet/TextAndNumberCellMaker.h"

std::shared_ptr<CCellule> EveryClassCellMaker::Make(std::int64_t typeCode) const
{
  switch (typeCode) {
  case TypeCellule::Texte:
  case TypeCellule::Nombre:
    return TextAndNumberCellMaker().Make(typeCode);
  case TypeCellule::Point:
    return std::make_shared<CCelPt>();
  case TypeCellule::Ligne:
    return std::make_shared<CCelLigne>();
  case TypeCellule::PlanX:
    return std::make_shared<CCelPlanX>();
  case TypeCellule::PlanY:
    return std::make_shared<CCelPlanY>();
  case TypeCellule::PlanZ:
    return std::make_shared<CCelPlanZ>();
  case TypeCellule::Cube:
    return std::make_shared<CCelCube>();
  case TypeCellule::Cylindre:
    return std::make_shared<CCelCyl>();
  default:
    return nullptr;
  }
}
