// Tests of the identifier converters: Greek spellings of each outside system, both ways.
#include "engine/core/AlgebraSystemUnicodeConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

enum class System { Maple, Mupad, Derive, Maxima, Tex };

std::unique_ptr<AlgebraSystemUnicodeConverter> Make(System s) {
  switch (s) {
    case System::Maple: return std::make_unique<MapleUnicodeConverter>();
    case System::Mupad: return std::make_unique<MupadUnicodeConverter>();
    case System::Derive: return std::make_unique<DeriveUnicodeConverter>();
    case System::Maxima: return std::make_unique<MaximaUnicodeConverter>();
    case System::Tex: return std::make_unique<TexUnicodeConverter>();
  }
  return nullptr;
}

const System kAllSystems[] = {System::Maple, System::Mupad, System::Derive, System::Maxima,
                              System::Tex};

struct CharCase {
  System system;
  wchar_t unit;
  const wchar_t* want;
};

const CharCase kCharCases[] = {
    {System::Maple, 0x03B1, L"alpha"},
    {System::Maple, 0x0391, L"Alpha"},
    {System::Maple, 0x03A7, L"CHI"},
    {System::Maple, 0x03C7, L"chi"},
    {System::Maple, 0x03C0, L"Pi"},
    {System::Maple, 0x03A0, L"pi"},
    {System::Maple, 0x03A2, L"Sigma"},
    {System::Maple, 0x03C2, L"sigma"},
    {System::Maple, 0x03C9, L"omega"},
    {System::Derive, 0x03A0, L"\u03A0"},  // capital pi has no Derive spelling
    {System::Derive, 0x03C0, L"Pi"},
    {System::Derive, 0x0398, L"Theta"},
    {System::Derive, 0x03B5, L"epsilon"},
    {System::Derive, 0x03A2, L"Sigma"},
    {System::Derive, 0x03C2, L"sigma"},
    {System::Maxima, 0x03C9, L"%omega"},
    {System::Maxima, 0x0391, L"%Alpha"},
    {System::Maxima, 0x03A2, L"%Sigma"},
    {System::Maxima, 0x03C2, L"%sigma"},
    {System::Mupad, 0x0391, L"Alpha"},
    {System::Mupad, 0x03A7, L"Chi"},
    {System::Mupad, 0x0393, L"`&Gamma;`"},
    {System::Mupad, 0x03B3, L"`&gamma;`"},
    {System::Mupad, 0x03A9, L"`&Omega;`"},
    {System::Mupad, 0x03A0, L"`&Pi;`"},
    {System::Mupad, 0x03C0, L"`&pi;`"},
    {System::Mupad, 0x03B5, L"`&epsiv;`"},
    {System::Mupad, 0x0395, L"Epsilon"},
    {System::Mupad, 0x03C2, L"`&sigmav;`"},
    {System::Mupad, 0x03A2, L"`&Sigma;`"},
    {System::Tex, 0x03B1, L"\\alpha"},
    {System::Tex, 0x0391, L"\\Alpha"},
    {System::Tex, 0x03A0, L"\\Pi"},
    {System::Tex, 0x03C2, L"\\sigma"},
    {System::Tex, 0x03A2, L"\\Sigma"},
};

TEST(AlgebraSystemUnicodeConverter, SpellsEachLetterPerSystem) {
  for (const CharCase& c : kCharCases) {
    auto conv = Make(c.system);
    EXPECT_EQ(conv->ConvertChar(c.unit), c.want)
        << static_cast<int>(c.system) << " U+" << std::hex << static_cast<int>(c.unit);
    EXPECT_EQ(conv->Convert(CEString(1, c.unit)), c.want);
  }
}

TEST(AlgebraSystemUnicodeConverter, OtherUnitsPassThrough) {
  for (System s : kAllSystems) {
    auto conv = Make(s);
    EXPECT_EQ(conv->Convert(L""), L"");
    EXPECT_EQ(conv->Convert(L"x"), L"x");
    EXPECT_EQ(conv->Convert(L"x_1+\u00E9\u2260\U0001F600"), L"x_1+\u00E9\u2260\U0001F600");
    EXPECT_EQ(conv->ConvertChar(L'7'), L"7");
    EXPECT_TRUE(conv->IsBuilt());
  }
}

TEST(AlgebraSystemUnicodeConverter, ConvertsWholeTextsUnitByUnit) {
  const CEString text = L"x\u03B1_\u03931";
  EXPECT_EQ(MapleUnicodeConverter().Convert(text), L"xalpha_Gamma1");
  EXPECT_EQ(MaximaUnicodeConverter().Convert(text), L"x%alpha_%Gamma1");
  EXPECT_EQ(MupadUnicodeConverter().Convert(text), L"x`&alpha;`_`&Gamma;`1");
  EXPECT_EQ(TexUnicodeConverter().Convert(text), L"x\\alpha_\\Gamma1");
}

struct BackCase {
  System system;
  const wchar_t* text;
  const wchar_t* want;
};

const BackCase kBackCases[] = {
    {System::Derive, L"Pi", L"\u03C0"},  // the small letter's row comes later and wins
    {System::Derive, L"alpha", L"\u03B1"},
    {System::Derive, L"Omega", L"\u03A9"},
    {System::Derive, L"alphab", L"alphab"},
    {System::Derive, L"alph", L"alph"},
    {System::Derive, L"", L""},
    {System::Derive, L"sigma", L"\u03C3"},  // never the final sigma
    {System::Derive, L"Sigma", L"\u03A3"},  // never the unassigned U+03A2
    {System::Maple, L"pi", L"\u03A0"},
    {System::Maple, L"Pi", L"\u03C0"},
    {System::Maple, L"CHI", L"\u03A7"},
    {System::Maple, L"Chi", L"Chi"},
    {System::Mupad, L"`&epsiv;`", L"\u03B5"},
    {System::Mupad, L"`&epsilon;`", L"`&epsilon;`"},
    {System::Mupad, L"`&sigmav;`", L"`&sigmav;`"},
    {System::Mupad, L"Alpha", L"\u0391"},
    {System::Maxima, L"%omega", L"\u03C9"},
    {System::Maxima, L"omega", L"omega"},
    {System::Tex, L"\\beta", L"\u03B2"},
};

TEST(AlgebraSystemUnicodeConverter, ConvertsBackOnlyWholeSpellings) {
  for (const BackCase& c : kBackCases)
    EXPECT_EQ(Make(c.system)->ConvertBack(c.text), c.want)
        << static_cast<int>(c.system) << " " << std::wstring(c.text).size();
}

TEST(AlgebraSystemUnicodeConverter, TablesHoldTheLettersBothWays) {
  for (System s : kAllSystems) {
    auto conv = Make(s);
    const bool derive = s == System::Derive;
    // 48 letters, plus U+03A2 and the final sigma in the spelling direction only; Derive
    // loses the capital pi to the small one.
    EXPECT_EQ(conv->TextToCharMap().size(), derive ? 47u : 48u);
    EXPECT_EQ(conv->CharToTextMap().size(), derive ? 49u : 50u);
    for (wchar_t first : {wchar_t{0x0391}, wchar_t{0x03B1}}) {
      for (int i = 0; i < 25; ++i) {
        const auto unit = static_cast<wchar_t>(first + i);
        if (unit == 0x03A2 || unit == 0x03C2) continue;
        if (derive && unit == 0x03A0) continue;
        const CEString spelled = conv->ConvertChar(unit);
        EXPECT_NE(spelled, CEString(1, unit));
        EXPECT_EQ(conv->ConvertBack(spelled), CEString(1, unit))
            << std::hex << static_cast<int>(unit);
      }
    }
  }
}

}  // namespace
