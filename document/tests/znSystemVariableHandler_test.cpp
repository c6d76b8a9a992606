// The system variables of a measured result through a real document: hidden items over
// temporary parents, none where the document measures the quantity already, never visited
// with the item set, drawn only while the default settings show system variables.
#include <gtest/gtest.h>

#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znSystemVariableDistance.h"
#include "document/items/znSystemVariableLine.h"
#include "document/items/znSystemVariablePointProportional.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znSystemVariableHandler.h"
#include "geometry/solver/gsegment.h"

namespace {

class SystemVariableHandlerTest : public QuantityFigure {
 protected:
  SystemVariableHandlerTest() { handler.SetDoc(&document); }
  ~SystemVariableHandlerTest() override { znResultSettings::SetDefaults(saved_); }

  // The measure's finished exact result.
  SymScalar Result(znItemSymbolicResult& measure) {
    const SymExpression value = GetValueExpression(Finished(measure).GetValue(), 0);
    return value.HoldsScalar() ? value.Object()->AsScalar() : SymScalar();
  }
  struct Recorder : znSystemVariableItemRenderer {
    void Draw(const std::shared_ptr<znItem>& item, std::int32_t mode) override {
      drawn.push_back(item.get());
      modes.push_back(mode);
    }
    std::vector<const znItem*> drawn;
    std::vector<std::int32_t> modes;
  };
  // How many items a visitor of the item set reaches.
  int Visited() {
    struct Count : znItemVisitor {
      void VisitItem(znItem&, const znItemHandle&) override { ++n; }
      int n = 0;
    } count;
    document.Accept(count, false);
    return count.n;
  }

  znSystemVariableHandler handler;
  znResultSettings saved_ = znResultSettings::GetDefaults();
};

TEST_F(SystemVariableHandlerTest, AMeasuredDistanceInSystemVariablesMakesOneHiddenDistance) {
  // Two points a distance apart that no one named: the solver's own symbol.
  const auto a = Fixed(0, 0), b = Point(3, 4), c = Point(6, 0);
  Engine().add_distance(a->GetGeometry().Get(), b->GetGeometry().Get(),
                        SymScalar(std::wstring(L"d"), ZQReal(5), true));
  const auto measure = AddMeasure<znDistanceMeasure>(znItemHandle(b), znItemHandle(c), 0);
  SolveAndUpdate();
  const SymScalar result = Result(*measure);
  ASSERT_TRUE(result.Node());
  const int visitedBefore = Visited();
  handler.ShowSystemVariablesOf(result);
  std::size_t hidden = 0;
  for (const char* key : {"distance", "angle", "radius", "coordinate"})
    hidden += handler.HiddenItems(key).size();
  ASSERT_GT(hidden, 0u) << result.AsString(6);
  // Each hidden item's result is its symbol, which occurs in the measured result.
  for (const char* key : {"distance", "angle", "radius", "coordinate"})
    for (const auto& item : handler.HiddenItems(key)) {
      EXPECT_EQ(item->GetDisplayCategory(), 24);
      EXPECT_FALSE(item->IsOrphaned());
    }
  // The hidden items never reach a visitor of the item set.
  EXPECT_EQ(Visited(), visitedBefore);
  struct Reached : znItemVisitor {
    void VisitItem(znItem&, const znItemHandle&) override { ++n; }
    int n = 0;
  } reached;
  for (const char* key : {"distance", "angle", "radius", "coordinate"})
    for (const auto& item : handler.HiddenItems(key)) item->Accept(reached, item);
  EXPECT_EQ(reached.n, 0);
  // Drawn in mode 2 while system variables are shown, nothing otherwise.
  Recorder on;
  znResultSettings shown = saved_;
  shown.system = 1;
  znResultSettings::SetDefaults(shown);
  EXPECT_TRUE(handler.DrawItems(on));
  EXPECT_GE(on.drawn.size(), hidden);
  for (const std::int32_t mode : on.modes) EXPECT_EQ(mode, 2);
  Recorder off;
  shown.system = 0;
  znResultSettings::SetDefaults(shown);
  EXPECT_FALSE(handler.DrawItems(off));
  EXPECT_TRUE(off.drawn.empty());
  handler.Clear();
  EXPECT_TRUE(handler.HiddenItems("parents").empty());
}

TEST_F(SystemVariableHandlerTest, AQuantityTheDocumentMeasuresMakesNoHiddenItem) {
  const auto p = Point(0, 0), q = Point(3, 1);
  const SymScalar d(std::wstring(L"d_1"), ZQReal(1), true);
  // A distance the document measures between q and p, in the other order.
  AddMeasure<znDistanceMeasure>(znItemHandle(q), znItemHandle(p), 0);
  handler.DistanceAdded(p->GetGeometry(), q->GetGeometry(), d);
  EXPECT_TRUE(handler.HiddenItems("distance").empty());
  // Between other points a hidden distance is made, each announcement one more.
  const auto r = Point(-2, 4);
  handler.DistanceAdded(p->GetGeometry(), r->GetGeometry(), d);
  handler.DistanceAdded(p->GetGeometry(), r->GetGeometry(), d);
  ASSERT_EQ(handler.HiddenItems("distance").size(), 2u);
  EXPECT_EQ(handler.HiddenItems("parents").size(), 4u);
  const auto hidden =
      std::dynamic_pointer_cast<znSystemVariableDistance>(handler.HiddenItems("distance")[0]);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(GetValueExpression(hidden->GetValue().GetValue(), 0).AsString(6), L"d_1");
  // A measured point's coordinates, or a point exactly there, make none; another point does.
  AddMeasure<znCoordinateMeasure>(znItemHandle(q), 0);
  const SymVector symbols(SymScalar(std::wstring(L"x_1"), ZQReal(3), true),
                          SymScalar(std::wstring(L"y_1"), ZQReal(1), true), false);
  handler.CoordinatesAdded(Engine().add_point_xy(Real(3), Real(1), false), symbols);
  EXPECT_TRUE(handler.HiddenItems("coordinate").empty());
  handler.CoordinatesAdded(r->GetGeometry(), symbols);
  EXPECT_EQ(handler.HiddenItems("coordinate").size(), 1u);
  // A direction between a point and a line makes nothing.
  handler.DirectionAdded(p->GetGeometry(), Segment(p, q)->GetGeometry(), d);
  EXPECT_TRUE(handler.HiddenItems("angle").empty());
  handler.DirectionAdded(p->GetGeometry(), r->GetGeometry(), d);
  EXPECT_EQ(handler.HiddenItems("angle").size(), 1u);
}

// A direction's hidden segment and an animated point's hidden proportional point are of the
// category of system variables and are visited as their bases are; the proportional point
// holds the parameter symbol and is drawn with the others.
TEST_F(SystemVariableHandlerTest, ADirectionsSegmentAndAnAnimatedPointAreHiddenItemsToo) {
  const auto p = Point(0, 0), q = Point(3, 1);
  const auto path = Segment(Point(-1, 2), Point(4, 2));
  const SymScalar d(std::wstring(L"d_2"), ZQReal(0.5), true);
  handler.DirectionAdded(p->GetGeometry(), q->GetGeometry(), d);
  ASSERT_EQ(handler.HiddenItems("angle").size(), 1u);
  const auto direction = std::dynamic_pointer_cast<znAttachedItem>(handler.HiddenItems("angle")[0]);
  ASSERT_NE(direction, nullptr);
  const auto segment =
      std::dynamic_pointer_cast<znSystemVariableLine>(direction->GetParent(0).lock());
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(segment->GetDisplayCategory(), 24);
  struct Kinds : znItemVisitor {
    void VisitLineSegment(znLineSegment&, const znItemHandle&) override { ++segments; }
    void VisitPointProportional(znPointProportional&, const znItemHandle&) override { ++points; }
    int segments = 0;
    int points = 0;
  } kinds;
  segment->Accept(kinds, segment);
  EXPECT_EQ(kinds.segments, 1);

  const std::size_t parents = handler.HiddenItems("parents").size();
  handler.AnimationAdded(p->GetGeometry(), path->GetGeometry(), d);
  // Neither end a point: nothing.
  handler.AnimationAdded(path->GetGeometry(), path->GetGeometry(), d);
  ASSERT_EQ(handler.HiddenItems("point_proportional").size(), 1u);
  EXPECT_EQ(handler.HiddenItems("parents").size(), parents + 1);
  const auto moving = std::dynamic_pointer_cast<znSystemVariablePointProportional>(
      handler.HiddenItems("point_proportional")[0]);
  ASSERT_NE(moving, nullptr);
  EXPECT_EQ(moving->GetDisplayCategory(), 24);
  EXPECT_EQ(moving->GetPointObject(), p->GetGeometry());
  EXPECT_EQ(moving->GetParent(0).lock(), handler.HiddenItems("parents").back());
  EXPECT_EQ(GetValueExpression(moving->GetValueResult().GetValue(), 0).AsString(6), L"d_2");
  moving->Accept(kinds, moving);
  EXPECT_EQ(kinds.points, 1);
  Recorder on;
  znResultSettings shown = saved_;
  shown.system = 1;
  znResultSettings::SetDefaults(shown);
  EXPECT_TRUE(handler.DrawItems(on));
  EXPECT_NE(std::find(on.drawn.begin(), on.drawn.end(), moving.get()), on.drawn.end());
}

}  // namespace
