// Test support for the variable context: a figure engine with the context installed, symbolic
// point and line twins and a recorder of announcements.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gline.h"
#include "geometry/symbolic/AddedVariableNotifier.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace context_figure {

// A line with its exact record, as the line twins will be.
struct TwinLine : gline, SymGBasicLine {
  explicit TwinLine(const s_line& l) : gline(l), SymGBasicLine(this) {}
};

// Every announcement, in order.
class Recorder : public AddedVariableNotifier {
 public:
  struct Entry {
    std::string what;
    gobject* a;
    gobject* b;
    SymScalar value;
  };
  void DistanceAdded(const gobject_ptr& a, const gobject_ptr& b, const SymScalar& v) override {
    log.push_back({"distance", a.Get(), b.Get(), v});
  }
  void DirectionAdded(const gobject_ptr& a, const gobject_ptr& b, const SymScalar& v) override {
    log.push_back({"direction", a.Get(), b.Get(), v});
  }
  void CoordinatesAdded(const gobject_ptr& p, const SymVector& v) override {
    log.push_back({"coordinates", p.Get(), nullptr, v.GetX()});
  }
  void LineEquationAdded(const gobject_ptr& l, const SymScalar& v) override {
    log.push_back({"line", l.Get(), nullptr, v});
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const Entry& e : log) kinds.push_back(e.what);
    return kinds;
  }
  std::vector<Entry> log;
};

class ContextFigure : public ::testing::Test {
 protected:
  ContextFigure() : context(&SymVariableContext::InstallOn(engine)) {}

  gobject_ptr Point(double x, double y) {
    gobject_ptr p(new SymGPoint(s_point(x, y)));
    engine.add_object(p.Get());
    return p;
  }
  gobject_ptr Line(const s_line& l) {
    gobject_ptr o(new TwinLine(l));
    engine.add_object(o.Get());
    return o;
  }
  static SymPoint Exact(const gobject_ptr& o) {
    return SymBasicGeomObj::ForObject(o.Get())->SymbolicPoint();
  }
  static SymLine ExactLine(const gobject_ptr& o) {
    return SymBasicGeomObj::ForObject(o.Get())->SymbolicLine();
  }
  std::vector<std::string> Announced() {
    Recorder recorder;
    context->Notifier().ReplayTo(recorder);
    return recorder.Kinds();
  }

  // Objects that must outlive the engine's edges on them; made before the engine, so gone after.
  std::vector<gobject_ptr> outliving;
  figure_engine engine;
  SymVariableContext* context = nullptr;
};

}  // namespace context_figure
