// Each object the facade makes of this layer's curve, polygon and definition classes reaches the
// visitor hook of its own kind, not its family's or the catch-all.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobjectVisitor.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymGPolygonSegment.h"

namespace {

SymScalar VisitTInt(int v) {
  return SymScalar(v);
}

// Writes the name of the hook that received the object.
class VisitTHookRecorder : public gobjectVisitor {
 public:
  // Hearing this name in a test means that the object was handed to the general hook and not to
  // one for its kind.
  void visit(gobject&) override { heard = "catch-all"; }
// The argument serves twice: pasted into the method's name and turned into the recorded string.
// RECORD(locus) defines visit_locus, which stores "locus", so the hook names in the test's table
// must be spelled exactly as here. Because of override, a name the base visitor lacks does not
// compile.
#define RECORD(kind)                     \
  void visit_##kind(gobject&) override { \
    heard = #kind;                       \
  }
  RECORD(function)
  RECORD(polar_function)
  RECORD(locus)
  RECORD(envelope)
  RECORD(circle_envelope)
  RECORD(draggable_parametric_curve)
  RECORD(parametric_curve)
  RECORD(curve_approximation)
  RECORD(curve_approximation_polygon_segment)
  RECORD(ngon_polygon_segment)
  RECORD(curvilinear_polygon)
  RECORD(perpendicular_bisector)
  RECORD(angle_bisector)
  RECORD(midpoint)
  RECORD(curve_tangent)
  RECORD(proportional_point)
  RECORD(ngon)
  RECORD(count)
  RECORD(function_equation)
  RECORD(parametric_equations)
#undef RECORD
  std::string heard;
};

TEST(FacadeVisits, EachClassReachesItsOwnHook) {
  SymFigureEngine engine;
  // x and t are the variables of the function and the parametric objects below; 0.5 is the number
  // each one carries.
  const SymScalar x(std::wstring(L"x"), ZQReal(0.5), true);
  const SymScalar t(std::wstring(L"t"), ZQReal(0.5), true);
  const gobject_ptr a = engine.add_point_xy(VisitTInt(0), VisitTInt(0), false);
  const gobject_ptr b = engine.add_point_xy(VisitTInt(4), VisitTInt(0), false);
  const gobject_ptr c = engine.add_point_xy(VisitTInt(1), VisitTInt(3), false);
  const gobject_ptr m = engine.add_point_xy(VisitTInt(2), VisitTInt(1), false);
  const gobject_ptr p = engine.add_point_xy(VisitTInt(3), VisitTInt(2), false);
  const gobject_ptr o = engine.add_point_xy(VisitTInt(5), VisitTInt(5), false);
  const gobject_ptr v = engine.add_point_xy(VisitTInt(6), VisitTInt(5), false);
  const gobject_ptr ab = engine.add_segment(a.Get(), b.Get(), false);
  const gobject_ptr ac = engine.add_segment(a.Get(), c.Get(), false);
  const gobject_ptr circle = engine.add_circle(a.Get(), c.Get(), false);
  // The parabola y = x², used again below by the tangent and the function equation.
  const gobject_ptr graph = engine.add_function(x * x, x);
  ASSERT_TRUE(graph);
  const gobject_ptr on_graph = engine.add_point_xy(VisitTInt(1), VisitTInt(1), false);
  const gobject_ptr tangent_line =
      engine.add_line(VisitTInt(2), VisitTInt(-1), VisitTInt(-1), false);
  const gobject_ptr ngon = engine.add_regular_polygon(o.Get(), v.Get(), VisitTInt(5));
  ASSERT_TRUE(ngon);
  const gobject_ptr approximation =
      engine.add_curve_approximation(circle.Get(), VisitTInt(4), c.Get(), c.Get());
  ASSERT_TRUE(approximation);
  // The curve (t, t²) for t from 0 to 1.
  const gobject_ptr parametric = engine.add_parametric_curve(t, t * t, t, ZQReal(0), ZQReal(1));
  ASSERT_TRUE(parametric);

  // A case holds a function and not an object, so what it adds is made only when its turn comes,
  // and a failed add is reported under its own hook name. Objects that other cases also need are
  // made above and merely returned.
  struct Case {
    const char* hook;
    std::function<gobject_ptr()> make;
  };
  const Case cases[] = {
      {"function", [&] { return graph; }},
      {"polar_function",
       [&] { return engine.add_polar_function(VisitTInt(1), t, ZQReal(0), ZQReal(6)); }},
      {"draggable_parametric_curve", [&] { return parametric; }},
      {"locus", [&] { return engine.add_locus(p.Get(), t, ZQReal(0), ZQReal(1)); }},
      {"envelope",
       [&] {
         // The line t·x + y - 1 = 0 has t in a coefficient, so it turns as t changes and gives the
         // envelope a family to work on.
         const gobject_ptr family = engine.add_line(t, VisitTInt(1), VisitTInt(-1), false);
         return engine.add_envelope(family.Get(), t, ZQReal(0), ZQReal(1));
       }},
      {"circle_envelope",
       [&] { return engine.add_circle_envelope(circle.Get(), t, 0, ZQReal(0), ZQReal(1)); }},
      {"midpoint", [&] { return engine.add_midpoint(a.Get(), b.Get(), m.Get()); }},
      {"perpendicular_bisector",
       [&] { return engine.add_perpendicular_bisector(a.Get(), b.Get(), nullptr); }},
      {"angle_bisector",
       [&] { return engine.add_angle_bisector(ab.Get(), ac.Get(), nullptr, 1, 1); }},
      {"proportional_point",
       [&] {
         // (1, 0) is already a quarter of the way from (0, 0) to (4, 0), in agreement with the
         // ratio 1/4.
         const gobject_ptr q = engine.add_point_xy(VisitTInt(1), VisitTInt(0), false);
         return engine.add_proportional_point(q.Get(), a.Get(), b.Get(),
                                              VisitTInt(1) / VisitTInt(4));
       }},
      {"curve_tangent",
       [&] { return engine.add_curve_tangent(graph.Get(), on_graph.Get(), tangent_line.Get()); }},
      {"ngon", [&] { return ngon; }},
      {"curve_approximation", [&] { return approximation; }},
      {"curvilinear_polygon",
       [&] {
         // A polygon given by three points alone is also expected at the curvilinear hook.
         return engine.add_polygon({a.Get(), b.Get(), c.Get()});
       }},
      {"function_equation", [&] { return engine.add_function_equation(graph.Get(), x * x, x); }},
      {"parametric_equations",
       [&] { return engine.add_parametric_equations(parametric.Get(), t, t * t, t); }},
  };
  // The cases run in table order on one engine, so later adds see the objects of earlier ones.
  for (const Case& k : cases) {
    const gobject_ptr made = k.make();
    ASSERT_TRUE(made) << k.hook;
    // A new recorder for each object starts with an empty string, so a name left from the previous
    // case cannot pass for this one.
    VisitTHookRecorder recorder;
    made->Accept(recorder);
    EXPECT_EQ(recorder.heard, k.hook);
  }

  // The sides a polygon draws along an n-gon or an approximation reach their own hooks too.
  auto* regular = static_cast<SymGNgon*>(ngon.Get());
  // The casts are unchecked; they rest on these two handles coming from add_regular_polygon and
  // add_curve_approximation.
  auto* approximated = static_cast<SymGCurveApproximation*>(approximation.Get());
  // Built directly and not added through the facade: each side takes the engine's formula, two
  // neighbouring points of its carrier and the carrier itself.
  const gobject_ptr ngon_side(new SymGNgonPolygonSegment(engine.Formula(), regular->VertexPoint(0),
                                                         regular->VertexPoint(1), *regular));
  const gobject_ptr curve_side(
      new SymGCurveApproximationPolygonSegment(engine.Formula(), approximated->ControlPoint(0),
                                               approximated->ControlPoint(1), *approximated));
  // Deducing the pair turns both literals into const char*. Without that, strings of different
  // lengths would give two pair types, and the list could not be formed.
  for (const auto& [side, hook] : {std::pair{ngon_side, "ngon_polygon_segment"},
                                   std::pair{curve_side, "curve_approximation_polygon_segment"}}) {
    VisitTHookRecorder recorder;
    side->Accept(recorder);
    EXPECT_EQ(recorder.heard, hook);
  }
}

}  // namespace
