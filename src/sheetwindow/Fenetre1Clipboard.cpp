// The cell clipboard: copy, cut, paste and clear of the current cell.
#include "sheetwindow/Fenetre1.h"

void Fenetre1::CopieCellule() {}

void Fenetre1::ColleCellule() {}

void Fenetre1::EffaceCellule() {}

bool Fenetre1::_CellulesCopier_Action()
{
  CopieCellule();
  return false;
}

bool Fenetre1::_CellulesColler_Action()
{
  ColleCellule();
  return false;
}

bool Fenetre1::_CellulesEffacer_Action()
{
  EffaceCellule();
  return false;
}

bool Fenetre1::_CellulesCouper_Action()
{
  CopieCellule();
  EffaceCellule();
  return false;
}
