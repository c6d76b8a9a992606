// The comparison of a recomputed result with the recorded one: states, kinds, scalars within
// the comparison's tolerance, vectors part by part, and the texts the log shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/results/znValueObject.h"
#include "engine/simplify/SymExpression.h"
#include "geometry/symbolic/SymVector.h"
#include "services/znTestSuiteVisitor.h"

namespace znTestSuiteVisitor_test {

znResult Scalar(double value, int state = znResult::kComplete) {
  return znResult(MakeValueObject(SymExpression(SymScalar(ZQReal(value)))), state);
}
znResult Vector(int x, int y) {
  const SymVector v(SymScalar(x), SymScalar(y), false);
  return znResult(MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(v))),
                  znResult::kComplete);
}

struct Case {
  const char* name;
  znResult recorded, current;
  bool equal;
  const char* message;
  const char* oldText;
  const char* newText;
};

TEST(TestSuiteVisitor, ResultsCompareByStateKindAndValue) {
  const std::vector<Case> cases = {
      {"both without a result", Scalar(1, 0), Scalar(2, 0), true, "", "", ""},
      {"still running", Scalar(1), Scalar(1, znResult::kEvaluating), false, "Status mismatch",
       "Complete", "Pending"},
      {"within the tolerance", Scalar(2), Scalar(2 + 1e-7), true, "", "2", "2"},
      {"a real difference", Scalar(2), Scalar(2.0001), false, "Scalar expression mismatch", "2",
       "2.0001"},
      {"kinds differ", Scalar(2), Vector(1, 2), false, "Expression type mismatch", "2", ""},
      {"x parts differ", Vector(1, 2), Vector(3, 4), false, "Vector expression x mismatch", "(1,2)",
       "(3,4)"},
      {"y parts differ", Vector(1, 2), Vector(1, 4), false, "Vector expression y mismatch", "(1,2)",
       "(1,4)"},
      {"equal vectors", Vector(1, 2), Vector(1, 2), true, "", "(1,2)", "(1,2)"},
  };
  for (const Case& c : cases) {
    wxString message, oldText, newText;
    EXPECT_EQ(znTestSuite::TestSuiteVisitor::CompareResults(c.current, c.recorded, message, oldText,
                                                            newText),
              c.equal)
        << c.name;
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(oldText, c.oldText) << c.name;
    // A kind mismatch shows the new value as it prints; only the message matters there.
    if (std::string(c.message) != "Expression type mismatch") {
      EXPECT_EQ(newText, c.newText) << c.name;
    }
  }
}

TEST(TestSuiteVisitor, AnUnrecordedItemIsAMissingResultAndStatesHaveTheirNames) {
  znTestSuite::TestSuiteVisitor visitor(nullptr);
  wxString message, oldText, newText;
  EXPECT_FALSE(visitor.Check(nullptr, Scalar(1), message, oldText, newText, 0));
  EXPECT_EQ(message, "Missing result");
  EXPECT_TRUE(oldText.empty() && newText.empty());
  const std::vector<std::pair<int, const char*>> names = {
      {0, "None"}, {1, "Pending"}, {2, "Partial"}, {3, "Complete"}, {4, ""}, {-1, ""}};
  for (const auto& [state, name] : names)
    EXPECT_EQ(znTestSuite::TestSuiteVisitor::StatusName(state), name) << state;
}

}  // namespace znTestSuiteVisitor_test
