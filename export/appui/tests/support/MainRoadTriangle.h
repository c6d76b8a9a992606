// The main road's triangle in a figure: BC = a, CA = b, AB = c as the user's variables at 5.5,
// 4.5 and 4, and the exact angle at A measured, its value complete.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/gdicmn.h>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/simplify/SymExpressionObject.h"
#include "view/tests/support/YieldUntil.h"

struct MainRoadTriangle {
  std::vector<std::shared_ptr<znItem>> corners;  // A, B, C
  std::shared_ptr<znAngleMeasure> measure;
};

// The corners are made by `pointAt` at device points of the canvas.
inline void BuildMainRoadTriangle(
    znDoc& document, const std::function<std::shared_ptr<znItem>(const wxPoint&)>& pointAt,
    MainRoadTriangle& built) {
  document.GetEngine();
  const SymScalar sides[3] = {SymScalar(std::wstring(L"a"), ZQReal(5.5), true),
                              SymScalar(std::wstring(L"b"), ZQReal(4.5), true),
                              SymScalar(std::wstring(L"c"), ZQReal(4), true)};
  for (const SymScalar& side : sides) document.engine->variables().variables().Add(side);
  const auto A = pointAt({220, 120}), B = pointAt({120, 300}), C = pointAt({340, 300});
  ASSERT_TRUE(A && B && C);
  built.corners = {A, B, C};
  const auto AB = document.AddLineSegment(A, B), AC = document.AddLineSegment(A, C);
  ASSERT_TRUE(AB && AC && document.AddLineSegment(B, C));
  const auto value = [](const SymScalar& s) { return MakeValueObject(SymExpression(s)); };
  ASSERT_NE(document.AddDistanceConstraint(B, C, value(sides[0])), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(A, C, value(sides[1])), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(A, B, value(sides[2])), nullptr);
  // The sector of the corner's angle: its real value is acos((b² + c² - a²) / 2bc).
  const double corner = std::acos((4.5 * 4.5 + 16 - 5.5 * 5.5) / (2 * 4.5 * 4));
  for (int i = 0; i < 4 && !built.measure; ++i) {
    const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
    const auto real = document.AddAngleMeasure(quadrant, AB, AC, 1, nullptr, nullptr, false);
    ASSERT_NE(real, nullptr);
    const SymExpression number = GetValueExpression(real->GetResult(0).GetValue(), 0);
    const double got = number.HoldsScalar() ? number.Object()->AsScalar().Value().value : -1;
    document.itemSet->Remove(real);
    if (std::fabs(got - corner) < 1e-9)
      built.measure = std::dynamic_pointer_cast<znAngleMeasure>(
          document.AddAngleMeasure(quadrant, AB, AC, 0, nullptr, nullptr, false));
  }
  ASSERT_NE(built.measure, nullptr);
  ASSERT_TRUE(
      YieldUntil([&] { return built.measure->GetValue().state == znResult::kComplete; }, 60000));
}
