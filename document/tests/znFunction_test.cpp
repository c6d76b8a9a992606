// The curve items over one curve object: parametric and polar curves and loci, the shown rule
// of a sampled curve, locus identity and constancy, the document's cache invalidation and the
// domain carried to a curve's image.
#include "document/items/znFunction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znCartesianFunction.h"
#include "document/items/znFunctionView.h"
#include "document/items/znLocus.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPolarFunction.h"
#include "document/tests/support/CurveFigure.h"
#include "document/znCurveDomainUpdatedHandler.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

namespace {

// Fixture for curve items that wrap engine curves. The tests build the engine object first, then
// the item over it, and settle the figure before reading graphs or caches.
class CurveItems : public CurveFigure {
 protected:
  // The reset is called on the class and not on an object, so what it clears would otherwise
  // outlast this test's document.
  ~CurveItems() override { znFunctionView::Reset(); }
  // Wraps an engine curve in an item with its own stored domain and adds it to the document. The
  // bounds are not read from the engine object, so a caller wanting both to agree passes the same
  // numbers twice.
  template <class Item>
  std::shared_ptr<Item> Wrap(const gobject_ptr& object, double lo, double hi) {
    auto item = std::make_shared<Item>(object, ZQReal(lo), ZQReal(hi));
    document.AddItem(item);
    return item;
  }
  SymScalar t = Var(L"t", 0);
};

TEST_F(CurveItems, ParametricAndPolarCurvesAreSampledOverTheirStoredDomain) {
  // The first curve is an arc of radius 2 about the origin, the second a spiral of radius 1 + t.
  // Their domains differ, 0 to 3 and 0 to 6, so a mixed-up range would show.
  auto circle = Wrap<znParametricCurve>(
      Engine().add_parametric_curve(SymScalar(2) * cos(t), SymScalar(2) * sin(t), t, ZQReal(0),
                                    ZQReal(3)),
      0, 3);
  auto polar = Wrap<znPolarFunction>(
      Engine().add_polar_function(SymScalar(1) + t, t, ZQReal(0), ZQReal(6)), 0, 6);
  Settle();
  for (const auto& [item, lo, hi] :
       {std::tuple<znFunction*, double, double>{circle.get(), 0, 3}, {polar.get(), 0, 6}}) {
    const std::unique_ptr<Graph> graph = item->MakeGraph();
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->GetParameterRange().low.value, lo);
    EXPECT_EQ(graph->GetParameterRange().high.value, hi);
  }
  // A point of the spiral lies as far from the origin as its radius says: at u = 2.5 that is 3.5.
  const std::unique_ptr<Graph> spiral = polar->MakeGraph();
  for (double u : {0.0, 1.0, 2.5, 5.0})
    EXPECT_NEAR(std::hypot(spiral->X(ZQReal(u)).value, spiral->Y(ZQReal(u)).value), 1 + u, 1e-9);
  // Anchors: the parametric curve's start, the polar curve's middle.
  s_point at;
  // At t = 0 the arc starts at (2, 0). The spiral's middle is t = 3, where the radius is 4.
  ASSERT_TRUE(circle->FindAnchorPoint(at));
  EXPECT_NEAR(at.x.value, 2, 1e-12);
  EXPECT_NEAR(at.y.value, 0, 1e-12);
  ASSERT_TRUE(polar->FindAnchorPoint(at));
  EXPECT_NEAR(at.x.value, 4 * std::cos(3.0), 1e-9);
  EXPECT_EQ(circle->GetFunctionKind(), znFunction::kParametric);
  EXPECT_EQ(polar->GetFunctionKind(), znFunction::kPolar);
  SymScalar r;
  EXPECT_TRUE(polar->GetPolarRadius(r));
  EXPECT_FALSE(circle->GetPolarRadius(r));
  // The sum t + t is not a plain variable, and no graph is made for it.
  EXPECT_EQ(circle->MakeGraphAtParameter(t + t, ZQReal(1)), nullptr);
}

TEST_F(CurveItems, ACurveWhoseComputedPolylineIsEmptyIsNotShown) {
  auto f = std::make_shared<znCartesianFunction>(Engine().add_function(t * t, t));
  document.AddItem(f);
  Settle();
  EXPECT_TRUE(f->IsShown(nullptr, false));
  // A cache that has been set counts as computed, so an empty one means there is nothing to draw.
  // Before this call the curve was shown without any cache set.
  f->SetCache({});
  EXPECT_FALSE(f->IsShown(nullptr, false));
  f->SetCache(znSegmentList(1));
  EXPECT_TRUE(f->IsShown(nullptr, false));
  // An invalid cache is shown by the item rule, whatever it held.
  f->SetCache({});
  f->InvalidateCache();
  EXPECT_TRUE(f->IsShown(nullptr, false));
}

TEST_F(CurveItems, LociAreConstantWithoutTheirVariableAndTheSameByPointVariableAndKind) {
  const SymScalar s = Var(L"s", 0.5);
  auto moving = Point(0, 0);
  auto still = Point(1, 2);
  auto tracedItem = Point(0.5, 0.25);
  const gobject_ptr traced = tracedItem->GetGeometry();
  // The constraint puts the traced point at (s, s * s), which its starting place already meets for
  // s = 0.5. Nothing ties the other point to s, so its locus is constant and stays hidden.
  ASSERT_TRUE(Engine().add_coordinate(traced.Get(), s, s * s));
  auto locus = std::make_shared<znLocus>(Engine().add_locus(traced.Get(), s, ZQReal(-1), ZQReal(1)),
                                         ZQReal(-1), ZQReal(1), 0);
  auto fixed = std::make_shared<znLocus>(
      Engine().add_locus(still->GetGeometry().Get(), s, ZQReal(-1), ZQReal(1)), ZQReal(-1),
      ZQReal(1), 1);
  document.AddItem(locus);
  document.AddItem(fixed);
  Settle();
  // The solve refreshed both parametric forms.
  EXPECT_TRUE(locus->parametricValid);
  EXPECT_FALSE(locus->constant);
  EXPECT_TRUE(fixed->constant);
  EXPECT_FALSE(fixed->IsShown(nullptr, false));
  const std::unique_ptr<Graph> graph = locus->MakeGraph();
  // The graph is evaluated at the parameter given and not at the current s of 0.5: 0.75 squared is
  // 0.5625.
  EXPECT_NEAR(graph->Y(ZQReal(0.75)).value, 0.5625, 1e-9);
  EXPECT_EQ(locus->GetTracedPoint(), traced.Get());
  // The value 3 given with s does not spoil the match. The next three checks change the kind, the
  // variable and the point one at a time, and each change alone is enough to refuse it.
  EXPECT_TRUE(locus->IsSameLocus(traced.Get(), Var(L"s", 3), 0));
  EXPECT_FALSE(locus->IsSameLocus(traced.Get(), Var(L"s", 3), 1));
  EXPECT_FALSE(locus->IsSameLocus(traced.Get(), Var(L"u", 3), 0));
  EXPECT_FALSE(locus->IsSameLocus(moving->GetGeometry().Get(), Var(L"s", 3), 0));
  EXPECT_EQ(locus->GetFunctionKind(), znFunction::kLocus);
  EXPECT_FALSE(locus->FindAnchorPoint(*std::make_unique<s_point>()));
}

TEST_F(CurveItems, EverySolveAndEveryVariableChangeInvalidatesTheCurveCaches) {
  auto f = std::make_shared<znCartesianFunction>(Engine().add_function(Var(L"a", 1) * t, t));
  auto p =
      Wrap<znParametricCurve>(Engine().add_parametric_curve(t, t, t, ZQReal(0), ZQReal(1)), 0, 1);
  document.AddItem(f);
  Settle();
  // Gives both curves a valid cache. It has to run again before each trigger, since the previous
  // one left the caches invalid and the checks would pass without testing anything.
  const auto fill = [&] {
    for (znFunction* item : {static_cast<znFunction*>(f.get()), static_cast<znFunction*>(p.get())})
      item->SetCache(znSegmentList(1));
  };
  fill();
  document.Resolve();
  EXPECT_FALSE(f->IsCacheValid());
  EXPECT_FALSE(p->IsCacheValid());
  fill();
  document.OnEngineVariablesChanged(1);
  EXPECT_FALSE(f->IsCacheValid());
  EXPECT_FALSE(p->IsCacheValid());
  fill();
  variable_array values;
  // The values are written back just as they were read, and even that must invalidate the cache.
  document.GetVariableValues(values);
  document.SetVariables(values);
  EXPECT_FALSE(f->IsCacheValid());
}

TEST_F(CurveItems, ADomainCarriedToACurvesImageReachesTheImageItem) {
  const gobject_ptr graph = Engine().add_function(t * t, t);
  auto source = std::make_shared<znCartesianFunction>(graph);
  document.AddItem(source);
  auto centre = Point(0, 0);
  const gobject_ptr rotation =
      Engine().add_rotation(centre->GetGeometry().Get(), SymScalar(ZQReal(0.5)));
  // Flags choose what is transformed, so old ones are cleared first and the function is the only
  // object rotated.
  Engine().clear_flags();
  Engine().flag_object(*graph);
  Engine().transform_flagged(*rotation, nullptr);
  gobject_ptr imageObject;
  // A rotated graph need not be a function of x any more, so the image is looked for among the
  // parametric curves. The test makes no other curve of that kind.
  Engine().objects().for_each([&](gobject& o) {
    if (o.kind() == gk_parametric_curve || o.kind() == gk_draggable_parametric_curve)
      imageObject = gobject_ptr(&o);
  });
  ASSERT_TRUE(imageObject);
  // The item starts with -10 to 10, unlike the 1 to 3 set below, so the final checks can pass only
  // if the new domain arrived.
  auto image = Wrap<znParametricCurve>(imageObject, -10, 10);
  Settle();
  dynamic_cast<SymGAbstractParametricCurve*>(graph.Get())->SetDomain(ZQReal(1), ZQReal(3));
  znCurveDomainUpdatedHandler handler(&document);
  // The new domain was set on the source's engine object alone. This call carries it to the
  // rotated curve, and the handler passes it on to the item bound to that curve.
  Engine().propagate_domain(graph.Get(), &handler, nullptr);
  EXPECT_EQ(image->domainMinimum.value, 1);
  EXPECT_EQ(image->domainMaximum.value, 3);
  // An object bound to no function item changes nothing.
  handler.Notify(*centre->GetGeometry());
  EXPECT_EQ(image->domainMaximum.value, 3);
}

}  // namespace
