// The variables and user functions read ahead by a parse's first pass are those a separate scan
// of the same text finds, and reach the engine only when the whole text is well formed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/tests/support/DocFigure.h"
#include "engine/parser/AlgebraParser.h"
#include "fileformat/xml/znXMLLimits.h"
#include "fileformat/xml/znXMLParser.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocVariablePrescan.h"
#include "geometry/solver/figure_engine.h"

namespace znDocVariablePrescan_test {

class VariablePrescan : public DocFigure {
 protected:
  // A figure text holding two variables and a user function with a symbol of its own.
  std::string FigureText() {
    EXPECT_TRUE(document.functions.DefineFromText("f", "a*x+b"));
    const auto p = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto q = document.AddPoint(s_point(3, 1), 0, ZQReal(0));
    AlgebraParser parser(1);
    SymScalar length = parser.Parse(CEString(L"f(2)+c"), false).Object()->AsScalar();
    document.GetEngine()->consolidate_expression(length);
    EXPECT_NE(document.AddDistanceConstraint(p, q, MakeValueObject(SymExpression(length))),
              nullptr);
    const auto bytes = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
    return std::string(bytes.begin(), bytes.end());
  }

  // Both scans of the text, and whether the read-ahead one registered in a fresh engine.
  void ExpectSameScans(const std::string& text, bool wellFormed, std::size_t variables,
                       std::size_t functions) {
    znDocVariablePrescan alone;
    EXPECT_EQ(alone.ScanBuffer(text.data(), text.size()), wellFormed);
    EXPECT_EQ(alone.variables.size(), variables);
    EXPECT_EQ(alone.functions.size(), functions);

    znDoc fresh;
    figure_engine& engine = *fresh.GetEngine();
    znDocVariablePrescan ahead;
    znXMLParser parser;
    ahead.ReadAheadIn(parser, engine);
    EXPECT_EQ(parser.ParseBuffer(text.data(), text.size()), wellFormed);
    parser.ClearLookAhead();
    if (!wellFormed) {
      // What a malformed text gave is dropped, as the separate scan drops it.
      EXPECT_TRUE(alone.variables.empty() && alone.functions.empty());
    } else {
      ASSERT_EQ(ahead.variables, alone.variables);
      ASSERT_EQ(ahead.functions.size(), alone.functions.size());
      for (std::size_t i = 0; i < alone.functions.size(); ++i)
        EXPECT_EQ(ahead.functions[i]->NameText(), alone.functions[i]->NameText());
    }
    // Gathered, perhaps, from a text found malformed later: none of it reaches the engine.
    for (const auto& [name, value] : ahead.variables) {
      SymScalar found;
      EXPECT_EQ(engine.variables().variables().Find(CEString(name), found), wellFormed) << name;
      if (wellFormed) {
        EXPECT_EQ(found.Value().value, value.value) << name;
      }
    }
    for (const SymFunction& function : ahead.functions) {
      SymFunction found;
      EXPECT_EQ(engine.variables().functions().Find(function->NameText(), found), wellFormed);
    }
  }
};

TEST_F(VariablePrescan, AReadAheadFindsWhatASeparateScanFinds) {
  const std::string figure = FigureText();
  const std::string plain =
      "<zn><document><variables><variable name=\"a\" value=\"5\"/><variable value=\"1\"/>"
      "<variable name=\"b\" value=\"x\"/><variable name=\"c\" value=\"-2.5\"/></variables>"
      "</document></zn>";
  std::string deep;
  for (std::int32_t i = 0; i <= kMaxXmlDepth; ++i) deep += "<a>";
  deep += plain;
  for (std::int32_t i = 0; i <= kMaxXmlDepth; ++i) deep += "</a>";
  const struct {
    const char* name;
    std::string text;
    bool wellFormed;
    std::size_t variables, functions;
  } rows[] = {
      {"a written figure", figure, true, 1, 1},
      {"plain variables", plain, true, 3, 0},
      {"no variables", "<zn><document><variables/></document></zn>", true, 0, 0},
      {"cut short after its variables", plain.substr(0, plain.size() - 6), false, 0, 0},
      {"nested too deep", deep, false, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectSameScans(row.text, row.wellFormed, row.variables, row.functions);
  }
}

}  // namespace znDocVariablePrescan_test
