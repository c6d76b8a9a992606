// The send command's text work: the reply reader over scripted replies, the input form that no
// formula can leave, and the conversion for the link with no fixed limit.
#include "view/znMathematicaConnection.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace znMathematicaConnection_test {

struct Token {
  int kind;
  std::string text;
  int count;
};
std::deque<Token> script;
int disowned = 0;

int GetNext(MathLinkHandle) {
  return script.empty() ? 0 : script.front().kind;
}
int GetString(MathLinkHandle, const char** text) {
  if (script.empty()) return 0;
  *text = strdup(script.front().text.c_str());
  script.pop_front();
  return 1;
}
void DisownString(MathLinkHandle, const char* text) {
  ++disowned;
  free(const_cast<char*>(text));
}
int GetArgCount(MathLinkHandle, int* count) {
  if (script.empty()) return 0;
  *count = script.front().count;
  script.pop_front();
  return 1;
}
int Error(MathLinkHandle) {
  return 0;
}
// Each unit as two bytes, so the buffer must follow the converted size, not the text's.
long ConvertCharacter(unsigned long c, unsigned char** cursor) {
  (*cursor)[0] = static_cast<unsigned char>(c >> 8);
  (*cursor)[1] = static_cast<unsigned char>(c & 0xff);
  *cursor += 2;
  return 2;
}

MathLinkLibrary Scripted() {
  MathLinkCalls calls;
  calls.getNext = GetNext;
  calls.getString = GetString;
  calls.disownString = DisownString;
  calls.getArgCount = GetArgCount;
  calls.error = Error;
  calls.convertCharacter = ConvertCharacter;
  return MathLinkLibrary(calls);
}

Token Function(int count) {
  return {70, "", count};
}
Token Atom(int kind, const char* text) {
  return {kind, text, 0};
}

}  // namespace znMathematicaConnection_test

TEST(MathLinkReply, ReadsAtomsAndFunctionsAndRefusesUnknownOrTooDeepReplies) {
  using namespace znMathematicaConnection_test;
  const MathLinkLibrary library = Scripted();
  std::deque<Token> deep;
  for (int i = 0; i < 300; ++i) {
    deep.push_back(Function(1));
    deep.push_back(Atom(35, "f"));
  }
  deep.push_back(Atom(43, "1"));
  struct Case {
    const char* name;
    std::deque<Token> tokens;
    bool ok;
    std::string text;
  };
  const Case cases[] = {
      {"string", {Atom(34, "Untitled-1")}, true, "Untitled-1"},
      {"symbol", {Atom(35, "$Failed")}, true, "$Failed"},
      {"real", {Atom(42, "2.5")}, true, "2.5"},
      {"integer", {Atom(43, "42")}, true, "42"},
      {"nested",
       {Function(2), Atom(35, "f"), Atom(43, "1"), Function(1), Atom(35, "g"), Atom(35, "x")},
       true,
       "f[1, g[x]]"},
      {"unknown token", {Atom(99, "?")}, false, ""},
      {"ended early", {Function(2), Atom(35, "f"), Atom(43, "1")}, false, "f[1, "},
      {"300 deep", deep, false, ""},
  };
  for (const Case& c : cases) {
    script = c.tokens;
    disowned = 0;
    std::string text;
    EXPECT_EQ(ReadMathLinkReply(library, nullptr, text), c.ok) << c.name;
    if (c.ok || !c.text.empty()) {
      EXPECT_EQ(text, c.text) << c.name;
    }
    // Every string the library gave is given back.
    int atoms = 0;
    for (const Token& token : c.tokens) atoms += token.kind != 70;
    if (c.ok) {
      EXPECT_EQ(disowned, atoms) << c.name;
    }
  }
  // A reply past 1 MiB of text is a failure too, not a reply.
  script = {Function(2), Atom(35, "List"),
            Atom(34, std::string(kMathLinkReplyMaxBytes, 'x').c_str()), Atom(34, "more")};
  std::string text;
  EXPECT_FALSE(ReadMathLinkReply(library, nullptr, text));
  script.clear();
}

TEST(MathematicaInput, TheCellStringHoldsAnyFormulaAndEscapesAreDoubled) {
  struct Case {
    const wchar_t* formula;
    bool cell;
    const wchar_t* sent;
  };
  const Case cases[] = {
      {L"ArcCos[(b^2+c^2-a^2)/(2*b*c)]", false, L"ArcCos[(b^2+c^2-a^2)/(2*b*c)]"},
      {L"ArcCos[(b^2+c^2-a^2)/(2*b*c)]", true,
       L"Cell[\"ArcCos[(b^2+c^2-a^2)/(2*b*c)]\", \"Input\", ShowSpecialCharacters->True]"},
      {L"x \\:03b1 + \\:03b2", false, L"x \\\\:03b1 + \\\\:03b2"},
      {L"x \\:03b1", true, L"Cell[\"x \\\\:03b1\", \"Input\", ShowSpecialCharacters->True]"},
      // A quote, or a backslash before one, would end the string and run what follows.
      {L"a\"]; Run[\"rm\"]; [\"", true,
       L"Cell[\"a\\\"]; Run[\\\"rm\\\"]; [\\\"\", \"Input\", ShowSpecialCharacters->True]"},
      {L"a\\\"]; Run[1", true,
       L"Cell[\"a\\\\\\\"]; Run[1\", \"Input\", ShowSpecialCharacters->True]"},
      {L"\\", true, L"Cell[\"\\\\\", \"Input\", ShowSpecialCharacters->True]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MakeMathematicaInput(c.formula, c.cell), wxString(c.sent)) << c.formula;
}

TEST(MathematicaInput, TheConversionBufferFollowsTheConvertedText) {
  using namespace znMathematicaConnection_test;
  const MathLinkLibrary library = Scripted();
  // Longer than any fixed buffer the conversion could have had, with a character beyond ASCII
  // and one beyond the basic plane (two UTF-16 units).
  wxString text(L'x', 100000);
  text += wxString::FromUTF8("\xce\xb1\xf0\x9d\x9b\xbc");
  const std::string bytes = ConvertForMathLink(library, text);
  ASSERT_EQ(bytes.size(), 2u * (100000 + 3));
  EXPECT_EQ(bytes.substr(0, 2), std::string("\0x", 2));
  EXPECT_EQ(bytes.substr(200000), std::string("\x03\xb1\xd8\x35\xdE\xfc", 6));
}
