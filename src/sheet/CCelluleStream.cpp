// The cell record of a document (CCellule::Write and CCellule::Read).
#include "sheet/CCellule.h"
#include "sheet/DocumentReader.h"
#include "sheet/DocumentWriter.h"

#include <algorithm>

bool CCellule::Write(DocumentWriter& out) const
{
  // Never more parameters than the arrays hold, and never a negative count: the record
  // must read back.
  const auto capacity = static_cast<std::int64_t>(std::min(Text.size(), ValNum.size()));
  const auto count = static_cast<std::int32_t>(std::clamp<std::int64_t>(NbVal, 0, capacity));
  out.WriteInt32(Type);
  out.WriteInt32(count);
  out.WritePString(Nom);
  for (std::int32_t i = 0; i < count; ++i) {
    out.WritePString(Text[static_cast<std::size_t>(i)]);
    out.WriteDouble(ValNum[static_cast<std::size_t>(i)]);
  }
  return out.Ok();
}

bool CCellule::Read(DocumentReader& in)
{
  std::int32_t type = 0;
  std::int32_t count = 0;
  if (!in.ReadInt32(type) || !in.ReadInt32(count)) return false;
  // The class was chosen by the entry's code; a record of another type would not fit it.
  const auto capacity = std::min(Text.size(), ValNum.size());
  if (type != Type || count < 0 || static_cast<std::size_t>(count) > capacity) {
    in.Fail();
    return false;
  }
  std::string nom;
  std::vector<std::string> texts(static_cast<std::size_t>(count));
  std::vector<double> values(static_cast<std::size_t>(count));
  if (!in.ReadPString(nom)) return false;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!in.ReadPString(texts[i]) || !in.ReadDouble(values[i])) return false;
  }

  NbVal = count;
  Nom = std::move(nom);
  Text.SetFirst(texts);
  std::copy(values.begin(), values.end(), ValNum.begin());
  bCalcul = false;
  bError = false;
  return true;
}
