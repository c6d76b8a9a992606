// Tests of the style keys that decide when a formula picture is drawn again.
#include "render/drawing/tqMathStyleKey.h"

#include <gtest/gtest.h>

#include "document/items/znDisplayProperties.h"
#include "render/drawing/AngleMode.h"

namespace tqMathStyleKey_test {

TEST(tqMathStyleKey, EqualityFollowsWhatThePictureDependsOn) {
  znDisplayProperties::InitDefaultsTable();
  tqMathStyle base;
  base.SetFontCopy(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  base.SetColour(*wxBLUE);
  const tqMathStyleKey key(base);
  EXPECT_TRUE(key.valid);

  tqMathStyle zoomed = base;
  // The device scale is no part of the key: changing it alone must leave the keys equal.
  zoomed.deviceScale = 4;
  EXPECT_EQ(tqMathStyleKey(zoomed), key);

  struct Case {
    const char* what;
    void (*change)(tqMathStyle&);
  };
  // Each entry changes one thing, so a failure names the property the key misses. The alpha entry
  // keeps the blue of the base and differs in opacity alone. Scaled, Bold and Underlined return
  // new fonts, which leaves the font of the base as it was.
  const Case changes[] = {
      {"mode", [](tqMathStyle& s) { s.mode = 1; }},
      {"digits", [](tqMathStyle& s) { s.digits = 5; }},
      {"flag", [](tqMathStyle& s) { s.layoutFlag = true; }},
      {"colour", [](tqMathStyle& s) { s.SetColour(*wxRED); }},
      {"alpha", [](tqMathStyle& s) { s.SetColour(wxColour(0, 0, 255, 10)); }},
      {"no colour", [](tqMathStyle& s) { s.SetColour(wxColour()); }},
      {"size", [](tqMathStyle& s) { s.SetFontCopy(s.font->Scaled(2)); }},
      {"weight", [](tqMathStyle& s) { s.SetFontCopy(s.font->Bold()); }},
      {"underline", [](tqMathStyle& s) { s.SetFontCopy(s.font->Underlined()); }},
      {"no font", [](tqMathStyle& s) { s.font = nullptr; }},
  };
  for (const Case& c : changes) {
    // A new copy for each entry keeps the changes from adding up.
    tqMathStyle changed = base;
    c.change(changed);
    EXPECT_NE(tqMathStyleKey(changed), key) << c.what;
  }

  // The angle mode is global, not a field of the style, and is read when a key is made: the same
  // style gives another key after the switch. Setting it back to 0 matters for the comparisons
  // that follow and for other tests in the process.
  SetAngleMode(1);
  EXPECT_NE(tqMathStyleKey(base), key);
  SetAngleMode(0);
  EXPECT_EQ(tqMathStyleKey(base), key);

  // Two empty parts are equal whatever else they would hold.
  tqMathStyle bare = base, bare2 = base;
  bare.font = nullptr;
  bare2.font = nullptr;
  bare.colour = wxColour();
  bare2.colour = wxColour();
  EXPECT_EQ(tqMathStyleKey(bare), tqMathStyleKey(bare2));
}

// One font changed in place after its key was made, as a style's font is: each change gives
// another key, and changing it back the first key again.
TEST(tqMathStyleKey, AFontChangedInPlaceGetsTheKeyOfWhatItIsNow) {
  struct Case {
    const char* what;
    void (*change)(wxFont&);
    void (*back)(wxFont&);
  };
  const Case changes[] = {
      {"size", [](wxFont& f) { f.SetPointSize(17); }, [](wxFont& f) { f.SetPointSize(10); }},
      {"weight", [](wxFont& f) { f.SetWeight(wxFONTWEIGHT_BOLD); },
       [](wxFont& f) { f.SetWeight(wxFONTWEIGHT_NORMAL); }},
      {"style", [](wxFont& f) { f.SetStyle(wxFONTSTYLE_ITALIC); },
       [](wxFont& f) { f.SetStyle(wxFONTSTYLE_NORMAL); }},
      {"underline", [](wxFont& f) { f.SetUnderlined(true); },
       [](wxFont& f) { f.SetUnderlined(false); }},
      {"face", [](wxFont& f) { f.SetFaceName("DejaVu Serif"); },
       [](wxFont& f) { f.SetFaceName("DejaVu Sans"); }},
  };
  wxFont font(wxFontInfo(10).FaceName("DejaVu Sans"));
  // The key must hold the font's values, not refer to the font; otherwise it would follow the
  // changes below and still compare equal.
  const tqFontKey first(&font);
  for (const Case& c : changes) {
    c.change(font);
    EXPECT_FALSE(tqFontKey(&font) == first) << c.what;
    // Undoing each change lets the next one start from the first state, so every entry is tested
    // alone.
    c.back(font);
    EXPECT_TRUE(tqFontKey(&font) == first) << c.what;
  }
}

TEST(tqMathStyleKey, InvalidKeysEqualEachOtherOnly) {
  const tqMathStyleKey a, b;
  EXPECT_EQ(a, b);
  // Both operand orders are checked, since the comparison must reject a valid key on either side.
  EXPECT_NE(a, tqMathStyleKey(tqMathStyle()));
  EXPECT_NE(tqMathStyleKey(tqMathStyle()), a);
}

}  // namespace tqMathStyleKey_test
