#pragma once

#include <array>

// Where the sheet window's seven controls stand for a content size. The window was laid out
// at 400 x 400; a control keeps its distance to each edge it is locked to, and one locked
// to two opposite edges stretches.
class SheetWindowLayout
{
public:
  struct Rect
  {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
  };

  enum Control {
    Tableau,
    ScrollBarHori,
    ScrollBarVert,
    TitreCol,
    TitreRangees,
    Saisie,
    Validation,
    kControls
  };

  static constexpr int kDesignWidth = 400;
  static constexpr int kDesignHeight = 400;

  static std::array<Rect, kControls> Place(int width, int height);
};
