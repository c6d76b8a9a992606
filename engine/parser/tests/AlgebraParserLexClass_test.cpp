// Tests of the linear syntax's lexer: longest match, fall-back, keywords, letters, stops.
#include "engine/parser/AlgebraParserLexClass.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using LexToken = LinearToken;

struct LexCase {
  CEString text;
  std::vector<std::pair<LexToken, CEString>> tokens;  // up to the end
};

const LexCase kCases[] = {
    {L"12e", {{LexToken::Integer, L"12"}, {LexToken::Identifier, L"e"}}},
    {L"12e+", {{LexToken::Integer, L"12"}, {LexToken::Identifier, L"e"}, {LexToken::Plus, L"+"}}},
    {L"12e-3", {{LexToken::Number, L"12e-3"}}},
    {L"1.5E3", {{LexToken::Number, L"1.5E3"}}},
    {L"1.2.3", {{LexToken::Number, L"1.2"}, {LexToken::Number, L".3"}}},
    {L"007 0 5. .5",
     {{LexToken::Number, L"007"},
      {LexToken::Number, L"0"},
      {LexToken::Number, L"5."},
      {LexToken::Number, L".5"}}},
    {L"0x", {{LexToken::Number, L"0"}, {LexToken::Identifier, L"x"}}},
    {L"\u03b1\u03b2x\u03b1_1",
     {{LexToken::Identifier, L"\u03b1"},
      {LexToken::Identifier, L"\u03b2"},
      {LexToken::Identifier, L"x\u03b1_1"}}},
    {L"_a1", {{LexToken::Identifier, L"_a1"}}},
    {L"and AND And ANDY or OR Or not NOT Not",
     {{LexToken::And, L"and"},
      {LexToken::And, L"AND"},
      {LexToken::Identifier, L"And"},
      {LexToken::Identifier, L"ANDY"},
      {LexToken::Or, L"or"},
      {LexToken::Or, L"OR"},
      {LexToken::Identifier, L"Or"},
      {LexToken::Not, L"not"},
      {LexToken::Not, L"NOT"},
      {LexToken::Identifier, L"Not"}}},
    {L"<=<>=>\u2264\u2265",
     {{LexToken::Inequality, L"<="},
      {LexToken::Inequality, L"<"},
      {LexToken::Inequality, L">="},
      {LexToken::Inequality, L">"},
      {LexToken::Inequality, L"\u2264"},
      {LexToken::Inequality, L"\u2265"}}},
    {L"-\u2212*\u00b7/^=,",
     {{LexToken::Minus, L"-"},
      {LexToken::Minus, L"\u2212"},
      {LexToken::Times, L"*"},
      {LexToken::Times, L"\u00b7"},
      {LexToken::Divide, L"/"},
      {LexToken::Power, L"^"},
      {LexToken::Equal, L"="},
      {LexToken::Comma, L","}}},
    {L"([{}]);'",
     {{LexToken::OpenParen, L"("},
      {LexToken::OpenBracket, L"["},
      {LexToken::ListOpen, L"{"},
      {LexToken::ListClose, L"}"},
      {LexToken::CloseBracket, L"]"},
      {LexToken::CloseParen, L")"},
      {LexToken::Semicolon, L";"},
      {LexToken::Prime, L"'"}}},
    {L"\uf005\u221a\uf03f\uf008",
     {{LexToken::Inverse, L"\uf005"},
      {LexToken::Sqrt, L"\u221a"},
      {LexToken::Exp, L"\uf03f"},
      {LexToken::Diff, L"\uf008"}}},
    {L" \tx\n y ", {{LexToken::Identifier, L"x"}, {LexToken::Identifier, L"y"}}},
    {CEString(L"x\0y", 3), {{LexToken::Identifier, L"x"}}},
    {L"x\ry", {{LexToken::Identifier, L"x"}, {LexToken::Invalid, L"\r"}}},
    {L"\f", {{LexToken::Invalid, L"\f"}}},
    {L".", {{LexToken::Invalid, L"."}}},
    {L"1 . 2", {{LexToken::Integer, L"1"}, {LexToken::Invalid, L"."}}},
    {L"\u03a2\u00e9", {{LexToken::Identifier, L"\u03a2"}, {LexToken::Invalid, L"\u00e9"}}},
};

TEST(AlgebraParserLexClass, TakesTheLongestTokenAndFallsBack) {
  for (const LexCase& c : kCases) {
    AlgebraParserLexClass lexer(c.text);
    for (const auto& [token, text] : c.tokens) {
      const LinearLexeme lexeme = lexer.Next();
      EXPECT_EQ(lexeme.token, token) << c.text << " at " << text;
      EXPECT_EQ(lexeme.text, text) << c.text;
    }
    EXPECT_EQ(lexer.Next().token, LexToken::End) << c.text;
    EXPECT_EQ(lexer.Next().token, LexToken::End) << c.text;
  }
}

TEST(AlgebraParserLexClass, PlacesTokensByLineAndOffset) {
  AlgebraParserLexClass lexer(L"ab +\n\t c");
  const std::pair<std::int32_t, std::int32_t> places[] = {{1, 0}, {1, 3}, {2, 2}};
  for (const auto& [line, offset] : places) {
    const LinearLexeme lexeme = lexer.Next();
    EXPECT_EQ(lexeme.line, line) << lexeme.text;
    EXPECT_EQ(lexeme.offset, offset) << lexeme.text;
  }
}

TEST(AlgebraParserLexClass, StopsAtTooDeepBrackets) {
  const int limit = AlgebraParserLexClass::kMaxNesting;
  // Closing brackets free their depth again: a long flat text of groups is fine.
  CEString flat;
  for (int i = 0; i < 3 * limit; ++i) flat += L"(x)";
  AlgebraParserLexClass flatLexer(flat);
  for (int i = 0; i < 9 * limit; ++i) ASSERT_NE(flatLexer.Next().token, LexToken::TooDeep);
  EXPECT_EQ(flatLexer.Next().token, LexToken::End);

  const CEString deep = CEString(limit, L'(') + L"[{";
  AlgebraParserLexClass lexer(deep);
  for (int i = 0; i < limit; ++i) ASSERT_EQ(lexer.Next().token, LexToken::OpenParen);
  EXPECT_EQ(lexer.Next().token, LexToken::TooDeep);
  EXPECT_EQ(lexer.Next().token, LexToken::End);
}

}  // namespace
