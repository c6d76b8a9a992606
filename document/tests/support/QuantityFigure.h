// A document figure for the quantity items: measures made with the document's result manager
// and handler, their background results awaited, values made of numbers and read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "document/items/znItemSymbolicResult.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/DocFigure.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

class QuantityFigure : public DocFigure {
 protected:
  QuantityFigure() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    // Point values cross to the evaluation threads as blobs.
    RegisterSymbolicGeometryKinds();
  }
  ~QuantityFigure() override { AlgebraCancel::ClearCanceller(); }

  // A measure of the class on the parents, added to the document.
  template <class Measure, class... Parents>
  std::shared_ptr<Measure> AddMeasure(Parents&&... parents) {
    auto item =
        std::make_shared<Measure>(znResultSettings::BuiltIn(), document.resultManager,
                                  document.evaluateHandler, std::forward<Parents>(parents)...);
    document.AddItem(item);
    return item;
  }
  // Values made of a number, of a pair and of a typed text.
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  static znValuePtr Pair(double x, double y) {
    return MakeValueObject(SymExpression(SymVector(Real(x), Real(y), false)));
  }
  static znValuePtr ParsedValue(const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return value;
  }
  // The scalar's value evaluated afresh.
  static double Fresh(SymScalar s) {
    s.Reevaluate();
    return s.Value().value;
  }
  static double Evaluated(const SymExpression& e) { return Fresh(e.Object()->AsScalar()); }
  // The scalar, or the two components, of a value.
  static std::vector<double> Numbers(const znValuePtr& value) {
    const SymExpression e = GetValueExpression(value, 0);
    if (e.IsEmpty()) return {};
    if (e.HoldsScalar()) return {Fresh(e.Object()->AsScalar())};
    SymScalar x, y;
    if (!e.Object()->Components(x, y)) return {};
    return {Fresh(x), Fresh(y)};
  }
  static void ExpectNear(const std::vector<double>& got, const std::vector<double>& want,
                         double tolerance, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], want[i], tolerance * std::max(1.0, std::fabs(want[i]))) << what << i;
  }
  // A point held where it stands by a coordinate relation.
  std::shared_ptr<znPoint> Fixed(double x, double y) {
    auto point = Point(x, y);
    Engine().add_coordinate(point->GetGeometry().Get(), Real(x), Real(y));
    return point;
  }
  template <class Item>
  std::shared_ptr<Item> AddItem(std::shared_ptr<Item> item) {
    document.AddItem(item);
    return item;
  }
  // Solves and runs the document's result update once.
  void SolveAndUpdate() {
    Settle();
    document.UpdateSymbolicResults(false);
  }
  // The measure's result once its evaluation has finished (up to 30 s).
  static znResult Finished(znItemSymbolicResult& measure) {
    for (int i = 0; i < 3000 && measure.generator.evaluator.IsRunning(); ++i) {
      if (measure.generator.evaluator.GetCurrentResult().state == znResult::kComplete) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return measure.GetValue();
  }
  // The radian form of the result's latest value as linear text with 15 digits.
  static std::wstring Text(const znResult& result) {
    return GetValueExpression(result.GetValue(), 0).AsString(15);
  }
  static std::wstring DegreeText(const znResult& result) {
    return GetValueExpression(result.GetValue(), 1).AsString(15);
  }
};
