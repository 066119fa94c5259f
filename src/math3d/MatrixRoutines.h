#pragma once

#include <array>

// 4x4 matrices: 16 doubles, row-major (element (r, c) at r * 4 + c), acting on column
// vectors (x, y, z, 1); a translation sits at 3, 7 and 11. In A * B, B acts first.
using Matrice = std::array<double, 16>;
using Vecteur4 = std::array<double, 4>;

namespace Module1 {

// C = A * B. C must be a third matrix.
void ProduitMatrice(const Matrice& A, const Matrice& B, Matrice& C);
void MatriceIdentite(Matrice& M);
// R = M * V, all four components. R must not be V.
void ProduitMatVect(const Matrice& M, const Vecteur4& V, Vecteur4& R);
// Only CCellule::AffSurf reads these two, and the program itself does not call it.
double ProduitScalaire(double x1, double y1, double z1, double x2, double y2, double z2);
double Norme(double x, double y, double z);

} // namespace Module1
