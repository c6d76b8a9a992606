// The list of outputs the plot and table dialogs share: keeping its choice and copying it out.
#pragma once

#include <vector>

#include <wx/string.h>

#include "document/results/znResult.h"

class SymScalar;
class wxListBox;
class znDoc;
class znPlotData;

namespace znOutputList {

// The texts of the chosen rows, taken before a refill.
std::vector<wxString> Chosen(const wxListBox& list);
// The remembered texts still listed chosen again; the first row when none of them is.
void KeepChosen(wxListBox& list, const std::vector<wxString>& remembered);
// Only the rows of the data's entries chosen.
void ChooseEntries(wxListBox& list, const znPlotData& data);

// Which of a result's values is copied: the plot draws the original one.
enum class Source { kValue, kOriginal };

// Copies of the chosen outputs whose trees take the variable's node; outputs gone are left out.
std::vector<znResult> CopyChosen(znDoc& document, const wxListBox& list, const SymScalar& symbol,
                                 Source source);

}  // namespace znOutputList
