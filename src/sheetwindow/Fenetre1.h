#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/WindowContext.h"
#include "platform/Connection.h"
#include "platform/MenuTarget.h"
#include "platform/OpenDocument.h"
#include "sheetwindow/EntryCommit.h"

class CCellule;
class CTableau;
struct SheetChange;
class CTitreCol;
class CTitreRangees;
class EntryLimitValidator;
class QLineEdit;
class QMdiSubWindow;
class QScrollBar;
class SheetControl;
class ValidationCanvas;

// A document: one sheet in a window of the document frame, with its column and row header
// strips, two scroll bars, the entry field and the validate square. The window owns its
// sheet with whoever else keeps it (3-D views, the palette), and listens to it only while
// it is open, as it is in the application's list of open documents. It deletes itself when
// closed.
class Fenetre1 : public QWidget, public MenuTarget, public OpenDocument
{
  Q_OBJECT

public:
  // Makes a window, adds it to the frame, opens it (frame, new empty sheet, strips, scroll
  // ranges) and shows it.
  static Fenetre1* Create(const WindowContext& context);
  ~Fenetre1() override;

  // The controls, by their names.
  CTableau& Tableau() const { return *sheet_; }
  const std::shared_ptr<CTableau>& Sheet() const { return sheet_; }
  SheetControl* TableauControl() const { return tableau_; }
  QScrollBar* ScrollBarHori() const { return scrollBarHori_; }
  QScrollBar* ScrollBarVert() const { return scrollBarVert_; }
  CTitreCol* TitreCol() const { return titreCol_; }
  CTitreRangees* TitreRangees() const { return titreRangees_; }
  QLineEdit* Saisie() const { return saisie_; }
  ValidationCanvas* Validation() const { return validation_; }
  QMdiSubWindow* SubWindow() const;

  // The document's file: none for a new document. Set with SetCurrentFile.
  std::optional<std::string> myFolderItem;
  // The one place that gives the window its file and title: a file's name shows as the title
  // (read as Latin-1 when it is not UTF-8); no file gives the new document's title. The window
  // takes hold of the file's name and of the file found there, on opening and after every
  // save, which may put a new file under the name.
  void SetCurrentFile(std::optional<std::string> path);
  // As an open document: it holds myFolderItem's name and file; in front, the entry field
  // takes the keys.
  const std::optional<HeldFile>& DocumentFile() const override { return heldFile_; }
  void BringToFront() override;
  // The last point cell made by the new-point command.
  std::shared_ptr<CCellule> myCellule;

  // Scroll ranges from the sheet's size and the grid control's size, as on opening and after
  // a document is read into the window.
  void SetScrollRanges();
  // Moves the view to x, y pixels (brought within the bars' ranges): the sheet, the strips
  // and the bars all take the new offsets, then the grid and the strips repaint, once each.
  void ScrollTo(std::int64_t x, std::int64_t y);

  // Selection and entry.
  void SelCellule(std::int64_t column, std::int64_t row);
  void ValidEdit();
  // key is the key as text: "\r" Return, "\x03" Enter, "\t" Tab (shift: Shift+Tab).
  bool Saisie_KeyDown(const QString& key, bool shift);
  bool Validation_MouseDown(std::int64_t x, std::int64_t y);
  void Tableau_ClickCell(std::int64_t column, std::int64_t row);
  // An edit of the sheet, whoever made it: the grid, or the strips and scroll bars too,
  // show what changed.
  void Tableau_Changed(const SheetChange& change);
  bool Tableau_MouseWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy);
  void ScrollBarHori_ValueChanged();
  void ScrollBarVert_ValueChanged();

  // The window's events. Event_KeyDown and Event_Deactivate are kept for completeness;
  // the program itself calls neither.
  bool Event_KeyDown(const QString& key);
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
  void Event_Deactivate();

  // The menu bar.
  const MenuHandlers& MenuCommands() const override { return handlers_; }
  void Event_EnableMenuItems(MenuItemStates& items) override;
  bool _FichierEnregistrer_Action();
  bool _FichierEnregistrerSous_Action();
  bool _OptionsGraphique_Action();
  bool _CellulesNouveauPoint_Action();
  bool _OptionsCalcul_Action();
  bool _CellulesNouvelleLigne_Action();
  bool _NouveauPlanenX_Action();
  bool _NouveauPlanenY_Action();
  bool _NouveauPlanenZ_Action();
  bool _CellulesNouveauCube_Action();
  bool _CellulesCopier_Action();
  bool _CellulesColler_Action();
  bool _CellulesEffacer_Action();
  bool _CellulesCouper_Action();
  bool _FichierFermer_Action();
  bool _OptionsOptions_Action();
  bool _CellulesNouveauCylindre_Action();

  // Saving; each returns whether the document is now in its file.
  bool EnregistreSous();
  bool Enregistre();

  // The cell clipboard.
  void CopieCellule();
  void ColleCellule();
  void EffaceCellule();

  const WindowContext& Context() const { return context_; }

  // Repaints the grid, then the column strip, then the row strip.
  void RepaintGridAndStrips();
  // The strips take the sheet's counts and sizes, the grid and strips are repainted, and the
  // scroll bars fit the sheet (SetScrollRanges): after the sheet's size or settings changed.
  void FollowSheet();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  explicit Fenetre1(const WindowContext& context);
  void CreateControls();
  void AddMenuHandlers();
  // Places the controls for the content size: each keeps its distance to its locked edges.
  void PlaceControls();
  void Event_Open();
  void StoreFrame() const;
  // Puts a cell's text in the entry field, whole.
  void ShowInEntry(const QString& text);

  WindowContext context_;
  std::shared_ptr<CTableau> sheet_;
  SheetControl* tableau_ = nullptr;
  QScrollBar* scrollBarHori_ = nullptr;
  QScrollBar* scrollBarVert_ = nullptr;
  CTitreCol* titreCol_ = nullptr;
  CTitreRangees* titreRangees_ = nullptr;
  QLineEdit* saisie_ = nullptr;
  EntryLimitValidator* entryLimit_ = nullptr;
  // What the last ValidEdit did to the current cell.
  EntryCommit::Outcome lastCommit_ = EntryCommit::Outcome::Nothing;
  ValidationCanvas* validation_ = nullptr;
  MenuHandlers handlers_;
  // The window's listeners on its sheet, dropped when it closes.
  Connection clickConnection_;
  Connection repaintConnection_;
  Connection changeConnection_;
  Connection getCellConnection_;
  // What the window holds of myFolderItem, taken by SetCurrentFile.
  std::optional<HeldFile> heldFile_;
  // The window's place in the list of open documents, left when it closes.
  Connection openDocumentConnection_;
};
