// Tests of dragging curves by their free variables: which variable a grab changes, the value
// that puts the curve through the dragged point, and the variables left alone.
#include "geometry/symbolic/SymDraggableCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGFunction.h"
#include "geometry/symbolic/SymGParametricCurve.h"

namespace {

SymScalar DragTNamed(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

class SymDraggableCurveTest : public ::testing::Test {
 protected:
  SymFigureEngine engine;
  SymScalar x = DragTNamed(L"x", 0);
  SymScalar a = DragTNamed(L"a", 1);
  SymScalar b = DragTNamed(L"b", 1);
};

TEST_F(SymDraggableCurveTest, TheGrabChoosesTheVariableTheHeightIsMostSensitiveTo) {
  const gobject_ptr g = engine.add_function(a * x * x + b, x);
  SymDraggableCurve* drag = SymDraggableCurve::ForObject(g.Get());
  ASSERT_NE(drag, nullptr);
  ASSERT_EQ(drag->VariableCount(), 2);
  const SymScalarList none;
  const struct {
    double grab;
    const wchar_t* want;
  } cases[] = {{2, L"a"}, {0.5, L"b"}, {-3, L"a"}, {0, L"b"}};
  for (const auto& c : cases) {
    const std::int32_t i = drag->ChooseDragVariable(ZQReal(c.grab), none);
    ASSERT_GE(i, 0);
    EXPECT_EQ(drag->Variable(i).AsString(15), CEString(c.want)) << c.grab;
  }
  // Dragging from (2, 5) to (2, 9) changes a so the graph passes through (2, 9).
  const SymScalar changed =
      engine.drag_curve(g.Get(), ZQReal(2), s_point(2, 5), s_point(2, 9), none);
  EXPECT_EQ(changed.AsString(15), CEString(L"a"));
  EXPECT_NEAR(g->point_at(ZQReal(2)).y.value, 9, 1e-3);
}

TEST_F(SymDraggableCurveTest, ALineThroughTheOriginDraggedToThreeEndsAtThree) {
  const gobject_ptr g = engine.add_function(a * x, x);
  SymDraggableCurve* drag = SymDraggableCurve::ForObject(g.Get());
  int status = 0;
  const ZQReal v = drag->DragVariable(0, ZQReal(1), 1, 1, 1, 3, status);
  EXPECT_EQ(status, 2);
  EXPECT_NEAR(v.value, 3, 1e-4);
}

TEST_F(SymDraggableCurveTest, ExcludedOrIneffectiveVariablesAreNotDragged) {
  const gobject_ptr g = engine.add_function(a * x, x);
  SymScalarList fixed;
  fixed.Append(a);
  EXPECT_EQ(SymDraggableCurve::ForObject(g.Get())->ChooseDragVariable(ZQReal(1), fixed), -1);
  EXPECT_TRUE(engine.drag_curve(g.Get(), ZQReal(1), s_point(1, 1), s_point(1, 3), fixed).IsZero());
  EXPECT_DOUBLE_EQ(a.Value().value, 1);

  // At x = 0 neither a nor b moves a x + b x; with a excluded nothing is dragged.
  const gobject_ptr h = engine.add_function(a * x + b * x, x);
  SymDraggableCurve* drag = SymDraggableCurve::ForObject(h.Get());
  EXPECT_EQ(drag->ChooseDragVariable(ZQReal(0), fixed), -1);
  EXPECT_TRUE(engine.drag_curve(h.Get(), ZQReal(0), s_point(0, 0), s_point(0, 2), fixed).IsZero());
  EXPECT_DOUBLE_EQ(b.Value().value, 1);
}

TEST_F(SymDraggableCurveTest, APolarGraphIsDraggedInPolarForm) {
  const SymScalar q = DragTNamed(L"q", 0);
  const SymScalar r = DragTNamed(L"r", 1);
  const gobject_ptr g = engine.add_polar_function(r, q, ZQReal(0), ZQReal(6.28), false);
  SymDraggableCurve* drag = SymDraggableCurve::ForObject(g.Get());
  ASSERT_EQ(drag->VariableCount(), 1);
  int status = 0;
  const ZQReal v = drag->SolveVariable(0, ZQReal(1), 0, 2, status);
  EXPECT_EQ(status, 2);
  EXPECT_NEAR(v.value, 2, 1e-4);
}

// A parametric curve is dragged by the variable that moves it fastest across itself: (t, a t² + b)
// chooses as the graph of a x² + b does; on the circle (a + c cos t, c sin t) grabbed at its top,
// a only slides the curve along itself.
TEST_F(SymDraggableCurveTest, AParametricCurveChoosesByTheNormalSpeed) {
  const SymScalar t = DragTNamed(L"t", 0), c = DragTNamed(L"c", 1);
  const gobject_ptr parabola =
      engine.add_parametric_curve(t, a * t * t + b, t, ZQReal(-5), ZQReal(5));
  const gobject_ptr circle =
      engine.add_parametric_curve(a + c * cos(t), c * sin(t), t, ZQReal(0), ZQReal(6.3));
  const SymScalarList none;
  SymScalarList withoutC;
  withoutC.Append(c);
  const struct {
    const gobject_ptr& curve;
    double grab;
    const SymScalarList& excluded;
    const wchar_t* want;
  } cases[] = {{parabola, 2, none, L"a"},
               {parabola, 0.5, none, L"b"},
               {parabola, -3, none, L"a"},
               {circle, M_PI / 2, none, L"c"},
               {circle, M_PI / 2, withoutC, nullptr},
               {circle, 0, withoutC, L"a"}};
  for (const auto& k : cases) {
    SymDraggableCurve* drag = SymDraggableCurve::ForObject(k.curve.Get());
    ASSERT_NE(drag, nullptr);
    const std::int32_t i = drag->ChooseDragVariable(ZQReal(k.grab), k.excluded);
    if (!k.want) {
      EXPECT_EQ(i, -1) << k.grab;
      continue;
    }
    ASSERT_GE(i, 0) << k.grab;
    EXPECT_EQ(drag->Variable(i).AsString(15), CEString(k.want)) << k.grab;
  }
}

// The parameter and the variable are solved together from the target's nearest point.
TEST_F(SymDraggableCurveTest, AParametricCurveIsSolvedInItsParameterAndTheVariable) {
  const SymScalar t = DragTNamed(L"t", 0), c = DragTNamed(L"c", 1);
  const gobject_ptr parabola = engine.add_parametric_curve(t, a * t * t, t, ZQReal(-5), ZQReal(5));
  const gobject_ptr circle =
      engine.add_parametric_curve(c * cos(t), c * sin(t), t, ZQReal(0), ZQReal(6.3));
  const struct {
    const gobject_ptr& curve;
    double x, y, want;
  } cases[] = {
      {parabola, 1, 3, 3}, {parabola, -2, 2, 0.5}, {circle, 0, 2.5, 2.5}, {circle, -1.5, -2, 2.5}};
  for (const auto& k : cases) {
    SymDraggableCurve* drag = SymDraggableCurve::ForObject(k.curve.Get());
    ASSERT_EQ(drag->VariableCount(), 1);
    int status = 0;
    const ZQReal v = drag->SolveVariable(0, ZQReal(1), k.x, k.y, status);
    EXPECT_EQ(status, 2) << k.x << " " << k.y;
    EXPECT_NEAR(v.value, k.want, 1e-8) << k.x << " " << k.y;
    status = 0;
    EXPECT_NEAR(drag->FindVariableValue(0, k.x, k.y, status).value, k.want, 1e-8);
    EXPECT_EQ(status, 2);
  }
  // Dragged through the facade, the parabola then passes through the target.
  const SymScalarList none;
  const SymScalar changed =
      engine.drag_curve(parabola.Get(), ZQReal(2), s_point(2, 4), s_point(2, 8), none);
  EXPECT_EQ(changed.AsString(15), CEString(L"a"));
  EXPECT_NEAR(parabola->point_at(ZQReal(2)).y.value, 8, 1e-6);
}

// y = a x² + b has two handles: the first, grabbed far out, takes a and puts the curve through
// (2, 9); the second, with a held, takes b and puts it through (0, 3); a third is refused and
// changes nothing. A handle moved at its parameter moves its variable; a translated image of the
// graph and a plain point have no handle to take.
TEST_F(SymDraggableCurveTest, CurveHandlesMoveAndRefuseAFullList) {
  const gobject_ptr g = engine.add_function(a * x * x + b, x);
  ASSERT_EQ(engine.curve_handle_count(g.Get()), 2);
  SymDraggableCurve* drag = SymDraggableCurve::ForObject(g.Get());
  auto value = [&](const wchar_t* name) {
    for (std::int32_t i = 0; i < drag->VariableCount(); ++i)
      if (drag->Variable(i).AsString(15) == CEString(name)) return drag->VariableValue(i).value;
    return -1.0;
  };
  SymScalarList handles;
  const ZQReal t = engine.move_curve_handle_to(g.Get(), s_point(2, 9), handles);
  EXPECT_GT(t.value, 0);
  ASSERT_EQ(handles.Count(), 1);
  EXPECT_EQ(handles.First()->AsString(15), CEString(L"a"));
  EXPECT_NEAR(value(L"a"), 2, 1e-3);
  EXPECT_NEAR(g->point_at(ZQReal(2)).y.value, 9, 1e-3);
  engine.move_curve_handle_to(g.Get(), s_point(0, 3), handles);
  ASSERT_EQ(handles.Count(), 2);
  EXPECT_NEAR(value(L"b"), 3, 1e-3);
  EXPECT_NEAR(value(L"a"), 2, 1e-3);
  EXPECT_EQ(engine.move_curve_handle_to(g.Get(), s_point(1, 0), handles).value, 0);
  EXPECT_EQ(handles.Count(), 2);
  EXPECT_NEAR(g->point_at(ZQReal(1)).y.value, 5, 1e-3);

  engine.move_curve_handle(g.Get(), ZQReal(3), s_point(3, 21));
  EXPECT_NEAR(g->point_at(ZQReal(3)).y.value, 21, 1e-3);
  EXPECT_NEAR(value(L"b"), 3, 1e-3);

  const gobject_ptr p = engine.add_point_xy(SymScalar(0), SymScalar(0), false);
  const gobject_ptr q = engine.add_point_xy(SymScalar(1), SymScalar(1), false);
  const gobject_ptr shift =
      engine.add_translation(engine.add_vector(p.Get(), q.Get(), false).Get());
  engine.clear_flags();
  engine.flag_object(*g);
  engine.transform_flagged(*shift, nullptr);
  gobject* image = nullptr;
  engine.objects().for_each([&](gobject& o) {
    if (o.kind() == gk_function && &o != g.Get()) image = &o;
  });
  ASSERT_NE(image, nullptr);
  SymScalarList none;
  EXPECT_EQ(engine.move_curve_handle_to(image, s_point(1, 1), none).value, 0);
  EXPECT_EQ(engine.curve_handle_count(p.Get()), 0);
  EXPECT_EQ(engine.move_curve_handle_to(p.Get(), s_point(1, 1), none).value, 0);
}

}  // namespace
