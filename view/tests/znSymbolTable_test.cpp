// The symbol palette's characters.
#include <gtest/gtest.h>

#include <wx/xrc/xmlres.h>

#include "view/znSymbolTable.h"

namespace {

// The Greek block has a gap between RHO at 0x3C1 and SIGMA at 0x3C3, where final sigma sits, so
// the characters cannot be had by counting up from ALPHA; the pairs are spelled out instead.
TEST(SymbolTable, GreekLettersFollowTheirNames) {
  // Each name against its character, as the Unicode names give them.
  const std::pair<const char*, wchar_t> letters[] = {
      {"ALPHA", 0x3B1}, {"BETA", 0x3B2}, {"GAMMA", 0x3B3}, {"DELTA", 0x3B4}, {"EPSILON", 0x3B5},
      {"ZETA", 0x3B6},  {"ETA", 0x3B7},  {"THETA", 0x3B8}, {"IOTA", 0x3B9},  {"KAPPA", 0x3BA},
      {"LAMDA", 0x3BB}, {"MU", 0x3BC},   {"NU", 0x3BD},    {"XI", 0x3BE},    {"OMICRON", 0x3BF},
      {"PI", 0x3C0},    {"RHO", 0x3C1},  {"SIGMA", 0x3C3}, {"TAU", 0x3C4},   {"UPSILON", 0x3C5},
      {"PHI", 0x3C6},   {"CHI", 0x3C7},  {"PSI", 0x3C8},   {"OMEGA", 0x3C9},
  };
  for (const auto& [name, small] : letters) {
    // Ids are built from strings at run time, so a misspelt name still compiles and shows up only
    // as a wrong lookup.
    EXPECT_EQ(znSymbolTable::Lookup(wxXmlResource::GetXRCID(wxString("SYMBOL_LC_") + name)), small)
        << name;
    // Capitals sit 0x20 below their small letters.
    EXPECT_EQ(znSymbolTable::Lookup(wxXmlResource::GetXRCID(wxString("SYMBOL_UC_") + name)),
              small - 0x20)
        << name;
  }
}

TEST(SymbolTable, SignsAndUnknownIds) {
  EXPECT_EQ(znSymbolTable::Lookup(wxXmlResource::GetXRCID("SYMBOL_TRIANGLE")), 0x394);
  EXPECT_EQ(znSymbolTable::Lookup(wxXmlResource::GetXRCID("SYMBOL_TRIANGLE")),
            znSymbolTable::Lookup(wxXmlResource::GetXRCID("SYMBOL_UC_DELTA")));
  EXPECT_EQ(znSymbolTable::Lookup(wxXmlResource::GetXRCID("SYMBOL_SIMILAR")), 0x223C);
  EXPECT_EQ(znSymbolTable::Lookup(wxXmlResource::GetXRCID("SYMBOL_DEGREES")), 0xB0);
  // GetXRCID hands out an id even for a name it has not met, so this passes a real id with no
  // character, which must give 0.
  EXPECT_EQ(znSymbolTable::Lookup(wxXmlResource::GetXRCID("SYMBOL_NOT_A_SYMBOL")), 0);
  // Adding or removing a command id means changing this count too.
  EXPECT_EQ(znSymbolTable::CommandIds().size(), 64u);
}

}  // namespace
