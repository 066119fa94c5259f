#include "dialogs/caracteristics.h"

#include <QMdiArea>
#include <QTableWidget>

#include "app/texts/TextFenetre.h"
#include "platform/MenuItemStates.h"
#include "sheet/CTableau.h"
#include "view3d/qt/WindGraph3D.h"

caracteristics::caracteristics(QWidget* owner, QMdiArea* frame) : QWidget(owner, Qt::Tool), frame_(frame)
{
  setWindowTitle(QString::fromStdString(TextFenetre::Caracteristiques()));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(306, 442);
  list_ = new QTableWidget(0, 3, this);
  list_->setObjectName("ListeCaract");
  list_->setGeometry(-1, -1, 306, 442);
  AddMenuHandlers();
}

caracteristics::~caracteristics() = default;

void caracteristics::AddMenuHandlers()
{
  handlers_.Add("OptionsCalcul", [this] { return _OptionsCalcul_Action(); });
  handlers_.Add("OptionsGraphique", [this] { return _OptionsGraphique_Action(); });
}

void caracteristics::GetCell(std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> sheet)
{
  pTableau = std::move(sheet);
  myCell = std::move(cell);
  list_->setRowCount(0);
}

void caracteristics::Event_EnableMenuItems(MenuItemStates& items)
{
  if (!pTableau) return;
  items.SetEnabled("OptionsGraphique", true);
  items.SetEnabled("OptionsCalcul", true);
}

bool caracteristics::_OptionsCalcul_Action()
{
  if (pTableau) pTableau->Calcul();
  return true;
}

bool caracteristics::_OptionsGraphique_Action()
{
  if (pTableau) {
    pTableau->ScanMinMax();
    WindGraph3D::Open(pTableau, frame_);
  }
  return true;
}
