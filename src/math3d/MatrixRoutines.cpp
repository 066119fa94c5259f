#include "math3d/MatrixRoutines.h"

#include <cmath>

namespace Module1 {

void ProduitMatrice(const Matrice& A, const Matrice& B, Matrice& C)
{
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      double sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += A[r * 4 + k] * B[k * 4 + c];
      C[r * 4 + c] = sum;
    }
  }
}

void MatriceIdentite(Matrice& M)
{
  for (int i = 0; i < 16; ++i)
    M[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void ProduitMatVect(const Matrice& M, const Vecteur4& V, Vecteur4& R)
{
  for (int i = 0; i < 4; ++i) {
    double sum = 0;
    for (int j = 0; j < 4; ++j)
      sum += M[i * 4 + j] * V[j];
    R[i] = sum;
  }
}

double ProduitScalaire(double x1, double y1, double z1, double x2, double y2, double z2)
{
  return x1 * x2 + y1 * y2 + z1 * z2;
}

double Norme(double x, double y, double z)
{
  return std::sqrt(x * x + y * y + z * z);
}

} // namespace Module1
