// The test runner's item visitor.
#include "services/znTestSuiteVisitor.h"

#include "document/items/znAngleMeasure.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znExpression.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/results/znValueObject.h"
#include "engine/simplify/ExpressionComparison.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"
#include "services/znTestSuiteRunner.h"

namespace znTestSuiteVisitor_cpp {

// Compares a figure's results before and after recomputing, in two passes of one visitor over the
// same document. In record mode the results are stored by item address; in compare mode each
// item's current result is looked up under that address, compared, and logged through the runner
// if it differs. Most item kinds go through Visit, while equations are split into two parts held
// in separate maps. The items must therefore stay alive and in place between the passes.
constexpr int kDigits = 6;

// An item that is not a symbolic result yields a default-made znResult instead of failing.
znResult CurrentResult(znItem& item) {
  auto* result = dynamic_cast<znItemSymbolicResult*>(&item);
  return result ? result->GetValue() : znResult();
}

bool IsVectorKind(SymExpressionKind kind) {
  return kind == SymExpressionKind::Vector || kind == SymExpressionKind::Point;
}

// The digits only shape the text for the log. CompareResults works on the expressions themselves,
// so two values that print alike can still be reported as different.
wxString Text(const SymScalar& value) {
  return wxString(value.AsString(kDigits));
}

// The result with its value replaced by one part of it, each as a scalar expression.
znResult WithValue(const znResult& result, const SymScalar& part) {
  // Starting from a full copy keeps the state, so each part is still checked for a status mismatch
  // like the whole result.
  znResult copy = result;
  copy.latestValue = MakeValueObject(SymExpression(part));
  // Both value fields are replaced, so that neither still holds the whole vector.
  copy.originalValue = copy.latestValue;
  return copy;
}

}  // namespace znTestSuiteVisitor_cpp

namespace znTestSuite {

using namespace znTestSuiteVisitor_cpp;

TestSuiteVisitor::TestSuiteVisitor(TestSuiteRunner* runner) : runner_(runner) {
  SetMode(kRecord);
}

TestSuiteVisitor::~TestSuiteVisitor() {
  primaryResults_.clear();
  secondaryResults_.clear();
}

// Switching to compare mode must keep the recorded results, so only a switch to record mode clears
// them.
void TestSuiteVisitor::SetMode(int mode) {
  mode_ = mode;
  if (mode == kRecord) {
    primaryResults_.clear();
    secondaryResults_.clear();
  }
}

void TestSuiteVisitor::Visit(znItem& item, const wchar_t* label) {
  const znResult result = CurrentResult(item);
  if (mode_ == kRecord) {
    // Nothing is compared or logged in this mode. An item that is skipped here but visited in
    // compare mode is reported as "Missing result".
    Record(&item, result, 0);
    return;
  }
  wxString message, oldText, newText;
  if (!Check(&item, result, message, oldText, newText, 0))
    LogError(label, message, oldText, newText);
}

void TestSuiteVisitor::VisitAngleMeasure(znAngleMeasure& item, const znItemHandle&) {
  Visit(item, L"Angle measure");
}
void TestSuiteVisitor::VisitAreaMeasure(znAreaMeasure& item, const znItemHandle&) {
  Visit(item, L"Area measure");
}
void TestSuiteVisitor::VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle&) {
  Visit(item, L"Circle radius measure");
}
// The label as the log has always spelt it, which old logs are compared with.
void TestSuiteVisitor::VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle&) {
  Visit(item, L"Coorindate measure");
}
void TestSuiteVisitor::VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle&) {
  Visit(item, L"Direction measure");
}
void TestSuiteVisitor::VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle&) {
  Visit(item, L"Distance measure");
}
void TestSuiteVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  Visit(item, L"Expression");
}
void TestSuiteVisitor::VisitPerimeterMeasure(znPerimeterMeasure& item, const znItemHandle&) {
  Visit(item, L"Perimeter measure");
}
void TestSuiteVisitor::VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                                     const znItemHandle&) {
  Visit(item, L"Vector Coefficient measure");
}

// An equation's curve is compared by its X and Y parts, each under its own label.
void TestSuiteVisitor::VisitEquationMeasure(znEquationMeasure& item, const znItemHandle&) {
  const znResult result = CurrentResult(item);
  // If the value has no two components, x stays the whole result and y a default-made one. An
  // equation that is a scalar in both passes is thus compared through x alone in practice, with
  // two default results for y.
  znResult x = result, y;
  const SymExpression value = GetValueExpression(result.GetValue(), 0);
  SymScalar xPart, yPart;
  if (IsVectorKind(value.Kind()) && value.Object()->Components(xPart, yPart)) {
    x = WithValue(result, xPart);
    y = WithValue(result, yPart);
  }
  if (mode_ == kRecord) {
    // Both parts share the item as their key; the last argument keeps them apart, 0 for the
    // primary map and 1 for the secondary.
    Record(&item, x, 0);
    Record(&item, y, 1);
    return;
  }
  wxString message, oldText, newText;
  if (!Check(&item, x, message, oldText, newText, 0))
    LogError(L"Equation X measure", message, oldText, newText);
  // Fresh strings are needed because the checks append to the message; reusing the first set would
  // carry the X error into the Y line.
  wxString messageY, oldY, newY;
  if (!Check(&item, y, messageY, oldY, newY, 1))
    LogError(L"Equation Y measure", messageY, oldY, newY);
}

void TestSuiteVisitor::Record(const znItem* item, const znResult& result, int which) {
  (which == 0 ? primaryResults_ : secondaryResults_)[item] = result;
}

bool TestSuiteVisitor::Check(const znItem* item, const znResult& current, wxString& message,
                             wxString& oldText, wxString& newText, int which) const {
  const auto& recorded = which == 0 ? primaryResults_ : secondaryResults_;
  const auto found = recorded.find(item);
  // The old and new texts stay empty here, so LogError writes the error line alone.
  if (found == recorded.end()) {
    message += "Missing result";
    return false;
  }
  return CompareResults(current, found->second, message, oldText, newText);
}

bool TestSuiteVisitor::CompareResults(const znResult& current, const znResult& recorded,
                                      wxString& message, wxString& oldText, wxString& newText) {
  // The state is compared before any value. A result recorded as complete but still evaluating
  // after the wait is reported as "Complete" against "Pending", whatever its value.
  if (current.state != recorded.state) {
    message += "Status mismatch";
    oldText = StatusName(recorded.state);
    newText = StatusName(current.state);
    return false;
  }
  // The states are equal at this point, so neither side has a result and the values are not looked
  // at.
  if (current.state == znResult::kNone) return true;
  // From here a is the recorded side and b the current one, the reverse of the parameter order;
  // the old text comes from a and the new text from b.
  const SymExpression a = GetValueExpression(recorded.GetValue(), 0);
  const SymExpression b = GetValueExpression(current.GetValue(), 0);
  // A value missing on either side has no rule of its own: it matches only a missing one.
  if (a.IsEmpty() || b.IsEmpty()) {
    if (a.IsEmpty() && b.IsEmpty()) return true;
    message += "Expression type mismatch";
    oldText = wxString(a.AsString(kDigits));
    newText = wxString(b.AsString(kDigits));
    return false;
  }
  SymScalar ax, ay, bx, by;
  // The kind tests come first so that Components is called on vectors and points only. The four
  // parts are used only when both calls succeed.
  const bool vectors = IsVectorKind(a.Kind()) && IsVectorKind(b.Kind()) &&
                       a.Object()->Components(ax, ay) && b.Object()->Components(bx, by);
  // The texts are set before the outcome is known, so they are filled even for equal values; the
  // callers use them only after a false return.
  if (vectors) {
    oldText = "(" + Text(ax) + "," + Text(ay) + ")";
    newText = "(" + Text(bx) + "," + Text(by) + ")";
  } else {
    oldText = wxString(a.AsString(kDigits));
    newText = wxString(b.AsString(kDigits));
  }
  // A vector and a point both count as vector kinds above, yet differ here: a recorded vector
  // (1,2) against a current point (1,2) is a type mismatch, logged with two equal texts.
  if (a.Kind() != b.Kind()) {
    message += "Expression type mismatch";
    return false;
  }
  SimplifyExpressionComparison comparison;
  if (a.Kind() == SymExpressionKind::Scalar) {
    if (comparison.AreEqual(a.Object()->AsScalar(), b.Object()->AsScalar())) return true;
    message += "Scalar expression mismatch";
    return false;
  }
  if (vectors) {
    // The first differing part ends the check, so (1,2) against (3,4) reports x only, though the
    // logged texts show both parts.
    if (!comparison.AreEqual(ax, bx)) {
      message += "Vector expression x mismatch";
      return false;
    }
    if (!comparison.AreEqual(ay, by)) {
      message += "Vector expression y mismatch";
      return false;
    }
    return true;
  }
  // Equal kinds that are neither scalars nor readable as two components fail here, even if their
  // values agree, so an uncompared value is not passed as a match.
  message += "Unknown expression type";
  return false;
}

wxString TestSuiteVisitor::StatusName(int state) {
  switch (state) {
    case znResult::kNone: return "None";
    case znResult::kEvaluating: return "Pending";
    case znResult::kPartial: return "Partial";
    case znResult::kComplete: return "Complete";
    // A state without a name gives an empty text, for which LogError leaves out the Old or New
    // line.
    default: return wxString();
  }
}

void TestSuiteVisitor::LogError(const wxString& label, const wxString& message,
                                const wxString& oldText, const wxString& newText) const {
  if (!runner_) return;
  // One mismatch takes up to three log lines. A scalar going from 3 to 4 gives the error line,
  // then "Old: 3" and "New: 4", indented one step further.
  runner_->LogLine(wxString::Format("\t\tERROR: [%s] %s", label, message));
  if (!oldText.empty()) runner_->LogLine(wxString::Format("\t\t\tOld: %s", oldText));
  if (!newText.empty()) runner_->LogLine(wxString::Format("\t\t\tNew: %s", newText));
}

}  // namespace znTestSuite
