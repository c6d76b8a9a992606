// New results placed in the program's own frame, from the menus with the real keys: the area,
// the perimeter and the radius constraint of one circle, in the middle of the canvas and by its
// right edge, each end up readable: inside the canvas, on no other label and on no point, and
// still there after an undo and a redo of their step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znCircle.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPoint.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znResultPlacementRoad_test {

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
  bool Settled() {
    Paint();
    YieldPending();
    for (const auto& label : LabelsOn(circle)) {
      auto* result = AsPtr<znItemSymbolicResult>(label.get());
      if (result && result->GetValue().state != znResult::kComplete) return false;
    }
    return view->newPlaces.empty();
  }

  std::vector<std::shared_ptr<znItem>> Points() {
    struct Search : znItemVisitor {
      void VisitPoint(znPoint&, const znItemHandle& self) override { found.push_back(self.lock()); }
      std::vector<std::shared_ptr<znItem>> found;
    } search;
    document->Accept(search, false);
    return search.found;
  }
  // The circle's three labels as the last paint drew them: inside the canvas, apart, and on
  // neither point.
  void ExpectReadable(std::size_t count) {
    const auto labels = LabelsOn(circle);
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
    EXPECT_EQ(points.size(), 2u);
    for (const auto& point : points) {
      const auto* entry = view->itemExtents.Find(point);
      ASSERT_NE(entry, nullptr);
      for (const wxRect& r : drawn) EXPECT_FALSE(r.Intersects(entry->bounds));
    }
  }

  std::shared_ptr<znItem> circle;
};

struct Figure {
  const char* name;
  wxPoint centre;
  int radius;
};
// In the middle, and with its rim a few pixels from the canvas's right edge.
const Figure kFigures[] = {{"middle", {330, 300}, 70}, {"right edge", {-90, 300}, 70}};

TEST_F(ResultPlacementRoadTest, AreaPerimeterAndRadiusOfACircleAreEachReadable) {
  for (const Figure& figure : kFigures) {
    SCOPED_TRACE(figure.name);
    const int width = canvas->GetClientSize().x;
    const wxPoint at(figure.centre.x < 0 ? width + figure.centre.x : figure.centre.x,
                     figure.centre.y);
    circle = document->AddCircle(PointAt(at), PointAt(at + wxPoint(figure.radius, 0)));
    ASSERT_NE(circle, nullptr);
    Paint();
    for (const char* command : {"CALC_AREA_SYMBOLIC", "CALC_PERIMETER_SYMBOLIC"}) {
      SelectOnly({circle});
      const std::size_t before = LabelsOn(circle).size();
      ASSERT_TRUE(Menu(command)) << command;
      ASSERT_TRUE(YieldUntil([&] { return LabelsOn(circle).size() == before + 1; })) << command;
    }
    document->ClearSelection();
    ASSERT_TRUE(YieldUntil([&] { return Settled(); }, 60000));
    ExpectReadable(2);
    // The step keeps its labels where they went once their values came: an undo and a redo,
    // which rebuild every item, bring them back there.
    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    ASSERT_TRUE(document->GetCommandProcessor()->Redo());
    circle = Find<znCircle>();
    ASSERT_NE(circle, nullptr);
    ASSERT_TRUE(YieldUntil([&] { return Settled(); }, 60000));
    ExpectReadable(2);

    SelectOnly({circle});
    ASSERT_TRUE(Menu("CONSTRAIN_CIRCLE_RADIUS"));
    ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; }));
    ASSERT_TRUE(YieldUntilKeysReach(canvas));
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
    document->ClearSelection();
    ASSERT_TRUE(YieldUntil([&] { return Settled(); }, 60000));
    Paint();
    Screenshot(figure.name);
    ExpectReadable(3);
    document->SelectAll();
    document->RemoveSelectedItems();
    Paint();
  }
}

}  // namespace znResultPlacementRoad_test
