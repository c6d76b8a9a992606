// Change notices of the view geometry: one per outermost change, with its flags, to live handlers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/geometry/tests/support/FakeWindowGeometry.h"
#include "render/geometry/znViewGeometry.h"

namespace znViewGeometryHandlers_test {

// Records the flags of every notice a view geometry sends and compares the whole sequence, so an
// extra, missing or reordered notice fails as surely as a wrong flag. The flags are bits that add
// up: a pan gives 1, a zoom 2, both together 3, a model scale 5 and a reset 7. The tests run
// changes singly, inside nested scopes and through a copied geometry, and clear the record
// wherever the set-up has sent notices of its own. The geometry holds its handlers weakly, so a
// test must keep a handler's shared pointer for as long as it expects notices.
class RecordingZoomHandler final : public znZoom::Handler {
 public:
  void OnZoomChanged(int flags) override { flags_.push_back(flags); }
  std::vector<int> flags_;
};

struct Listened {
  // The handler member is what keeps the recorder alive; registering it does not.
  Listened() : handler(std::make_shared<RecordingZoomHandler>()) { geometry.AddHandler(handler); }
  FakeWindowGeometry geometry;
  std::shared_ptr<RecordingZoomHandler> handler;
};

TEST(znViewGeometryHandlers, EachChangeNotifiesOnceWithItsFlags) {
  struct Case {
    const char* name;
    void (*change)(znViewGeometry&);
    std::vector<int> flags;
  };
  // SetPan outside a scope gives two notices of 1, while SetZoomAndPan merges its parts into one
  // 3. The refused scale, 0.00005, lies under the lower limit of 0.0001 and gives none.
  const Case cases[] = {
      {"Pan", [](znViewGeometry& g) { g.Pan(s_vector(1, 2)); }, {1}},
      {"ResetPan", [](znViewGeometry& g) { g.ResetPan(); }, {1}},
      {"SetPan without a scope", [](znViewGeometry& g) { g.SetPan(s_vector(1, 2)); }, {1, 1}},
      {"Zoom", [](znViewGeometry& g) { g.Zoom(2); }, {2}},
      {"ZoomOut", [](znViewGeometry& g) { g.ZoomOut(); }, {2}},
      {"SetZoomAndPan", [](znViewGeometry& g) { g.SetZoomAndPan(2, s_vector(3, 4)); }, {3}},
      {"SetZoomAndPageOffset",
       [](znViewGeometry& g) { g.SetZoomAndPageOffset(2, s_vector(3, 4)); },
       {3}},
      {"SetModelScale", [](znViewGeometry& g) { g.SetModelScale(5); }, {5}},
      {"ScaleModelUp", [](znViewGeometry& g) { g.ScaleModelUp(); }, {5}},
      {"refused SetModelScale", [](znViewGeometry& g) { g.SetModelScale(0.00005); }, {}},
      {"TranslateModel", [](znViewGeometry& g) { g.TranslateModel(s_vector(1, 1)); }, {1}},
      {"CentreOn", [](znViewGeometry& g) { g.CentreOn(s_point(1, 1)); }, {1}},
      {"Reset", [](znViewGeometry& g) { g.Reset(); }, {7}},
      {"SetResolution", [](znViewGeometry& g) { g.SetResolution(wxSize(120, 120)); }, {7}},
  };
  for (const Case& c : cases) {
    Listened l;
    c.change(l.geometry);
    EXPECT_EQ(l.handler->flags_, c.flags) << c.name;
  }
}

TEST(znViewGeometryHandlers, SetZoomAndPanAndModelScaleLeaveWhatTheyPromise) {
  Listened l;
  l.geometry.SetModelOrigin(s_point(100, 50));
  l.handler->flags_.clear();
  ASSERT_TRUE(l.geometry.SetModelScale(3, 4));
  EXPECT_NEAR(l.geometry.GetModelOrigin().x.value, 100, 1e-12);
  EXPECT_NEAR(l.geometry.GetModelOrigin().y.value, 50, 1e-12);
  EXPECT_EQ(l.handler->flags_, std::vector<int>{5});

  l.geometry.SetResolution(wxSize(96, 96));
  l.handler->flags_.clear();
  l.geometry.SetZoomAndPan(2.5, s_vector(-3, 7));
  EXPECT_NEAR(l.geometry.ScaleToDevice().value, 2.5, 1e-12);
  EXPECT_EQ(l.geometry.GetPan(), s_vector(-3, 7));
  EXPECT_EQ(l.handler->flags_, std::vector<int>{3});

  // This copy of the state before the refused call supplies the scale that must survive it.
  const znViewGeometry before = l.geometry;
  l.handler->flags_.clear();
  EXPECT_FALSE(l.geometry.SetModelScale(0.00005));
  EXPECT_TRUE(l.handler->flags_.empty());
  EXPECT_EQ(l.geometry.GetModelScaleX(), before.GetModelScaleX());
}

TEST(znViewGeometryHandlers, NestedScopesNotifyOnceAtTheOutermostEnd) {
  Listened l;
  {
    // The flags gather as 1 | 2 | 1 = 3 and go out when this scope is destroyed; the end of the
    // inner one sends nothing.
    znViewGeometry::ChangeScope outer(&l.geometry, 0);
    l.geometry.Pan(s_vector(1, 0));
    {
      znViewGeometry::ChangeScope inner(&l.geometry, 0);
      l.geometry.Zoom(2);
    }
    l.geometry.SetPan(s_vector(0, 5));
    EXPECT_TRUE(l.handler->flags_.empty());
  }
  EXPECT_EQ(l.handler->flags_, std::vector<int>{3});
  // A scope without a geometry does nothing.
  { znViewGeometry::ChangeScope none(nullptr, 7); }
  EXPECT_EQ(l.handler->flags_.size(), 1u);
}

TEST(znViewGeometryHandlers, HandlersWhoseOwnersAreGoneAreSkippedAndDropped) {
  Listened l;
  auto gone = std::make_shared<RecordingZoomHandler>();
  auto last = std::make_shared<RecordingZoomHandler>();
  l.geometry.AddHandler(gone);
  l.geometry.AddHandler(last);
  gone.reset();
  // An expired handler still counts until the next notice or AddHandler sweeps the list.
  EXPECT_EQ(l.geometry.GetHandlerCount(), 3u);
  l.geometry.Zoom(2);
  EXPECT_EQ(l.handler->flags_, std::vector<int>{2});
  EXPECT_EQ(last->flags_, std::vector<int>{2});
  EXPECT_EQ(l.geometry.GetHandlerCount(), 2u);

  // Without a notice in between, the next AddHandler drops it.
  auto other = std::make_shared<RecordingZoomHandler>();
  l.geometry.AddHandler(other);
  last.reset();
  auto fourth = std::make_shared<RecordingZoomHandler>();
  // Before this call the list holds the fixture's handler, last and other; last is swept as fourth
  // comes in, so the count stays 3 instead of reaching 4.
  l.geometry.AddHandler(fourth);
  EXPECT_EQ(l.geometry.GetHandlerCount(), 3u);
  // An empty pointer is not added.
  l.geometry.AddHandler(std::weak_ptr<znZoom::Handler>());
  EXPECT_EQ(l.geometry.GetHandlerCount(), 3u);
}

TEST(znViewGeometryHandlers, ACopyNotifiesTheSourcesHandlersAndOutlivesTheSource) {
  auto handler = std::make_shared<RecordingZoomHandler>();
  auto source = std::make_unique<FakeWindowGeometry>();
  source->AddHandler(handler);
  FakeWindowGeometry copy;
  // Assignment copies the list of handlers, so the copy needs nothing from the source afterwards.
  copy = *source;
  source.reset();
  copy.Zoom(2);
  copy.ScaleModelDown();
  EXPECT_EQ(handler->flags_, (std::vector<int>{2, 5}));
}

}  // namespace znViewGeometryHandlers_test
