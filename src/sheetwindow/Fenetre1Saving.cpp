// Saving the document and the question before a modified document closes.
#include "sheetwindow/Fenetre1.h"

bool Fenetre1::_FichierEnregistrer_Action()
{
  Enregistre();
  return false;
}

bool Fenetre1::_FichierEnregistrerSous_Action()
{
  EnregistreSous();
  return false;
}

void Fenetre1::EnregistreSous() {}

void Fenetre1::Enregistre() {}

bool Fenetre1::Event_CancelClose(bool)
{
  StoreFrame();
  return false;
}
