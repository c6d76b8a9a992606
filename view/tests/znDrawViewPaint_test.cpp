// A paint of a real view: the measuring pass records and paints nothing, highlights lie under
// their items, hidden items are ghosted only in the hide/show mode, graph documents show no
// marks, painting never changes the document, and the items are laid out before it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/items/znCircle.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znDistance.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/znItemImage.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/ProgramDisplayDefaults.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znDrawVisitor.h"
#include "view/znExtentVisitor.h"

namespace {

// Draws each item as a filled square of its own colour where the test put it.
class SquareImage : public znItemImage {
 public:
  explicit SquareImage(znRendererKind kind) : znItemImage(kind, 2) {}
  void Draw(tqDC* dc, const znViewGeometry*, const znItemHandle& handle) override {
    const auto item = handle.lock();
    if (!item || !places.count(item.get())) return;
    const wxColour line = item->GetDisplayProperties()->GetLineColour(item->GetDisplayCategory());
    dc->SetPen(wxPen(line, 1));
    dc->SetBrush(wxBrush(line));
    dc->DrawRectangle(places[item.get()]);
    ++draws;
  }
  std::map<const znItem*, wxRect> places;
  int draws = 0;
};

class PaintTest : public ViewWindowTest {
 protected:
  // The program's category defaults: no grid and no page boundaries unless asked.
  ProgramDisplayDefaults defaults_;
  void SetUp() override {
    ViewWindowTest::SetUp();
    ASSERT_NE(view, nullptr);
    points = std::make_shared<SquareImage>(znRendererKind::Point);
    view->images.Set(znRendererKind::Point, points);
    bitmap = wxBitmap(400, 300, 24);
    memory.SelectObject(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    dc.SetDC(&memory);
  }
  void TearDown() override {
    memory.SelectObject(wxNullBitmap);
    ViewWindowTest::TearDown();
  }

  std::shared_ptr<znPoint> AddSquare(const wxRect& place, const wxColour& colour) {
    auto item = std::make_shared<znPoint>(gobject_ptr());
    item->GetDisplayProperties()->SetLineColour(colour);
    document->AddItem(item);
    points->places[item.get()] = place;
    return item;
  }
  wxColour Pixel(int x, int y) {
    memory.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    memory.SelectObject(bitmap);
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  }

  std::shared_ptr<SquareImage> points;
  wxBitmap bitmap;
  wxMemoryDC memory;
  tqDC dc;
};

TEST_F(PaintTest, MeasuringRecordsEveryShownItemAndPaintsNothing) {
  const auto a = AddSquare(wxRect(10, 10, 20, 20), *wxRED);
  const auto b = AddSquare(wxRect(100, 50, 30, 10), *wxBLUE);
  const auto hidden = AddSquare(wxRect(200, 50, 30, 10), *wxGREEN);
  hidden->GetDisplayProperties()->SetVisible(false);
  dc.IsDrawing = false;
  znDrawVisitor measure(view, &dc, znDrawVisitor::measuring, false);
  document->Accept(measure, 1);
  EXPECT_EQ(Pixel(15, 15), *wxWHITE);
  EXPECT_EQ(Pixel(110, 55), *wxWHITE);
  ASSERT_TRUE(view->itemExtents.Find(a));
  ASSERT_TRUE(view->itemExtents.Find(b));
  EXPECT_FALSE(view->itemExtents.Find(hidden));
  EXPECT_TRUE(view->itemExtents.Find(a)->bounds.Contains(wxRect(10, 10, 20, 20)));

  // The full paint draws them, and picking then finds each where it was drawn.
  dc.IsDrawing = true;
  view->DrawFigure(dc);
  EXPECT_EQ(Pixel(15, 15), *wxRED);
  EXPECT_EQ(Pixel(110, 55), *wxBLUE);
  EXPECT_EQ(Pixel(210, 55), *wxWHITE);
  const auto target = view->PickTarget({110, 55}, 2, 0);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->item.lock(), b);
  EXPECT_FALSE(view->PickTarget({210, 55}, 2, 0));
  EXPECT_EQ(view->PickTarget({210, 55}, 2, 2), nullptr);  // not drawn, so nothing recorded
}

TEST_F(PaintTest, AHighlightLiesUnderItsItemAndOverWhatWasDrawnBefore) {
  const auto lower = AddSquare(wxRect(50, 50, 40, 40), *wxBLUE);
  const auto upper = AddSquare(wxRect(100, 50, 40, 40), *wxRED);
  upper->highlight = 7;
  view->DrawFigure(dc);
  EXPECT_EQ(Pixel(120, 70), *wxRED);    // the item over its own highlight
  const wxColour ring = Pixel(99, 70);  // just outside it: the highlight
  EXPECT_NE(ring, *wxWHITE);
  EXPECT_NE(ring, *wxRED);
  // A highlight of the lower item is covered by the upper one.
  upper->highlight = -1;
  lower->highlight = 7;
  points->places[upper.get()] = wxRect(88, 50, 40, 40);
  memory.Clear();
  view->DrawFigure(dc);
  EXPECT_EQ(Pixel(90, 70), *wxRED);
  EXPECT_NE(Pixel(49, 70), *wxWHITE);
}

// The drawing pass asks an item's renderer for its highlight only when it may light the item:
// squares of every highlight category (none and out of range included), selected and not,
// paint exactly as when the renderer is asked of every item.
TEST_F(PaintTest, HighlightsAreAskedOfEveryItemThatMayLight) {
  struct AskedOfAll : SquareImage {
    using SquareImage::SquareImage;
    bool MayHighlight(const znItem&) const override { return true; }
  };
  const std::vector<int> categories = {
      -2, -1, 0, 3, 6, 7, znDisplayProperties::kCategories - 1, znDisplayProperties::kCategories,
      99};
  int x = 10;
  for (const bool selected : {false, true})
    for (const int category : categories) {
      // Selection lives on the item's object: a point of the figure.
      const auto item = document->AddPoint(s_point(0, 0), 0, ZQReal(0));
      ASSERT_NE(item, nullptr);
      item->GetDisplayProperties()->SetLineColour(*wxBLUE);
      item->highlight = category;
      item->SetSelected(selected);
      points->places[item.get()] = wxRect(x, selected ? 150 : 50, 12, 12);
      x += 20;
    }
  const auto picture = [&] {
    memory.Clear();
    view->DrawFigure(dc);
    memory.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    memory.SelectObject(bitmap);
    return std::vector<unsigned char>(image.GetData(), image.GetData() + 400 * 300 * 3);
  };
  const std::vector<unsigned char> hinted = picture();
  auto asked = std::make_shared<AskedOfAll>(znRendererKind::Point);
  asked->places = points->places;
  view->images.Set(znRendererKind::Point, asked);
  EXPECT_TRUE(hinted == picture());
  // Some highlights were drawn at all: around a highlighted square, and a selected one.
  EXPECT_NE(Pixel(10 + 3 * 20 - 1, 56), *wxWHITE);
  EXPECT_NE(Pixel(10 + 9 * 20 - 1, 156), *wxWHITE);
  EXPECT_EQ(Pixel(10 + 1 * 20 - 1, 56), *wxWHITE);
}

TEST_F(PaintTest, HiddenItemsAreGhostedOnlyInTheHideShowMode) {
  const auto hidden = AddSquare(wxRect(50, 50, 40, 40), wxColour(0, 0, 0));
  hidden->GetDisplayProperties()->SetVisible(false);
  SetLoggingMode(kSelectModeId, "select");
  view->DrawFigure(dc);
  EXPECT_EQ(Pixel(70, 70), *wxWHITE);
  EXPECT_FALSE(view->PickTarget({70, 70}, 2, 2));

  SetLoggingMode(kHideShowModeId, "hide/show");
  memory.Clear();
  view->DrawFigure(dc);
  const wxColour ghost = Pixel(70, 70);
  EXPECT_NE(ghost, *wxWHITE);
  EXPECT_NE(ghost, wxColour(0, 0, 0));
  // 40 % of black over white.
  EXPECT_NEAR(ghost.Red(), 255 - 102, 3);
  EXPECT_TRUE(view->PickTarget({70, 70}, 2, 2));
  // Drawing put the item's own record back.
  EXPECT_EQ(hidden->GetDisplayProperties()->GetLineColour(hidden->GetDisplayCategory()),
            wxColour(0, 0, 0));
}

TEST_F(PaintTest, FadingKeepsFortyPercentOfTheOpacity) {
  znDisplayProperties properties;
  const int category = 0;
  for (const int t : {0, 25, 50, 100}) {
    properties.SetTransparency(t);
    properties.SetLineColour(wxColour(10, 20, 30, 200));
    const znDisplayProperties faded = znDrawVisitor::Faded(properties, category);
    EXPECT_EQ(faded.GetTransparency(category), 100 - (100 - t) * 40 / 100) << t;
    const wxColour line = faded.GetLineColour(category);
    EXPECT_EQ(line.Red(), 10);
    EXPECT_EQ(line.Alpha(), 200 * 102 / 255);
  }
}

TEST_F(PaintTest, PaintsLeaveTheDocumentUnmodified) {
  AddSquare(wxRect(50, 50, 40, 40), *wxBLUE);
  document->Modify(false);
  for (int i = 0; i < 3; ++i) view->DrawFigure(dc);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(points->draws, 6);  // measured, then drawn
}

// A distance label's size and clearance, which place the label, are the layout's: DrawFigure
// only reads them, and the canvas's paint lays the items out before it draws.
TEST_F(PaintTest, PaintsOnlyReadTheItemsWhichTheLayoutBeforeThemPlaces) {
  const auto a = document->AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document->AddPoint(s_point(10, 0), 0, ZQReal(0));
  const auto item = std::dynamic_pointer_cast<znDistance>(
      document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(10))))));
  ASSERT_NE(item, nullptr);
  item->SetPosition(s_point(5, 4), false);
  const auto placed = [&] {
    const s_point at = item->GetPosition(false);
    return std::vector<double>{item->labelExtent.x.value, item->labelExtent.y.value, at.x.value,
                               at.y.value};
  };
  const std::vector<double> before = placed();
  for (int i = 0; i < 2; ++i) {
    view->DrawFigure(dc);
    EXPECT_EQ(placed(), before) << i;
  }

  view->LayOutFigure(dc);
  const std::vector<double> laidOut = placed();
  view->DrawFigure(dc);
  EXPECT_EQ(placed(), laidOut);
  const znItemExtentStore::Entry* entry = view->itemExtents.Find(item);
  ASSERT_NE(entry, nullptr);
  const wxRect label = entry->shapes.GetKeyBounds(1);
  ASSERT_FALSE(label.IsEmpty());
  const wxSize size = view->GetGeometry()->ModelToDeviceVector(s_vector(laidOut[0], laidOut[1]));
  EXPECT_NEAR(std::abs(size.x), label.width, 1);
  EXPECT_NEAR(std::abs(size.y), label.height, 1);
  EXPECT_GT(laidOut[3], before[3]);  // lifted clear of the dimension

  item->SetLabelExtent(s_vector(0, 0));
  {
    wxGCDCEx context(memory);
    canvas->Draw(context, true, true);
  }
  EXPECT_GT(item->labelExtent.x.value, 0);
  EXPECT_GT(item->labelExtent.y.value, 0);
}

TEST_F(PaintTest, ExtentsStopTenWindowWidthsOut) {
  ASSERT_TRUE(EnsureCanvasSize());
  const int width = canvas->GetClientSize().x;
  AddSquare(wxRect(100, 100, 50, 50), *wxBLUE);
  znExtentVisitor near(view, document, false, false);
  view->DrawFigure(dc);
  near.Run();
  EXPECT_EQ(near.extent, wxRect(100, 100, 50, 50));
  // A shape this far out is what a huge circle records; the context itself records only what
  // lies near the view, so it is filed by hand.
  const auto far = AddSquare(wxRect(0, 0, 1, 1), *wxRED);
  view->DrawFigure(dc);
  tqExtentRecorder huge;
  huge.Start(0);
  huge.AddRect(wxRect(-100 * width, 100, 100 * width + 150, 50));
  huge.Stop();
  ASSERT_EQ(view->itemExtents.Remove(far), 1);
  view->itemExtents.Add(far, huge);
  znExtentVisitor both(view, document, false, false);
  both.Run();
  EXPECT_EQ(both.extent.GetLeft(), -10 * width);
  EXPECT_EQ(both.extent.GetRight(), 149);
  znExtentVisitor clipped(view, document, true, false);
  clipped.Run();
  EXPECT_EQ(clipped.extent, wxRect(0, 100, 150, 50));
}

}  // namespace
