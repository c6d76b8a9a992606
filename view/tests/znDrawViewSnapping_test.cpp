// Snapping: which objects under the pointer a new point attaches to, by the families of the
// kinds list and the mask; the mask bits' kind codes as stored with figures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/items/znItem.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "render/renderers/znItemTarget.h"
#include "view/znDrawView.h"

namespace {

// An object that reports a kind and nothing else: the classifier reads only kinds, but for a
// segment's middle.
class SnapKindObject final : public gobject {
 public:
  explicit SnapKindObject(std::int32_t code) : code_(code) {}
  std::int32_t kind() const override { return code_; }

 private:
  std::int32_t code_;
};

// An item that only carries its object, as the picked targets hand them over.
class SnapCarrierItem final : public znItem {
 public:
  explicit SnapCarrierItem(gobject_ptr object) : object_(std::move(object)) {}
  void Accept(znItemVisitor&, const znItemHandle&) override {}
  int GetDisplayCategory() const override { return 0; }
  wxString GetTypeName() const override { return "carrier"; }
  gobject_ptr GetGeometry() const override { return object_; }

 private:
  gobject_ptr object_;
};

class SnapClassificationTest : public ::testing::Test {
 protected:
  // Targets over objects of the kinds, each an item of its own.
  znDrawView::TargetList Targets(const std::vector<gobject_ptr>& objects) {
    znDrawView::TargetList targets;
    for (const gobject_ptr& object : objects) {
      items_.push_back(std::make_shared<SnapCarrierItem>(object));
      targets.push_back(std::make_shared<znItemTarget>(items_.back(), -1));
    }
    return targets;
  }
  static gobject_ptr Kind(std::int32_t code) { return gobject_ptr(new SnapKindObject(code)); }
  // A segment from (0, 0) to (2, 0): its middle (1, 0).
  gobject_ptr Segment() {
    ends_.push_back(gobject_ptr(new gpoint(s_point(0, 0))));
    ends_.push_back(gobject_ptr(new gpoint(s_point(2, 0))));
    return gobject_ptr(new gsegment(ends_[ends_.size() - 2].Get(), ends_.back().Get()));
  }
  int Classify(const std::vector<gobject_ptr>& objects, int mask, const s_region& region) {
    first = second = gobject_ptr();
    return view_.ClassifySnapTargets(Targets(objects), first, second, region, mask);
  }

  znDrawView view_;
  std::vector<std::shared_ptr<znItem>> items_;
  std::vector<gobject_ptr> ends_;
  gobject_ptr first, second;
  // Around (5, 5): no segment's middle lies in it.
  const s_region away = s_region(4, 4, 6, 6);
};

TEST(SnapKindCodes, TheMaskBitsAdmitTheKindsOfTheStoredCodes) {
  // The codes a figure file stores, with the family that decides how each snaps.
  const struct {
    std::int32_t code;
    graph_family family;
  } kCodes[] = {
      {6, graph_family::point},      {7, graph_family::straight},   {11, graph_family::straight},
      {14, graph_family::straight},  {4, graph_family::round},      {5, graph_family::round},
      {2, graph_family::conic},      {27, graph_family::conic},     {18, graph_family::curve},
      {19, graph_family::curve},     {22, graph_family::curve},     {23, graph_family::curve},
      {24, graph_family::curve},     {25, graph_family::curve},     {26, graph_family::curve},
      {30, graph_family::transform}, {31, graph_family::transform}, {32, graph_family::transform},
      {33, graph_family::transform},
  };
  for (const auto& c : kCodes) EXPECT_EQ(family_of_kind(c.code), c.family) << c.code;
  EXPECT_EQ(gk_point, 6);
  EXPECT_EQ(gk_line, 7);
  EXPECT_EQ(gk_segment, 11);
  EXPECT_EQ(gk_vector, 14);
  EXPECT_EQ(gk_translation, 30);
  EXPECT_EQ(gk_reflection, 31);
  EXPECT_EQ(gk_rotation, 32);
  EXPECT_EQ(gk_dilatation, 33);
}

TEST_F(SnapClassificationTest, ATableOfTargetListsAndMasks) {
  struct Case {
    std::string name;
    std::vector<std::int32_t> kinds;
    int mask;
    int code;
    int firstIndex;   // which listed object comes back first, -1 none
    int secondIndex;  // and second
  };
  const Case kCases[] = {
      {"nothing", {}, 127, 0, -1, -1},
      {"a point", {gk_point}, 127, 1, 0, -1},
      {"a point behind a line", {gk_line, gk_point}, 127, 1, 1, -1},
      {"a line", {gk_line}, 127, 3, 0, -1},
      {"a segment", {gk_segment}, 127, 3, 0, -1},
      {"a vector", {gk_vector}, 127, 3, 0, -1},
      {"a circle", {gk_circle}, 127, 3, 0, -1},
      {"two lines cross", {gk_line, gk_segment}, 127, 4, 0, 1},
      {"a circle and a vector", {gk_circle, gk_vector}, 127, 4, 0, 1},
      {"two without crossings", {gk_line, gk_segment}, 126, 3, 0, -1},
      {"a third is not looked at", {gk_line, gk_segment, gk_point}, 127, 4, 0, 1},
      {"a conic with a line after it", {gk_ellipse, gk_line}, 127, 5, 0, 1},
      {"a line with a conic after it", {gk_line, gk_central_conic}, 127, 5, 1, 0},
      {"a conic with a circle", {gk_ellipse, gk_circle}, 127, 5, 0, -1},
      {"a curve", {gk_function}, 127, 5, 0, -1},
      {"a locus after a line", {gk_line, gk_locus}, 127, 3, 0, -1},
      {"a translation", {gk_translation}, 0x100, 6, 0, -1},
      {"a rotation under 127", {gk_rotation}, 127, 0, -1, -1},
      {"points masked out", {gk_point, gk_line}, 127 & ~0x2, 3, 1, -1},
      {"segments masked out", {gk_segment}, 127 & ~0x8, 0, -1, -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<gobject_ptr> objects;
    for (const std::int32_t kind : c.kinds) objects.push_back(Kind(kind));
    EXPECT_EQ(Classify(objects, c.mask, away), c.code);
    EXPECT_EQ(first.Get(), c.firstIndex < 0 ? nullptr : objects[c.firstIndex].Get());
    EXPECT_EQ(second.Get(), c.secondIndex < 0 ? nullptr : objects[c.secondIndex].Get());
  }
}

TEST_F(SnapClassificationTest, WithoutCrossingsTheSegmentAimedAtByItsMiddleTakesThePoint) {
  const gobject_ptr line = Kind(gk_line), segment = Segment();
  const s_region middle(0.9, -0.1, 1.1, 0.1);
  EXPECT_EQ(Classify({line, segment}, 126, middle), 3);
  EXPECT_EQ(first.Get(), segment.Get());
  EXPECT_EQ(second.Get(), nullptr);
  // Away from its middle the first object stays.
  EXPECT_EQ(Classify({line, segment}, 126, away), 3);
  EXPECT_EQ(first.Get(), line.Get());
}

}  // namespace
