// Regular polygons and their area labels as the window itself paints them (the canvas's own
// buffered, banded paint, not an offscreen drawing), with the display categories the program
// starts with: a dragged area label stays readable and every side keeps its outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znNgon.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znPolygonPaintRoad_test {

class PolygonPaintRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    // The display categories as the program starts with them: without them a highlight is black.
    znDisplayProperties::InitDefaultsTable();
    FrameFigureSession::SetUp();
  }
  bool Menu(const char* name) {
    MenuKeys keys(*frame, simulator);
    return keys.Choose(wxXmlResource::GetXRCID(name));
  }
  // The canvas as its own paint left it: the window repainted now, its buffer read.
  wxImage WindowPixels(const std::string& step) {
    {
      wxClientDC window(canvas);
      canvas->PaintOn(window);
    }
    EXPECT_TRUE(canvas->memoryDC && canvas->memoryDC->IsOk());
    if (!canvas->memoryDC || !canvas->memoryDC->IsOk()) return wxImage();
    const wxSize size = canvas->memoryDC->GetSize();
    wxBitmap copy(size.x, size.y, 24);
    {
      wxMemoryDC into(copy);
      into.Blit(0, 0, size.x, size.y, canvas->memoryDC.get(), 0, 0);
    }
    wxImage image = copy.ConvertToImage();
    char name[16];
    std::snprintf(name, sizeof name, "%02d-", ++shots);
    image.SaveFile(ArtifactFolder() + "/" + name + step + ".png", wxBITMAP_TYPE_PNG);
    return image;
  }
  // The share of the rectangle's pixels that are dark.
  static double Dark(const wxImage& image, const wxRect& r) {
    int dark = 0, all = 0;
    for (int y = std::max(0, r.y); y < std::min(image.GetHeight(), r.GetBottom() + 1); ++y)
      for (int x = std::max(0, r.x); x < std::min(image.GetWidth(), r.GetRight() + 1); ++x) {
        ++all;
        if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128) ++dark;
      }
    return all ? double(dark) / all : 0;
  }
  std::shared_ptr<znNgon> DrawNgon(char count) {
    Command("DRAW_NGON_MODE");
    if (view->GetCurrentModeId() != kDrawNgonModeId) return nullptr;
    if (!Drag({420, 320}, {520, 300})) return nullptr;
    if (!YieldUntil([&] { return view->GetCurrentModeId() == kEditSymbolicModeId; }))
      return nullptr;
    if (!TypeIntoEditor(count, wxString(count))) return nullptr;
    simulator.Char(WXK_RETURN);
    if (!YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; })) return nullptr;
    return Find<znNgon>();
  }
};

// The label's rectangle and every side, as the window painted them: the label readable (its
// highlight under dark text, not a dark box) while dragged and once dropped, each side inked.
TEST_F(PolygonPaintRoadTest, ADraggedAreaLabelAndEverySideShowInTheWindow) {
  for (const char count : {'6', '5'}) {
    SCOPED_TRACE(std::string(1, count));
    auto ngon = DrawNgon(count);
    ASSERT_NE(ngon, nullptr);
    SelectOnly({ngon});
    ASSERT_TRUE(Menu("CALC_AREA_SYMBOLIC"));
    ASSERT_TRUE(YieldUntil([&] { return Find<znAreaMeasure>() != nullptr; }));
    document->ClearSelection();
    ASSERT_TRUE(YieldUntil(
        [&] {
          Paint();
          return Find<znAreaMeasure>()->GetResult(0).state == znResult::kComplete;
        },
        60000));
    Paint();
    const auto label = [&] {
      const znItemExtentStore::Entry* entry = view->itemExtents.Find(Find<znAreaMeasure>());
      return entry ? entry->shapes.GetKeyBounds(1) : wxRect();
    };
    const wxRect first = label();
    ASSERT_FALSE(first.IsEmpty());
    const wxPoint grip(first.x + first.width * 3 / 4, first.y + first.height / 2);
    ASSERT_TRUE(CanvasPointerAt(grip));
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    YieldPending();
    for (int i = 1; i <= 10; ++i) {
      simulator.MouseMove(canvas->ClientToScreen(grip + wxPoint(-15, 18) * i));
      YieldPending();
    }
    const wxImage dragging = WindowPixels(std::string("dragging-") + count);
    Paint();
    const wxRect held = label();
    EXPECT_NE(held.GetPosition(), first.GetPosition()) << "the label did not move";
    EXPECT_LT(Dark(dragging, held), 0.5) << held.x << "," << held.y << " " << held.width;
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    YieldPending();
    Paint();
    const wxRect dropped = label();
    const wxImage window = WindowPixels(std::string("dropped-") + count);
    EXPECT_LT(Dark(window, dropped), 0.5) << dropped.x << "," << dropped.y << " " << dropped.width;
    ngon = Find<znNgon>();
    // The sides join the corners in their order.
    std::vector<wxPoint> corners;
    for (const znItemHandle& member : ngon->pointMembers)
      if (const auto corner = member.lock())
        corners.push_back(view->GetGeometry()->ModelToDevice(corner->GetAnchorPoint()));
    const std::size_t sides = corners.size();
    for (std::size_t i = 0; i < sides; ++i) {
      const wxPoint p = corners[i], q = corners[(i + 1) % sides];
      for (const int quarter : {1, 2, 3}) {
        const wxPoint at = p + (q - p) * quarter / 4;
        EXPECT_GT(Dark(window, wxRect(at.x - 2, at.y - 2, 5, 5)), 0)
            << "side " << i << " has no outline at " << at.x << "," << at.y;
      }
    }
    EXPECT_EQ(sides, static_cast<std::size_t>(count - '0'));
    while (document->GetCommandProcessor()->CanUndo()) document->GetCommandProcessor()->Undo();
    Paint();
  }
}

}  // namespace znPolygonPaintRoad_test
