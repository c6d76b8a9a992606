// A conflict report outliving its document: the open step it holds ends without reaching the
// gone document, whether the document or a view held the report.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"

namespace znDocConflictReport_test {

znValuePtr Number(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

// A rigid triangle with a fourth point tied to two corners, then tied to the third: the last
// add over-constrains the figure and leaves its report.
std::unique_ptr<znDoc> OverConstrained() {
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  const auto point = [&](double x, double y) {
    return document->AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
  };
  const auto a = point(0, 0), b = point(4, 0), c = point(4, 3), d = point(1, 2);
  document->AddDistanceConstraint(a, b, Number(4));
  document->AddDistanceConstraint(b, c, Number(3));
  document->AddDistanceConstraint(c, a, Number(5));
  document->AddDistanceConstraint(d, a, Number(std::sqrt(5.0)));
  document->AddDistanceConstraint(d, b, Number(std::sqrt(13.0)));
  document->AddDistanceConstraint(d, c, Number(std::sqrt(10.0)));
  return document;
}

TEST(ConflictReport, ADocumentClosedWithItsReportPendingEndsTheStepQuietly) {
  auto document = OverConstrained();
  ASSERT_NE(document->conflictReport, nullptr);
  document.reset();
}

TEST(ConflictReport, AReportHeldPastItsDocumentEndsTheStepQuietly) {
  auto document = OverConstrained();
  std::shared_ptr<znDocConstraintAddedReport> report = document->TakeConflictReport();
  ASSERT_NE(report, nullptr);
  document.reset();
  report.reset();
}

}  // namespace znDocConflictReport_test
