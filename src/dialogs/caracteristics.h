#pragma once

#include <QWidget>
#include <memory>

#include "platform/MenuTarget.h"

class CCellule;
class CTableau;
class QMdiArea;
class QTableWidget;

// The characteristics palette: the parameters of the shape cell selected in a sheet, one
// row each under bold heading rows, edited in place. It keeps the cell and its sheet alive
// until the next selection, and answers Calculate and Graphics for that sheet. A floating
// tool window of the frame; it deletes itself when the user closes it.
class caracteristics : public QWidget, public MenuTarget
{
  Q_OBJECT

public:
  caracteristics(QWidget* owner, QMdiArea* frame);
  ~caracteristics() override;

  QTableWidget* ListeCaract() const { return list_; }

  // Lists the cell's parameters (a shape) or nothing (any other cell, or none), and keeps
  // the cell and the sheet.
  void GetCell(std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> sheet);

  const MenuHandlers& MenuCommands() const override { return handlers_; }
  void Event_EnableMenuItems(MenuItemStates& items) override;
  bool _OptionsCalcul_Action();
  bool _OptionsGraphique_Action();

  std::shared_ptr<CCellule> myCell;
  std::shared_ptr<CTableau> pTableau;

private:
  void AddMenuHandlers();

  QMdiArea* frame_;
  QTableWidget* list_ = nullptr;
  MenuHandlers handlers_;
};
