// The symbol palette's characters: the Greek letters by name and the mathematical signs.
#include "view/znSymbolTable.h"

#include <unordered_map>

#include <wx/xrc/xmlres.h>

namespace {

struct SymbolTableData {
  std::unordered_map<int, wchar_t> characters;
  std::vector<int> ids;

  void Add(const wxString& name, wchar_t character) {
    const int id = wxXmlResource::GetXRCID(name);
    if (characters.emplace(id, character).second) ids.push_back(id);
  }
};

const SymbolTableData& TheSymbolTable() {
  static const SymbolTableData table = [] {
    SymbolTableData made;
    // In alphabet order; the capitals lack the final sigma, so both cases step alike.
    static const char* const kGreekLetters[] = {
        "ALPHA", "BETA",  "GAMMA", "DELTA",   "EPSILON", "ZETA", "ETA",     "THETA",
        "IOTA",  "KAPPA", "LAMDA", "MU",      "NU",      "XI",   "OMICRON", "PI",
        "RHO",   "SIGMA", "TAU",   "UPSILON", "PHI",     "CHI",  "PSI",     "OMEGA"};
    for (int i = 0; i < 24; ++i) {
      // Small sigma is U+03C3, past the final sigma U+03C2.
      const int offset = i < 17 ? i : i + 1;
      made.Add(wxString("SYMBOL_LC_") + kGreekLetters[i], static_cast<wchar_t>(0x03B1 + offset));
      made.Add(wxString("SYMBOL_UC_") + kGreekLetters[i], static_cast<wchar_t>(0x0391 + offset));
    }
    made.Add("SYMBOL_ANGLE", 0x2220);
    made.Add("SYMBOL_APPROX_EQUAL", 0x2248);
    made.Add("SYMBOL_CONGRUENT", 0x2245);
    made.Add("SYMBOL_DEGREES", 0x00B0);
    made.Add("SYMBOL_GT", 0x003E);
    made.Add("SYMBOL_GT_EQUAL", 0x2265);
    made.Add("SYMBOL_LT", 0x003C);
    made.Add("SYMBOL_LT_EQUAL", 0x2264);
    made.Add("SYMBOL_MEASURED_ANGLE", 0x2221);
    made.Add("SYMBOL_NOT_EQUAL", 0x2260);
    made.Add("SYMBOL_NOT_PARALLEL", 0x2226);
    made.Add("SYMBOL_PARALLEL", 0x2225);
    made.Add("SYMBOL_PLUS_MINUS", 0x00B1);
    made.Add("SYMBOL_RIGHT_ANGLE", 0x221F);
    made.Add("SYMBOL_SIMILAR", 0x223C);
    // The capital delta, as SYMBOL_UC_DELTA types it.
    made.Add("SYMBOL_TRIANGLE", 0x0394);
    return made;
  }();
  return table;
}

}  // namespace

wchar_t znSymbolTable::Lookup(int commandId) {
  const auto& characters = TheSymbolTable().characters;
  const auto found = characters.find(commandId);
  return found == characters.end() ? 0 : found->second;
}

const std::vector<int>& znSymbolTable::CommandIds() {
  return TheSymbolTable().ids;
}
