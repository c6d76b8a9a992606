// A document of its own holding a triangle and a circle given by symbols, for the tests of what
// adding results evaluates: measures, value changes, removals and settings changes on it, its
// evaluations awaited and its results read as their labels show them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymFigureEngine.h"

class ResultAddFigure {
 public:
  // plain: every result evaluated again on each add, as after any other change.
  explicit ResultAddFigure(bool plain) {
    document.GetEngine();
    document.evaluateAllOnResultAdd = plain;
    a = UserVariable(L"a", 3);
    b = UserVariable(L"b", 4);
    r = UserVariable(L"r", 1.5);
    o = At(SymScalar(0), SymScalar(0));
    p = At(a, SymScalar(0));
    q = At(SymScalar(0), b);
    triangle = document.LoadPolygon({o->GetGeometry(), p->GetGeometry(), q->GetGeometry()}, {});
    op = Segment(o, p);
    oq = Segment(o, q);
    centre = At(SymScalar(6), SymScalar(1));
    rim = Point(7.5, 1);
    radius = document.AddDistanceConstraint(centre, rim, MakeValueObject(SymExpression(r)));
    circle = document.AddCircle(centre, rim);
    { znDocResolveConstraints lock(&document); }
  }
  ~ResultAddFigure() { znBackgroundEvaluate::CancelAll(); }
  ResultAddFigure(const ResultAddFigure&) = delete;
  ResultAddFigure& operator=(const ResultAddFigure&) = delete;

  // The measures the tests add, by number, each named from the hint when one is given.
  static constexpr int kMeasureKinds = 12;
  std::shared_ptr<znItem> AddMeasure(int kind, const wchar_t* hint) {
    znResultSettings settings;
    settings.nameHint = ZQName(CEString(hint));
    const znResultSettings* given = hint[0] ? &settings : nullptr;
    switch (kind) {
      case 0: return document.AddAreaMeasure(triangle, 0, nullptr, given);
      case 1: return document.AddPerimeterMeasure(triangle, 0, nullptr, given);
      case 2: return document.AddAreaMeasure(circle, 0, nullptr, given);
      case 3: return document.AddPerimeterMeasure(circle, 0, nullptr, given);
      case 4: return document.AddCircleRadiusMeasure(circle, 0, nullptr, given, false);
      case 5: return document.AddDistanceMeasure(p, q, 0, nullptr, given, false);
      case 6: return document.AddDistanceMeasure(o, rim, 0, nullptr, given, false);
      case 7:
        return document.AddAngleMeasure(tqAngleQuadrant(true, true, false), op, oq, 0, nullptr,
                                        given, false);
      case 8: return document.AddCoordinateMeasure(p, 0, nullptr, given, false);
      case 10: return document.AddDistanceMeasure(q, rim, 0, nullptr, given, false);
      case 11: return document.AddCoordinateMeasure(q, 0, nullptr, given, false);
      default: return document.AddEquationMeasure(circle, 1, 0, nullptr, given, 0, false);
    }
  }
  std::shared_ptr<znItem> AddExpression(const wchar_t* formula) {
    return document.AddExpression(s_point(1, 1), MUIObjectPtr(CEString(formula)), 0, nullptr,
                                  nullptr);
  }
  bool SetRadius(const SymScalar& value) {
    return document.SetDistanceConstraintValue(radius, SymExpression(value), true);
  }
  void Remove(const std::shared_ptr<znItem>& item) {
    document.SetItemsSelected({item}, true, true);
    document.RemoveSelectedItems();
  }
  // The item's result settings with the approximation switched, applied as the output-setting
  // commands apply them.
  bool SwitchApproximation(const std::shared_ptr<znItem>& item) {
    document.SetItemsSelected({item}, true, true);
    znResultSettings settings;
    if (!document.GetSelectionResultSettings(settings)) return false;
    settings.approximation = settings.approximation ? 0 : 1;
    const bool changed = document.ChangeSelectionResultSettings(settings);
    document.ClearSelection();
    return changed;
  }

  // The result items in drawing order.
  std::vector<std::shared_ptr<znItem>> Results() {
    struct Collect : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle& self) override {
        if (AsPtr<znItemSymbolicResult>(&item)) found.push_back(self.lock());
      }
      std::vector<std::shared_ptr<znItem>> found;
    } collect;
    document.Accept(collect, true);
    return collect.found;
  }
  // Until no evaluation of the figure runs (a few minutes at most, for a loaded machine).
  bool Settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (std::chrono::steady_clock::now() < end) {
      TestView::Pump();
      bool running = false;
      for (const auto& item : Results()) {
        auto* result = AsPtr<znItemSymbolicResult>(item.get());
        if (result->generator.evaluator.IsRunning() &&
            result->generator.evaluator.GetCurrentResult().state != znResult::kComplete)
          running = true;
      }
      if (!running) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Each result as its label shows it: kind, name, state, stored text, the value's radian and
  // degree forms and whether it is too big to show.
  std::vector<std::wstring> Labels() {
    std::vector<std::wstring> out;
    for (const auto& item : Results()) {
      auto* result = AsPtr<znItemSymbolicResult>(item.get());
      const znResult shown = result->GetResultNow(document.GetEngine(), 0, false);
      std::wstring line = item->GetTypeName().ToStdWstring() + L" " +
                          result->GetNameString().ToStdWstring() + L" state " +
                          std::to_wstring(shown.state) + L" [" + shown.text + L"] ";
      line += GetValueExpression(shown.GetValue(), 0).AsString(15) + L" | ";
      line += GetValueExpression(shown.GetValue(), 1).AsString(15);
      if (shown.settings.tooBig) line += L" too big";
      out.push_back(line);
    }
    return out;
  }

  znDoc document;
  TestView view{document};
  SymScalar a, b, r;
  std::shared_ptr<znPoint> o, p, q, centre, rim;
  std::shared_ptr<znItem> triangle, op, oq, radius, circle;

 private:
  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    document.engine->variables().variables().Add(v);
    return v;
  }
  std::shared_ptr<znPoint> Point(double x, double y) {
    auto item = std::make_shared<znPoint>(
        document.engine->add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false));
    document.AddItem(item);
    return item;
  }
  // A point held at the exact coordinates.
  std::shared_ptr<znPoint> At(const SymScalar& x, const SymScalar& y) {
    auto point = Point(x.Value().value, y.Value().value);
    document.engine->add_coordinate(point->GetGeometry().Get(), x, y);
    return point;
  }
  std::shared_ptr<znItem> Segment(const std::shared_ptr<znPoint>& from,
                                  const std::shared_ptr<znPoint>& to) {
    auto item = std::make_shared<znLineSegment>(
        document.engine->add_segment(from->GetGeometry().Get(), to->GetGeometry().Get(), false));
    document.AddItem(item);
    return item;
  }
};
