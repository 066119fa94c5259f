/*
 * Turns a shape cell's labels into palette rows, one per parameter up to NbVal, with a heading row
 * before any parameter whose label holds a comma.
 */
#include "dialogs/PaletteRows.h"

#include <string_view>

#include "sheet/CCellule.h"

std::vector<PaletteRow> ListParameterRows(const CCellule& cell)
{
  std::vector<PaletteRow> rows;
  if (!cell.IsShape()) return rows;
  const ParameterLabels labels = cell.Commentaire();
  for (std::int32_t j = 0; j < cell.NbVal; ++j) {
    const std::size_t slot = static_cast<std::size_t>(j);
    // A parameter with no label of its own gets an empty one.
    std::string_view label = slot < labels.size() ? std::string_view(labels[slot]) : "";
    if (const auto comma = label.find(','); comma != std::string_view::npos) {
      rows.push_back({std::string(label.substr(0, comma)), {}, PaletteRow::kHeading});
      label.remove_prefix(comma + 1);
      label = label.substr(0, label.find(','));
    }
    rows.push_back({std::string(label), cell.GetText(j), j});
  }
  return rows;
}
