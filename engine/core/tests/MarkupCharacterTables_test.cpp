// Tests of the character tables that finish MathML (entity references) and LaTeX (TeX words).
#include "engine/core/MarkupCharacterTables.h"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
  const wchar_t* text;
  const wchar_t* want;
};

const EncodeCase kEntityCases[] = {
    {L"", L""},
    {L"<mi>x</mi>&amp;\"'", L"<mi>x</mi>&amp;\"'"},  // markup characters are never replaced
    {L"\u00E9", L"&eacute;"},
    {L"\u0100", L"\u0100"},  // above 127 without an entity: copied
    {L"\u00A0", L"&nbsp;"},
    {L"\u00FF", L"&yuml;"},
    {L"\u03B1\u03A9", L"&alpha;&Omega;"},
    {L"\u03C2\u03D1\u03D2\u03D6", L"&sigmaf;&thetasym;&upsih;&piv;"},
    {L"a\u2260b", L"a&ne;b"},
    {L"\u20AC", L"&euro;"},
    {L"\u0152\u0153\u0178\u2030\u2039", L"&OElig;&oelig;&Yuml;&permil;&lsaquo;"},
    {L"\u2118\u2135\u21D4\u2297\u2309\u232A\u25CA\u2666",
     L"&weierp;&alefsym;&hArr;&otimes;&rceil;&rang;&loz;&diams;"},
    {L"\U0001D465", L"\U0001D465"},
};

TEST(MarkupCharacterTables, EncodesEntitiesAboveAscii) {
  for (const EncodeCase& c : kEntityCases)
    EXPECT_EQ(MarkupCharacterTables::EncodeEntities(c.text), c.want);
}

TEST(MarkupCharacterTables, EntityTableIsHtml401) {
  const auto& table = MarkupCharacterTables::EntityTable();
  EXPECT_EQ(table.size(), 252u);
  for (const auto& [unit, text] : table) {
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.front(), L'&');
    EXPECT_EQ(text.back(), L';');
    EXPECT_LE(static_cast<unsigned>(unit), 0xFFFFu);
  }
  EXPECT_EQ(table.at(L'"'), L"&quot;");
  EXPECT_EQ(table.at(L'&'), L"&amp;");
  EXPECT_EQ(table.at(L'<'), L"&lt;");
  EXPECT_EQ(table.at(L'>'), L"&gt;");
}

const EncodeCase kTeXCases[] = {
    {L"", L""},
    {L"x\u2264y", L"x\\le y"},
    {L"x\u2248y", L"x\u2248y"},  // no control word: copied
    {L"\u0391\u03C9", L"\\Alpha \\omega "},
    {L"\u03C2\u03A3", L"\\sigmaf \\Sigma "},
    {L"90\u00B0", L"90\\deg "},
    {L"a\u00B7b", L"a\\cdot b"},
    {L"\u2260\u2261\u2265", L"\\ne \\equiv \\ge "},
    {L"\u03A2", L"\u03A2"},
    {L"\\frac{a}{b}", L"\\frac{a}{b}"},
};

TEST(MarkupCharacterTables, EncodesTeXWordsWithTrailingSpace) {
  for (const EncodeCase& c : kTeXCases) EXPECT_EQ(MarkupCharacterTables::EncodeTeX(c.text), c.want);
  EXPECT_EQ(MarkupCharacterTables::TeXTable().size(), 55u);
}

}  // namespace
