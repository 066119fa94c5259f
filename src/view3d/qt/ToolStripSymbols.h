#pragma once

#include <QIcon>

class QPainter;

// The faces of the 3-D view's ten buttons, drawn by the program itself: arrows for the
// pans, a turning arrow about the X or Y axis for the turns, a magnifier with + or - for the
// zooms. Each icon carries a picture for one and for two device pixels a point, so the
// symbols stay sharp on a dense screen.
class ToolStripSymbols
{
public:
  enum class Symbol {
    PanLeft,
    PanRight,
    PanUp,
    PanDown,
    TurnXMinus,
    TurnXPlus,
    TurnYMinus,
    TurnYPlus,
    ZoomIn,
    ZoomOut,
  };

  // The side of a symbol, in points: the size a tool button gives its icon.
  static constexpr int kSide = 16;

  static QIcon Icon(Symbol symbol);
  // Draws the symbol in the square of kSide points at the painter's origin, a point clear of
  // its edges: the frames of the smaller buttons come right up to their icons.
  static void Paint(QPainter& painter, Symbol symbol);
};
