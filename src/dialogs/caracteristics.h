#pragma once

#include <QWidget>
#include <memory>

#include "platform/MenuTarget.h"

class CCellule;
class CTableau;
class PaletteItemDelegate;
class QLineEdit;
class QMdiArea;
class QTableWidget;

// The characteristics palette: the parameters of the shape cell selected in a sheet, one
// row each under bold heading rows, edited in place. It keeps the cell and its sheet alive
// until the next selection, and answers Calculate and Graphics for that sheet. A floating
// tool window of the frame; it deletes itself when the user closes it.
//
// The list has three columns: the label, the parameter's text (the only editable one) and,
// hidden, the parameter's index, "-1" on a heading row.
class caracteristics : public QWidget, public MenuTarget
{
  Q_OBJECT

public:
  caracteristics(QWidget* owner, QMdiArea* frame);
  ~caracteristics() override;

  QTableWidget* ListeCaract() const { return list_; }
  // The editor open in the list, or none.
  QLineEdit* Editor() const;

  // Lists the cell's parameters (a shape) or nothing (any other cell, or none), and keeps
  // the cell and the sheet. An edit still open is first stored into the cell it was
  // opened on.
  void GetCell(std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> sheet);

  // An edit of the list cell (row, column) has ended: its text, as typed, becomes the
  // parameter's text, and the sheet is modified and no longer calculated. Nothing is
  // recalculated or repainted. A text left as it was changes nothing.
  void ListeCaract_CellAction(int row, int column);
  // A key typed in the editor of (row, column): Return, Enter and Tab end the edit and open
  // the next parameter, Shift+Tab the previous one; true when the key was one of them.
  bool ListeCaract_CellKeyDown(int row, int column, const QString& key, bool shift);

  const MenuHandlers& MenuCommands() const override { return handlers_; }
  void Event_EnableMenuItems(MenuItemStates& items) override;
  bool _OptionsCalcul_Action();
  bool _OptionsGraphique_Action();

  // The palette never refuses to close; it stores its frame on the way.
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
  // Once closed the palette is gone, although the object lives on until the event loop
  // deletes it: the next request makes a new one.
  bool Closed() const { return closed_; }

  std::shared_ptr<CCellule> myCell;
  std::shared_ptr<CTableau> pTableau;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void CreateList();
  void AddMenuHandlers();
  void Event_Open();
  void StoreFrame() const;
  void ClearList();
  void FillList(const CCellule& cell);
  // Opens the editor on (row, column), ending the edit in progress first.
  void StartEditing(int row, int column);
  bool IsHeadingRow(int row) const;

  QMdiArea* frame_;
  QTableWidget* list_ = nullptr;
  PaletteItemDelegate* delegate_ = nullptr;
  MenuHandlers handlers_;
  bool closed_ = false;
};
