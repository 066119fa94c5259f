#include "sheet/CCellule.h"

namespace {
bool InRange(std::int64_t i, std::size_t size)
{
  return i >= 0 && static_cast<std::uint64_t>(i) < size;
}
} // namespace

void CCellule::Draw(DrawContext&, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}

std::string CCellule::GetNom() const
{
  return Nom;
}

void CCellule::SetNom(const std::string& nom)
{
  Nom = nom;
}

void CCellule::SetTEXT(const std::string& text, std::int64_t i)
{
  if (!InRange(i, Text.size())) return;
  Text[static_cast<std::size_t>(i)] = text;
  bCalcul = false;
  bError = false;
}

std::string CCellule::GetText(std::int64_t i) const
{
  return InRange(i, Text.size()) ? Text[static_cast<std::size_t>(i)] : std::string();
}

double CCellule::GetValNum(std::int64_t i) const
{
  return InRange(i, ValNum.size()) ? ValNum[static_cast<std::size_t>(i)] : 0.0;
}

void CCellule::SetValNum(double value, std::int64_t i)
{
  if (InRange(i, ValNum.size())) ValNum[static_cast<std::size_t>(i)] = value;
}

void CCellule::Draw3D(std::int64_t, std::int64_t) {}

void CCellule::SetType(std::int64_t code)
{
  Type = static_cast<std::int32_t>(code);
}

std::int64_t CCellule::GetType() const
{
  return Type;
}

void CCellule::GetCaract() {}

void CCellule::ScanMinMax(ValeursMinMax&) {}

void CCellule::ResizeParameters(std::size_t count)
{
  Text.resize(count);
  ValNum.resize(count, 0.0);
  Commentaire.resize(count);
}
