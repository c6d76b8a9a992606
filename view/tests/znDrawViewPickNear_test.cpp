// Picking near items against what a plainer pick gives: the pickers' note that an item draws no
// highlight must never outlive a change, and on a crowded painted figure every answer of the
// walk over the items near the box is that of a visit of every item of the document.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/items/znSelectionMark.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocStorage.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "fileformat/znDocFileStorage.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "render/renderers/znItemTarget.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"
#include "view/znItemExtentStore.h"
#include "view/znPickClosestItemsTargetVisitor.h"
#include "view/znPickItemTargetVisitor.h"

namespace {

// The program's storage: steps are snapshots that undo restores.
class PickNearTest : public FigureViewTest {
 protected:
  PickNearTest() : storage_(znDocFileStorage::InstallForProgram()) {}
  ~PickNearTest() override { znDocStorage::Install(std::move(storage_)); }

 private:
  std::unique_ptr<znDocStorage> storage_;
};

// Every answer of both pickers, with hidden items or without, at each pixel of a row.
struct PickNearAnswers {
  std::vector<std::pair<const znItem*, int>> single;
  std::vector<std::vector<std::pair<const znItem*, int>>> closest;
  bool operator==(const PickNearAnswers& other) const {
    return single == other.single && closest == other.closest;
  }
};

PickNearAnswers PickNearAlong(znDrawView* view, int y, int x0, int x1) {
  PickNearAnswers answers;
  for (int x = x0; x <= x1; ++x)
    for (const int flags : {0, 2}) {
      const auto target = view->PickTarget({x, y}, 5, flags);
      answers.single.emplace_back(target ? target->item.lock().get() : nullptr,
                                  target ? target->index : -1);
      std::vector<std::pair<const znItem*, int>> list;
      for (const auto& found : view->PickClosestTargets({x, y}, 10, flags))
        list.emplace_back(found->item.lock().get(), found->index);
      answers.closest.push_back(std::move(list));
    }
  return answers;
}

// Each change between two paints: the picks after it, made while the pickers' notes from before
// stand, must be those made once every note is void; the marks must show in some answer.
TEST_F(PickNearTest, EveryChangeBetweenPaintsShowsInTheNextPick) {
  const auto a = PointAt({300, 300});
  const auto b = PointAt({340, 300});
  const auto c = PointAt({380, 300});
  const auto d = PointAt({420, 320});
  ASSERT_TRUE(a && b && c && d);
  const std::shared_ptr<znItem> line = document->AddLineSegment(b, d);
  ASSERT_TRUE(line);
  Paint();
  const std::size_t count = document->itemSet->Size();
  wxCommandProcessor* history = document->GetCommandProcessor();
  ASSERT_NE(history, nullptr);

  struct Change {
    const char* name;
    std::function<void()> apply;
    bool shows;  // whether some answer must differ from the one before
  };
  const std::vector<Change> changes = {
      {"selecting a point", [&] { b->SetSelected(true); }, true},
      {"clearing the selection", [&] { document->ClearSelection(); }, true},
      {"highlighting the segment", [&] { document->HighlightItems({line}, 3); }, true},
      {"highlighting nothing", [&] { document->HighlightItems({line}, -1); }, true},
      {"hiding a point", [&] { document->SetItemHidden(c, true); }, true},
      {"showing it again", [&] { document->SetItemHidden(c, false); }, true},
      {"selecting and deleting a point",
       [&] {
         document->ClearSelection();
         a->SetSelected(true);
         SendCommand("EDIT_DELETE");
         EXPECT_LT(document->itemSet->Size(), count);
         // Still recorded and alive with its undo step, but no longer the figure's.
         const PickNearAnswers answers = PickNearAlong(view, 300, 280, 440);
         for (const auto& [item, key] : answers.single) EXPECT_NE(item, a.get());
         for (const auto& list : answers.closest)
           for (const auto& [item, key] : list) EXPECT_NE(item, a.get());
       },
       true},
      // The figure comes back but is not drawn yet: what the pickers see waits for the paint.
      {"undoing the deletion",
       [&] {
         history->Undo();
         EXPECT_EQ(document->itemSet->Size(), count);
       },
       false},
      {"painting again", [&] { Paint(); }, true},
      // The undo brought back new items: the old handles reach none of them.
      {"selecting everything", [&] { document->SelectAll(); }, true},
  };
  for (const Change& change : changes) {
    // Twice, so the notes are taken and then read.
    PickNearAlong(view, 300, 280, 440);
    const PickNearAnswers before = PickNearAlong(view, 300, 280, 440);
    change.apply();
    const PickNearAnswers after = PickNearAlong(view, 300, 280, 440);
    znSelectionSerial::Bump();
    const PickNearAnswers unnoted = PickNearAlong(view, 300, 280, 440);
    EXPECT_TRUE(after == unnoted) << change.name;
    if (change.shows) {
      EXPECT_FALSE(after == before) << change.name;
    }
  }
}

// Both pickers on a crowded figure of every rank the renderers give (points, segments near and
// away from their middles, graphs, measures with labels, circles and filled polygons, stacked in
// a mixed drawing order), some selected and some hidden, must answer at each box as a visit of
// every item of the document in drawing order does: the single picker topmost first, the
// closest one bottom first, with none of the walk's shortcuts.
TEST_F(PickNearTest, BothPickersAnswerAsAVisitOfEveryItem) {
  std::mt19937 random(72118);
  std::uniform_int_distribution<int> x(250, 550), y(200, 400), kind(0, 9), offset(-60, 60);
  document->GetEngine();
  SymFigureEngine* engine = document->engine.get();
  ASSERT_NE(engine, nullptr);
  // Made in the engine and handed to the document one by one, solved once at the end.
  const auto engineAt = [&](const wxPoint& device) {
    const s_point at = Model(device);
    return engine->add_point_xy(SymScalar(at.get_x()), SymScalar(at.get_y()), false);
  };
  std::vector<std::shared_ptr<znPoint>> points;
  std::vector<gobject_ptr> kept;
  std::vector<wxPoint> probes;
  const auto anyPoint = [&] {
    return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random)];
  };
  const auto addPoint = [&] {
    const wxPoint at(x(random), y(random));
    points.push_back(std::make_shared<znPoint>(engineAt(at)));
    document->AddItem(points.back());
    probes.push_back(at);
  };
  for (int i = 0; i < 12; ++i) addPoint();
  for (int i = 0; i < 300; ++i) {
    const int k = kind(random);
    if (k <= 2) {
      addPoint();
    } else if (k <= 5) {
      const auto a = anyPoint(), b = anyPoint();
      if (a == b) continue;
      document->AddItem(std::make_shared<znLineSegment>(
          engine->add_segment(a->GetGeometry().Get(), b->GetGeometry().Get(), false)));
      // At the middle a segment ranks below its class.
      const wxPoint p = DeviceOf(a), q = DeviceOf(b);
      probes.push_back({(p.x + q.x) / 2, (p.y + q.y) / 2});
    } else if (k == 6) {
      const auto centre = anyPoint();
      kept.push_back(engineAt(DeviceOf(centre) + wxPoint(offset(random), offset(random))));
      document->AddItem(std::make_shared<znCircle>(
          engine->add_circle(centre->GetGeometry().Get(), kept.back().Get(), false)));
    } else if (k == 7) {
      const wxPoint at = DeviceOf(anyPoint());
      std::vector<gobject*> corners;
      for (const wxPoint& corner :
           {wxPoint(-30, -20), wxPoint(35, -25), wxPoint(25, 30), wxPoint(-20, 25)}) {
        kept.push_back(engineAt(at + corner));
        corners.push_back(kept.back().Get());
      }
      document->AddItem(std::make_shared<znPolygon>(engine->add_polygon(corners)));
    } else if (k == 8) {
      const auto a = anyPoint(), b = anyPoint();
      if (a != b)
        document->AddItem(std::make_shared<znDistanceMeasure>(znResultSettings::BuiltIn(),
                                                              document->resultManager,
                                                              document->evaluateHandler, a, b, 0));
    } else if (i % 3 == 0) {
      const SymScalar t(std::wstring(L"x"), ZQReal(0), false);
      const SymScalar f = sin(t * SymScalar(ZQReal(0.5 + i % 7))) * SymScalar(3) +
                          SymScalar(ZQReal(offset(random) / 10.0));
      document->AddItem(std::make_shared<znCartesianFunction>(engine->add_function(f, t)));
    }
  }
  { znDocResolveConstraints lock(document); }
  std::vector<std::shared_ptr<znItem>> all;
  struct Collect : znItemVisitor {
    void VisitItem(znItem&, const znItemHandle& self) override { found->push_back(self.lock()); }
    std::vector<std::shared_ptr<znItem>>* found;
  } collect;
  collect.found = &all;
  document->Accept(collect, 1);
  for (std::size_t i = 0; i < all.size(); i += 9) all[i]->SetSelected(true);
  for (std::size_t i = 4; i < all.size(); i += 13) document->SetItemHidden(all[i], true);
  Paint();
  ASSERT_GT(view->itemExtents.GetCount(), 200u);
  for (int i = 0; i < 300; ++i) probes.push_back({x(random), y(random)});

  using Answer = std::pair<const znItem*, int>;
  const auto answerOf = [](const std::shared_ptr<znItemTarget>& target) {
    return target ? Answer(target->item.lock().get(), target->index) : Answer(nullptr, -1);
  };
  std::size_t hits = 0, lists = 0;
  for (const wxPoint& at : probes)
    for (const int flags : {0, 2}) {
      const wxRect box(at.x - 5, at.y - 5, 10, 10);
      znPickItemTargetVisitor single(view, flags, box);
      document->Accept(single, 2);
      const Answer picked = answerOf(view->PickTarget(at, 5, flags));
      EXPECT_EQ(picked, answerOf(single.target)) << at.x << "," << at.y << " flags " << flags;
      hits += picked.first != nullptr;

      znPickClosestItemsTargetVisitor closest(view, flags, box);
      document->Accept(closest, 1);
      std::vector<Answer> walked, found;
      for (const auto& target : closest.result) walked.push_back(answerOf(target));
      for (const auto& target : view->PickClosestTargets(at, 10, flags))
        found.push_back(answerOf(target));
      EXPECT_EQ(found, walked) << at.x << "," << at.y << " flags " << flags;
      lists += found.size() > 1;
    }
  // The figure is crowded enough that most boxes hit something, many several things.
  EXPECT_GT(hits, probes.size());
  EXPECT_GT(lists, probes.size() / 2);
}

}  // namespace
