#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Signal.h"
#include "sheet/CCellule.h"
#include "sheet/CellGrid.h"
#include "sheet/SheetCalculation.h"
#include "sheet/SheetChange.h"

class CellMaker;
class DrawContext;

// The sheet: a grid of cells with one column width and one row height, the current
// cell, the scroll offsets, the scene bounds of its shapes and its document's display
// options. It is the model behind the sheet window's grid control: the window keeps
// Width and Height up to date, paints it, and forwards mouse clicks.
//
// Held by std::shared_ptr: 3-D views and the characteristics palette keep a sheet alive
// after its window has closed. Rows and columns count from 1; 0 means no current cell.
class CTableau : public std::enable_shared_from_this<CTableau>
{
public:
  // The grid a new sheet window opens with; a document whose header cannot size a grid
  // reads as this new sheet.
  static constexpr std::int64_t kNewSheetRows = 200;
  static constexpr std::int64_t kNewSheetColumns = 50;
  static constexpr std::int64_t kNewSheetRowHeight = 20;
  static constexpr std::int64_t kNewSheetColumnWidth = 80;

  std::int64_t NbColonnes = 0;
  std::int64_t NbRangees = 0;
  std::int64_t Xpos = 0; // sheet x shown at the control's left edge
  std::int64_t Ypos = 0;
  std::int64_t xCell = 0; // current cell
  std::int64_t yCell = 0;
  CellGrid Data;
  bool Modif = false; // changes not saved
  // The scene bounds, and how far from the origin the shapes they hold reach whatever the
  // turns (CCellule::Reach); both as ScanMinMax last left them.
  double Xmini = 0, Xmaxi = 0, Ymini = 0, Ymaxi = 0, Zmini = 0, Zmaxi = 0;
  double SceneReach = 0;
  bool bCalcul = false; // whole sheet calculated since the last edit
  std::int64_t SensLectHori = 0;
  std::int64_t SensLectVerti = 0;
  std::int64_t AffContour = 0;
  std::int64_t AffSurface = 0;
  std::int64_t AffSurfGris = 0;
  std::int64_t LargColonnes = 0;
  std::int64_t HautRangees = 0;

  // The control's current size in pixels, kept up to date by the sheet window.
  std::int64_t Width = 0;
  std::int64_t Height = 0;

  // The sheet's events. A sheet outlives its window (3-D views and the characteristics
  // palette keep it), so each listener keeps the Connection that Connect gives and the
  // window drops its own when it closes.
  //
  // A click, with the cell it falls in (column, row), which may lie beyond the grid.
  Signal<std::int64_t, std::int64_t> ClickCell;
  // A click moved the current cell or a calculation gave new values: its window repaints
  // the grid, its 3-D views render again.
  Signal<> RepaintRequested;
  // A cell was selected: the characteristics palette's GetCell, with a shape cell or none,
  // and this sheet.
  Signal<std::shared_ptr<CCellule>, std::shared_ptr<CTableau>> GetCell;
  // One of the edits of a document (StoreCell ... SetDisplayOptions) changed it: raised once
  // per edit, once the change is whole.
  Signal<SheetChange> Changed;

  // How a cell stored and calculated on its own went.
  enum class StoredCell { Refused, Calculated, Failed };
  // The settings of the options dialog, each stored as it is given.
  struct DisplayOptions
  {
    std::int64_t columnWidth = 0;
    std::int64_t rowHeight = 0;
    std::int64_t outlines = 0;
    std::int64_t faces = 0;
    std::int64_t greyFaces = 0;
  };

  // Sizes and empties the sheet: current cell (1, 1), no scrolling, not modified, bounds
  // and options reset. Counts outside [0, CellGrid's maximum] are brought within it.
  void InitTableau(std::int64_t rows, std::int64_t columns, std::int64_t rowHeight, std::int64_t columnWidth);

  // The hit test: the cell under (x, y) becomes current; repaints, raises ClickCell and
  // returns false (the drag and the release are not followed).
  bool Event_MouseDown(std::int64_t x, std::int64_t y);

  // Paints the whole control at its current Width and Height: frame, grid lines, the
  // current cell's frame, then every visible cell's picture, in the context's current
  // colour and font. Only rows and columns that can show are visited.
  void Event_Paint(DrawContext& g) const;

  // The formula engine. Rows and columns count from 1; err is True on failure, and the
  // value returned with a failure means nothing.
  //
  // Calculates one cell, every parameter of a number or shape cell, over what the sheet
  // shows: a number cell it reads that is not calculated yet is calculated first, as Calcul
  // would, and a calculated one is read as it stands. Nothing for an empty slot, a text
  // cell or a position outside the grid. True when a parameter failed (its value is then 0).
  bool CalculCell(std::int64_t row, std::int64_t column);
  // The text evaluator's entry points (EvalBlocElem, EvalExpNum, LectureCellule,
  // LectureFonction, LectureParent, EvalFonction) are kept for completeness: the
  // calculation goes through the forms, and the program itself calls none of them.
  double EvalBlocElem(std::string_view s, bool& err) const;
  double EvalExpNum(std::string_view s, bool& err) const;
  // The value of the number cell at (row, column): 0 for an empty slot, a text or a shape
  // cell; a failure outside the sheet or for a number cell not calculated.
  double LectureCellule(std::int64_t row, std::int64_t column, bool& err) const;
  // Calculates every number and shape cell over the final values of the cells it reads,
  // whatever their order in the sheet; a cell on a cycle of references, or reading a
  // failed cell, fails. Then marks the sheet calculated and asks for a repaint.
  void Calcul();
  // A function call's text from pos (on the name), and a bracket group's inside from pos
  // (just after the opening bracket); pos ends past the closing bracket.
  std::string LectureFonction(std::string_view s, std::int64_t& pos) const;
  std::string LectureParent(std::string_view s, std::int64_t& pos) const;
  // "sin(" and the argument text: the sine of the argument in degrees.
  double EvalFonction(std::string_view s, bool& err) const;

  // Moves of the current cell, wrapping at the ends of the sheet.
  void NextColonne();
  void NextRangee();
  void PrecColonne();
  void PrecRangee();

  // Hands the cell at (column, row), if it is a shape, with this sheet to the palette.
  void EditCell(std::int64_t column, std::int64_t row);

  // Recomputes the scene bounds from every cell the 3-D view can draw (DrawableBounds);
  // they always take in the origin. SceneReach follows from the same cells.
  void ScanMinMax();

  // The edits of a document. Each keeps of a text only what a document stores
  // (DocumentWriter::StoredLength), marks the sheet modified and, but for the display
  // options, not calculated, then raises Changed once. A position outside the grid, an
  // empty slot to change or a parameter the cell lacks is refused: false, nothing changes.
  //
  // Puts cell (none empties the slot) at (row, column) in place of what was there.
  bool StoreCell(std::int64_t row, std::int64_t column, std::shared_ptr<CCellule> cell);
  // The same, then calculates that one cell (CalculCell) before anyone hears of it.
  StoredCell StoreCalculatedCell(std::int64_t row, std::int64_t column, std::shared_ptr<CCellule> cell);
  bool EmptyCell(std::int64_t row, std::int64_t column);
  // The label of the cell at (row, column) (SetNom).
  bool SetLabel(std::int64_t row, std::int64_t column, std::string_view label);
  // A parameter text of the cell at (row, column) through its SetTEXT: the cell is not
  // calculated and not in error until its next calculation.
  bool SetParameterText(std::int64_t row, std::int64_t column, std::int64_t index, std::string_view text);
  // The characteristics palette's edit: the text alone, written raw; the cell's values and
  // flags wait for the sheet's next calculation. The cell may have left the sheet (the
  // palette still lists a shape replaced in its slot). A text equal to the one there is no
  // edit: false.
  bool SetParameterTextOnly(CCellule& cell, std::int64_t index, std::string_view text);
  // Column width, row height and display options; the calculation flag stays as it was.
  void SetDisplayOptions(const DisplayOptions& options);

  // Writes the whole document at the stream's position and flushes it. True only when
  // every byte went through; only then is the sheet no longer modified.
  bool SaveTableau(std::ostream& out);
  // Rebuilds the sheet from the document at the stream's position, each cell made by its type
  // code through cells (a code it does not know damages the document). A damaged document shows
  // the coded message 3 once and returns false: the cells read whole so far stay, or, when
  // the header cannot size a grid, the sheet is a new 200 x 50 one. Nothing is recalculated.
  bool ReadTableau(std::istream& in, const CellMaker& cells);

private:
  void RequestRepaint() const;
  // The flags of an edit of the cells, then the listeners.
  void CellsEdited(const SheetChange& change);

  SheetCalculation::KeptState calculationState_;
};
