// The font codes files keep and their wxWidgets values, as one table per field.
#include "fileformat/znDocXmlFontCodes.h"

#include <utility>

namespace {
namespace znDocXmlFontCodesTables {

// Translates font families, styles and weights between file codes and wxWidgets values by a linear
// search through small tables, CodeOf going one way and ValueOf the other. The first row of a
// table doubles as the answer for anything the table lacks, so its place matters. Writing a weight
// skips the table and goes by ranges instead.
constexpr std::pair<int, wxFontFamily> kFamilies[] = {
    {70, wxFONTFAMILY_DEFAULT},  {71, wxFONTFAMILY_DECORATIVE}, {72, wxFONTFAMILY_ROMAN},
    {73, wxFONTFAMILY_SCRIPT},   {74, wxFONTFAMILY_SWISS},      {75, wxFONTFAMILY_MODERN},
    {76, wxFONTFAMILY_TELETYPE},
};
constexpr std::pair<int, wxFontStyle> kStyles[] = {
    {90, wxFONTSTYLE_NORMAL},
    {93, wxFONTSTYLE_ITALIC},
    {94, wxFONTSTYLE_SLANT},
};
constexpr std::pair<int, wxFontWeight> kWeights[] = {
    {90, wxFONTWEIGHT_NORMAL},
    {91, wxFONTWEIGHT_LIGHT},
    {92, wxFONTWEIGHT_BOLD},
};

template <class Value, std::size_t N>
int CodeOf(const std::pair<int, Value> (&table)[N], Value value) {
  for (const auto& [code, entry] : table)
    if (entry == value) return code;
  return table[0].first;
}

template <class Value, std::size_t N>
Value ValueOf(const std::pair<int, Value> (&table)[N], int code) {
  for (const auto& [entry, value] : table)
    if (entry == code) return value;
  // With kStyles, code 91 matches no row and comes back as wxFONTSTYLE_NORMAL from the first one.
  return table[0].second;
}

}  // namespace znDocXmlFontCodesTables
}  // namespace

namespace znDocXmlFontCodes {

using namespace znDocXmlFontCodesTables;

int FileFamily(wxFontFamily family) {
  return CodeOf(kFamilies, family);
}

wxFontFamily FamilyOf(int code) {
  return ValueOf(kFamilies, code);
}

int FileStyle(wxFontStyle style) {
  return CodeOf(kStyles, style);
}

wxFontStyle StyleOf(int code) {
  return ValueOf(kStyles, code);
}

int FileWeight(int weight) {
  // 350 gives 91, 400 gives 90 and 600 gives 92, which WeightOf turns into light, normal and bold;
  // the exact weight is not kept.
  if (weight <= 350) return 91;
  if (weight >= 600) return 92;
  return 90;
}

wxFontWeight WeightOf(int code) {
  return ValueOf(kWeights, code);
}

}  // namespace znDocXmlFontCodes
