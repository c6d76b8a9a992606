// New results placed in the program's own frame, from the menus with the real keys: the area and
// the perimeter of one circle or triangle, and a circle's radius constraint, in the middle of the
// canvas and by its right edge, each end up readable: inside the canvas, on no other label and
// on no point, and still there after an undo and a redo of their step, also one made before
// their values reached the window.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znCircle.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/results/tests/support/EvaluationGate.h"
#include "document/znResultChangedEvent.h"
#include "fileformat/znDocXmlCommand.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znResultPlacementRoad_test {

// Holds the results the evaluations have published on their way to the document, so that the
// window has not heard of them, and hands them over, in their order, when let go.
class ResultDeliveryHold : public wxEventFilter {
 public:
  explicit ResultDeliveryHold(wxEvtHandler* document) : document_(document) {
    wxEvtHandler::AddFilter(this);
  }
  ~ResultDeliveryHold() override { Release(); }
  ResultDeliveryHold(const ResultDeliveryHold&) = delete;
  ResultDeliveryHold& operator=(const ResultDeliveryHold&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (!holding_ || event.GetEventType() != wxEVT_MENU ||
        event.GetId() != znResultChangedEvent::Id() || !dynamic_cast<znResultChangedEvent*>(&event))
      return Event_Skip;
    held_.emplace_back(event.Clone());
    return Event_Processed;
  }
  void Release() {
    if (!holding_) return;
    holding_ = false;
    wxEvtHandler::RemoveFilter(this);
    for (std::unique_ptr<wxEvent>& event : held_) wxQueueEvent(document_, event.release());
    held_.clear();
  }
  std::size_t Held() const { return held_.size(); }

 private:
  wxEvtHandler* document_;
  bool holding_ = true;
  std::vector<std::unique_ptr<wxEvent>> held_;
};

class ResultPlacementRoadTest : public FrameFigureSession {
 protected:
  bool Menu(const char* name) {
    MenuKeys keys(*frame, simulator);
    return keys.Choose(wxXmlResource::GetXRCID(name));
  }
  // The labels that hang on the item, found afresh.
  std::vector<std::shared_ptr<znItem>> LabelsOn(const std::shared_ptr<znItem>& parent) {
    struct Search : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle& self) override {
        auto* attached = AsPtr<znAttachedItem>(&item);
        if (attached && attached->GetParent(0).lock() == parent) found.push_back(self.lock());
      }
      std::shared_ptr<znItem> parent;
      std::vector<std::shared_ptr<znItem>> found;
    } search;
    search.parent = parent;
    document->Accept(search, false);
    return search.found;
  }
  // Every result of the shape complete and every label of it placed; with `delivered`, also
  // handed to the document by the event that brings it, so that the window has seen it. A redo
  // reads the values back instead.
  bool Settled(bool delivered) {
    Paint();
    YieldPending();
    for (const auto& label : LabelsOn(shape)) {
      if (label->firstPlacePending) return false;
      auto* result = AsPtr<znItemSymbolicResult>(label.get());
      if (!result) continue;
      const znResult value = result->GetValue();
      if (value.state != znResult::kComplete) return false;
      if (delivered && document->LookupResult(value.serial).state != znResult::kComplete)
        return false;
    }
    return true;
  }

  std::vector<std::shared_ptr<znItem>> Points() {
    struct Search : znItemVisitor {
      void VisitPoint(znPoint&, const znItemHandle& self) override { found.push_back(self.lock()); }
      std::vector<std::shared_ptr<znItem>> found;
    } search;
    document->Accept(search, false);
    return search.found;
  }
  // The shape's labels as the last paint drew them: inside the canvas, apart, and on none of
  // the points.
  void ExpectReadable(std::size_t count, std::size_t pointCount) {
    const auto labels = LabelsOn(shape);
    ASSERT_EQ(labels.size(), count);
    std::vector<wxRect> drawn;
    for (const auto& label : labels) {
      const auto* entry = view->itemExtents.Find(label);
      ASSERT_NE(entry, nullptr);
      drawn.push_back(entry->shapes.GetKeyBounds(1));
      EXPECT_FALSE(drawn.back().IsEmpty());
      EXPECT_TRUE(wxRect(canvas->GetClientSize()).Contains(drawn.back()))
          << drawn.back().x << "," << drawn.back().y << " " << drawn.back().width;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
      for (std::size_t j = i + 1; j < drawn.size(); ++j)
        EXPECT_FALSE(drawn[i].Intersects(drawn[j])) << i << " on " << j;
    const auto points = Points();
    EXPECT_EQ(points.size(), pointCount);
    for (const auto& point : points) {
      const auto* entry = view->itemExtents.Find(point);
      ASSERT_NE(entry, nullptr);
      for (const wxRect& r : drawn)
        EXPECT_FALSE(r.Intersects(entry->bounds)) << r.x << "," << r.y << " on a point";
    }
  }

  // The shape about the device point: a circle of the radius, or a triangle of three points
  // around it whose sides all differ.
  std::shared_ptr<znItem> DrawShape(bool circle, const wxPoint& at, int radius) {
    if (circle) return document->AddCircle(PointAt(at), PointAt(at + wxPoint(radius, 0)));
    const auto a = PointAt(at + wxPoint(radius, 0));
    const auto b = PointAt(at + wxPoint(-radius / 3, -radius));
    const auto c = PointAt(at + wxPoint(-radius / 2, radius * 4 / 5));
    document->SetItemsSelected({a, b, c}, true, true);
    return document->AddPolygon({a, b, c});
  }

  // The shape's area and perimeter from the menus, each its own step.
  void AddAreaAndPerimeter() {
    for (const char* command : {"CALC_AREA_SYMBOLIC", "CALC_PERIMETER_SYMBOLIC"}) {
      SelectOnly({shape});
      const std::size_t before = LabelsOn(shape).size();
      ASSERT_TRUE(Menu(command)) << command;
      ASSERT_TRUE(YieldUntil([&] { return LabelsOn(shape).size() == before + 1; })) << command;
    }
    document->ClearSelection();
  }
  // A new shape with its area from the menu, its evaluation delivered and the figure settled.
  void DrawShapeWithItsArea() {
    shape = DrawShape(false, {330, 300}, 70);
    ASSERT_NE(shape, nullptr);
    Paint();
    SelectOnly({shape});
    ASSERT_TRUE(Menu("CALC_AREA_SYMBOLIC"));
    ASSERT_TRUE(YieldUntil([&] { return LabelsOn(shape).size() == 1; }));
    document->ClearSelection();
    ASSERT_TRUE(YieldUntil([&] { return Settled(true); }, 60000));
  }
  // Every result of the shape computed by its evaluation, whether or not the window has it.
  bool Computed() {
    const auto labels = LabelsOn(shape);
    for (const auto& label : labels) {
      auto* result = AsPtr<znItemSymbolicResult>(label.get());
      if (!result || result->GetValue().state != znResult::kComplete) return false;
    }
    return !labels.empty();
  }

  std::shared_ptr<znItem> shape;
};

struct Figure {
  const char* name;
  bool circle;
  wxPoint centre;
  int radius;
};
// In the middle, and with the shape's right-most point a few pixels from the canvas's right edge
// (a negative x counts from there), where a long value would run off the canvas.
const Figure kFigures[] = {
    {"circle in the middle", true, {330, 300}, 70},
    {"circle by the right edge", true, {-90, 300}, 70},
    {"triangle in the middle", false, {330, 300}, 70},
    {"triangle by the right edge", false, {-90, 300}, 70},
};

TEST_F(ResultPlacementRoadTest, AreaPerimeterAndRadiusOfAShapeAreEachReadable) {
  for (const Figure& figure : kFigures) {
    SCOPED_TRACE(figure.name);
    const int width = canvas->GetClientSize().x;
    const wxPoint at(figure.centre.x < 0 ? width + figure.centre.x : figure.centre.x,
                     figure.centre.y);
    const std::size_t points = figure.circle ? 2 : 3;
    shape = DrawShape(figure.circle, at, figure.radius);
    ASSERT_NE(shape, nullptr);
    Paint();
    for (const char* command : {"CALC_AREA_SYMBOLIC", "CALC_PERIMETER_SYMBOLIC"}) {
      SelectOnly({shape});
      const std::size_t before = LabelsOn(shape).size();
      ASSERT_TRUE(Menu(command)) << command;
      ASSERT_TRUE(YieldUntil([&] { return LabelsOn(shape).size() == before + 1; })) << command;
    }
    document->ClearSelection();
    ASSERT_TRUE(YieldUntil([&] { return Settled(true); }, 60000));
    ExpectReadable(2, points);
    // The step keeps its labels where they went once their values came: an undo and a redo,
    // which rebuild every item, bring them back there.
    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    ASSERT_TRUE(document->GetCommandProcessor()->Redo());
    if (figure.circle)
      shape = Find<znCircle>();
    else
      shape = Find<znPolygon>();
    ASSERT_NE(shape, nullptr);
    ASSERT_TRUE(YieldUntil([&] { return Settled(false); }, 60000));
    ExpectReadable(2, points);

    if (figure.circle) {
      SelectOnly({shape});
      ASSERT_TRUE(Menu("CONSTRAIN_CIRCLE_RADIUS"));
      ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; }));
      ASSERT_TRUE(YieldUntilKeysReach(canvas));
      simulator.Char(WXK_RETURN);
      ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
      document->ClearSelection();
      ASSERT_TRUE(YieldUntil([&] { return Settled(false); }, 60000));
      Paint();
      ExpectReadable(3, points);
    }
    Screenshot(figure.name);
    document->SelectAll();
    document->RemoveSelectedItems();
    Paint();
  }
}

// The shape's next result leaves the one already there as it is: its evaluation is not started
// again, so its label keeps its value and its place while the new one is evaluated and placed.
TEST_F(ResultPlacementRoadTest, AnotherResultOfTheShapeLeavesTheFirstOnesValueAndPlace) {
  ASSERT_NO_FATAL_FAILURE(DrawShapeWithItsArea());
  const std::shared_ptr<znItem> area = LabelsOn(shape).front();
  auto* areaResult = AsPtr<znItemSymbolicResult>(area.get());
  ASSERT_NE(areaResult, nullptr);
  const std::int32_t serial = areaResult->GetValue().serial;
  const auto* before = view->itemExtents.Find(area);
  ASSERT_NE(before, nullptr);
  const wxRect placed = before->shapes.GetKeyBounds(1);
  SelectOnly({shape});
  ASSERT_TRUE(Menu("CALC_PERIMETER_SYMBOLIC"));
  bool areaKept = true;
  ASSERT_TRUE(YieldUntil(
      [&] {
        const znResult now = areaResult->GetValue();
        areaKept = areaKept && now.state == znResult::kComplete && now.serial == serial;
        return LabelsOn(shape).size() == 2 && Settled(true);
      },
      60000));
  document->ClearSelection();
  Paint();
  EXPECT_TRUE(areaKept);
  const auto* after = view->itemExtents.Find(area);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->shapes.GetKeyBounds(1), placed);
  ExpectReadable(2, 3);
}

// The orders in which an undo and a redo of the add's step can meet its values, each forced:
// the evaluations held before they compute, or computed but held on their way to the window
// while the step's snapshot is written again (as another label's first place writes it), so
// that it stores the values themselves.
struct Order {
  const char* name;
  bool computedBeforeUndo;
};
const Order kOrders[] = {
    {"undone and redone before the values were computed", false},
    {"undone and redone once computed, before the window had them", true},
};

TEST_F(ResultPlacementRoadTest, LabelsUndoneAndRedoneBeforeTheirValuesCameAreStillPlaced) {
  for (const Order& order : kOrders) {
    SCOPED_TRACE(order.name);
    shape = DrawShape(false, {330, 300}, 70);
    ASSERT_NE(shape, nullptr);
    Paint();
    {
      EvaluationGate gate;
      gate.HoldEvery(0);
      ResultDeliveryHold delivery(document);
      ASSERT_NO_FATAL_FAILURE(AddAreaAndPerimeter());
      wxCommandProcessor* history = document->GetCommandProcessor();
      if (order.computedBeforeUndo) {
        gate.ReleaseEvery();
        ASSERT_TRUE(YieldUntil([&] { return Computed(); }, 60000));
        auto* step = dynamic_cast<znDocXmlCommand*>(history->GetCurrentCommand());
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(step->WriteDocument(*document));
      }
      // No event between the undo and the redo.
      ASSERT_TRUE(history->Undo());
      ASSERT_TRUE(history->Redo());
      shape = Find<znPolygon>();
      ASSERT_NE(shape, nullptr);
      gate.ReleaseEvery();
      delivery.Release();
      ASSERT_TRUE(YieldUntil([&] { return Settled(false); }, 60000));
    }
    Paint();
    Screenshot(order.name);
    ExpectReadable(2, 3);
    // The places found belong to the step: another undo and redo keep them.
    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    ASSERT_TRUE(document->GetCommandProcessor()->Redo());
    shape = Find<znPolygon>();
    ASSERT_NE(shape, nullptr);
    ASSERT_TRUE(YieldUntil([&] { return Settled(false); }, 60000));
    ExpectReadable(2, 3);
    document->SelectAll();
    document->RemoveSelectedItems();
    Paint();
  }
}

// A step that adds a result and changes the figure evaluates the shape's other results again
// (here the plain path of adds, which evaluates every result again on each add): the area,
// placed already, shows its evaluation's placeholder until its value comes back. The
// perimeter's value is let through first, so that its label's first place is chosen while the
// area's is still on its way; the evaluations take their tickets in no fixed order, so the
// figure is drawn again until the one let go turns out to be the perimeter's.
TEST_F(ResultPlacementRoadTest, ANewLabelIsPlacedAgainstTheFinalSizeOfASiblingEvaluatedAgain) {
  constexpr int kAttempts = 16;
  bool perimeterFirst = false;
  document->evaluateAllOnResultAdd = true;
  for (int attempt = 0; attempt < kAttempts && !perimeterFirst; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_NO_FATAL_FAILURE(DrawShapeWithItsArea());
    const std::shared_ptr<znItem> area = LabelsOn(shape).front();
    const auto complete = [](const std::shared_ptr<znItem>& label) {
      auto* result = AsPtr<znItemSymbolicResult>(label.get());
      return result && result->GetValue().state == znResult::kComplete;
    };
    {
      EvaluationGate gate;
      const int from = gate.next.load();
      constexpr int kHeld = 8;
      for (int t = from; t < from + kHeld; ++t) gate.Hold(t, 0);
      const auto held = [&] {
        std::vector<int> waiting;
        for (int t = from; t < from + kHeld; ++t)
          if (gate.waiting[t].load()) waiting.push_back(t);
        return waiting;
      };
      SelectOnly({shape});
      ASSERT_TRUE(Menu("CALC_PERIMETER_SYMBOLIC"));
      ASSERT_TRUE(YieldUntil([&] { return LabelsOn(shape).size() == 2; }));
      document->ClearSelection();
      // The area's evaluation again and the perimeter's, each at its hold.
      ASSERT_TRUE(YieldUntil([&] { return held().size() == 2 && !complete(area); }, 60000));
      std::shared_ptr<znItem> perimeter;
      for (const auto& label : LabelsOn(shape))
        if (label != area) perimeter = label;
      ASSERT_NE(perimeter, nullptr);
      const std::vector<int> waiting = held();
      gate.Release(waiting.back());
      ASSERT_TRUE(YieldUntil([&] { return complete(area) || complete(perimeter); }, 60000));
      perimeterFirst = complete(perimeter) && !complete(area);
      if (perimeterFirst) {
        // Its value delivered, with the area's still on its way.
        ASSERT_TRUE(YieldUntil(
            [&] {
              auto* result = AsPtr<znItemSymbolicResult>(perimeter.get());
              return document->LookupResult(result->GetValue().serial).state == znResult::kComplete;
            },
            60000));
        Paint();
        YieldPending();
        EXPECT_FALSE(complete(area));
      }
      for (int t = from; t < from + kHeld; ++t) gate.Release(t);
      ASSERT_TRUE(YieldUntil([&] { return Settled(true); }, 60000));
    }
    Paint();
    ExpectReadable(2, 3);
    document->SelectAll();
    document->RemoveSelectedItems();
    Paint();
  }
  document->evaluateAllOnResultAdd = false;
  EXPECT_TRUE(perimeterFirst);
}

}  // namespace znResultPlacementRoad_test
