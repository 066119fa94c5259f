// The new-shape commands of the Cells menu.
#include "sheetwindow/Fenetre1.h"

bool Fenetre1::_CellulesNouveauPoint_Action()
{
  return false;
}

bool Fenetre1::_CellulesNouvelleLigne_Action()
{
  return false;
}

bool Fenetre1::_NouveauPlanenX_Action()
{
  return false;
}

bool Fenetre1::_NouveauPlanenY_Action()
{
  return false;
}

bool Fenetre1::_NouveauPlanenZ_Action()
{
  return false;
}

bool Fenetre1::_CellulesNouveauCube_Action()
{
  return false;
}

bool Fenetre1::_CellulesNouveauCylindre_Action()
{
  return false;
}
