#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sheet/CompactString.h"
#include "sheet/ParameterLabels.h"
#include "sheet/ParameterTexts.h"
#include "sheet/ParameterValues.h"

class Crout3D;
class DocumentReader;
class DocumentWriter;
class DrawContext;
class DrawPath;
struct ValeursMinMax;

// Type codes of the cells; 10 and above are shapes, and only a number cell gives
// formulas a value. 0 marks an empty slot in a document.
namespace TypeCellule {
inline constexpr std::int32_t Vide = 0;
inline constexpr std::int32_t Texte = 1;
inline constexpr std::int32_t Nombre = 2;
inline constexpr std::int32_t Point = 10;
inline constexpr std::int32_t Ligne = 11;
inline constexpr std::int32_t PlanX = 20;
inline constexpr std::int32_t PlanY = 21;
inline constexpr std::int32_t PlanZ = 22;
inline constexpr std::int32_t Cube = 30;
inline constexpr std::int32_t Cylindre = 40;
inline constexpr std::int32_t PremiereForme = 10;
} // namespace TypeCellule

// What every cell of a sheet shares: type code, calculation flags, label, and its
// parameters (text, computed value and label at one index each). Concrete cells set
// their layout in their constructor; the parameter labels belong to the class
// (Commentaire), so a cell stores only its texts and values. Cells are shared: a grid
// slot and the characteristics palette may hold the same one.
class CCellule
{
public:
  virtual ~CCellule() = default;

  std::int32_t Type = 0;
  bool bCalcul = false; // values up to date
  bool bError = false;  // last calculation failed
  CompactString Nom;    // most cells have none
  // Parameter arrays; they may hold more entries than NbVal, only [0, NbVal) are parameters.
  // The texts keep their formulas read (ParameterTexts).
  ParameterTexts Text = ParameterTexts(2);
  ParameterValues ValNum = ParameterValues(2);
  std::int32_t NbVal = 0;
  // Face colour; blue is declared before green. Nothing changes it once a cell is made, so
  // every cell has the same and none stores it.
  static constexpr double kAlpha = 1.0;
  static constexpr double kRed = 0.98;
  static constexpr double kBlue = 0.72;
  static constexpr double kGreen = 0.97;
  bool bAffTrait = false;

  // The cell's picture in its grid square (x1, y1) - (x2, y2), in the sheet's pixels.
  virtual void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  virtual std::string GetNom() const;
  virtual void SetNom(const std::string& nom);
  // Stores a parameter text and leaves the cell not calculated. An index outside the
  // array is refused and changes nothing, flags included.
  virtual void SetTEXT(const std::string& text, std::int64_t i);
  // Outside the arrays: the empty text and 0.
  virtual std::string GetText(std::int64_t i) const;
  virtual double GetValNum(std::int64_t i) const;
  virtual void SetValNum(double value, std::int64_t i);
  // Draws the cell through the current OpenGL layer; outlines and faces are 0 or 1.
  virtual void Draw3D(std::int64_t outlines, std::int64_t faces);
  virtual void SetType(std::int64_t code);
  virtual std::int64_t GetType() const;
  // The cell's record in a document: type, count, label, then each parameter's text and
  // value. True when every field was written.
  virtual bool Write(DocumentWriter& out) const;
  // Reads a record into a cell that its class's constructor made, which is left not
  // calculated. A record that does not fit the cell (another type code, more parameters
  // than its arrays hold) or that ends early fails and changes nothing.
  virtual bool Read(DocumentReader& in);
  // Kept for completeness of the cell interface; the program itself does not call it.
  virtual void GetCaract();
  // The parameter labels of the cell's class, same indexes as Text; a label "heading,label"
  // opens a group under that heading in the characteristics palette. Here two empty ones.
  virtual ParameterLabels Commentaire() const;
  // Widens the scene bounds to take in the cell's geometry.
  virtual void ScanMinMax(ValeursMinMax& bounds);
  // How far from the origin a point the cell draws can lie, however the cell and the view
  // are turned: its position's distance plus the radius of the sphere about the position
  // that holds the shape in every turn. The 3-D view keeps its far plane beyond it. Here 0:
  // text and number cells draw nothing.
  virtual double Reach() const;
  // Whether the 3-D view can draw the cell, and then its own bounds: a shape whose values
  // are all finite and whose bounds lie within ValeursMinMax::kDrawingRange. Any other
  // (a text or number cell, a shape holding NaN, an infinity or 1e88) is neither drawn
  // nor taken into the scene, so the other shapes show as they would without it.
  bool DrawableBounds(ValeursMinMax& bounds);

  // Faces drawn on a 2-D context through the software projection r. A face is given by a
  // point A of it and a point B such that B - A is its normal; only faces whose normal
  // points away from the view point are drawn, filled and outlined as r's flags say.
  // Kept for completeness of the cell interface: the program draws shapes through OpenGL
  // (Draw3D) and calls none of these five; only the tests do.
  using PointArray = std::array<double, 3>;
  // The quadrilateral P1 P2 P3 P4; outline False forbids its outline.
  virtual void DrawSurf(DrawContext& g, const Crout3D& r, const PointArray& A, const PointArray& B,
                        const PointArray& P1, const PointArray& P2, const PointArray& P3,
                        const PointArray& P4, bool outline);
  // Fills an outline already projected, in a grey that follows shade (-1 to 0), then strokes it.
  virtual void DrawPoly2D(DrawContext& g, const Crout3D& r, double shade, std::int64_t n,
                          const DrawPath& path);
  // A polygon of n vertices, vertex i at V[3i - 2], V[3i - 1], V[3i] (V[0] is not read).
  // A count that V does not hold, or a negative one, draws nothing.
  virtual void DrawPoly3D(DrawContext& g, const Crout3D& r, const PointArray& A, const PointArray& B,
                          std::int64_t n, std::span<const double> V);
  // The shading factor: the cosine of the angle between the face's turned normal and the
  // direction to the view point when negative, else 0 (also when the angle is undefined).
  virtual double AffSurf(const Crout3D& r, const PointArray& A, const PointArray& B);
  // Distance from the cell's centre (its first three values) to the view point; 0 for a
  // cell with fewer than three values.
  virtual double DistCDG(const Crout3D& r);

  bool IsShape() const { return Type >= TypeCellule::PremiereForme; }

protected:
  CCellule() = default;
  // Gives the two parameter arrays room for count entries.
  void ResizeParameters(std::size_t count);
};
