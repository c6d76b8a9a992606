// Renderer tests' ground: a document with small figures, a logging drawing context and a view
// geometry whose device map is (10x + 400, 300 - 10y), and a renderer of the tests' own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/parser/AlgebraParser.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/tests/support/FakeWindowGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znItemImage.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

// Draws a point as a circle of radius 3 under index 1 and the text "P" beside it under index 2.
class TestPointImage : public znItemImage {
 public:
  explicit TestPointImage(znRendererKind kind = znRendererKind::Point) : znItemImage(kind, 2) {}
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override {
    if (!dc || !geometry) return;
    const std::shared_ptr<znItem> point = LockItem(item);
    if (!point) return;
    const s_point at = geometry->ModelToDeviceReal(point->GetAnchorPoint());
    dc->SetTargetKey(1);
    dc->DrawCircle(at, 3);
    dc->SetTargetKey(2);
    dc->DrawText(L"P", s_point(at.x + 5, at.y));
  }
};

class RendererFigure : public QuantityFigure {
 protected:
  RendererFigure() : dc(&recording) {
    znDisplayProperties::InitDefaultsTable();
    EXPECT_TRUE(geometry.SetModelScale(10));
    geometry.SetModelOrigin(s_point(400, 300));
    geometry.UpdateVisibleRegion();
    dc.visibleRect = wxRect(0, 0, 800, 600);
  }
  ~RendererFigure() override { znDisplayProperties::FreeDefaultsTable(); }

  // The text as the parser reads it; typed, normalized as the in-place editor's value is.
  static SymExpression Parsed(const wchar_t* text, bool normalize = false) {
    AlgebraParser parser(1);
    return parser.Parse(text, normalize);
  }
  static SymExpression Typed(const wchar_t* text) { return Parsed(text, true); }

  // What the renderer's check of the typed value shows: empty when it takes the value, else the
  // one message it refuses it with. Checked silently first, where it must answer alike and show
  // nothing; a disagreement is named instead.
  std::string Refusal(znItemImage& image, const znItemHandle& item, const SymExpression& value) {
    ScopedScreenRecorder screen;
    const int silent = image.ValidateEdit(&document, item, &value, false);
    if (!screen->messages.empty()) return "(a message shown without reporting)";
    const int answer = image.ValidateEdit(&document, item, &value, true);
    if (answer != silent) return "(the silent check answers " + std::to_string(silent) + ")";
    if (answer == 0) return screen->messages.empty() ? "" : "(taken with a message)";
    if (screen->messages.size() != 1) return "(refused without one message)";
    return screen->messages[0].text.ToStdString();
  }

  // Each text typed for the item refused with its message (null: taken), and taken by each other
  // renderer for its item.
  void ExpectChecks(znItemImage& image, const znItemHandle& item,
                    std::initializer_list<std::pair<std::wstring, const char*>> checks,
                    std::initializer_list<std::pair<znItemImage*, znItemHandle>> takers = {}) {
    for (const auto& [text, message] : checks) {
      const SymExpression value = Typed(text.c_str());
      EXPECT_EQ(Refusal(image, item, value), message ? message : "") << text;
      for (const auto& [other, otherItem] : takers)
        EXPECT_EQ(Refusal(*other, otherItem, value), "") << text;
    }
  }

  // The request of the renderer's target for the part, holding that the target stands for the
  // whole item (index -1) and the request edits the item over the bounds; empty when missing.
  std::shared_ptr<znEditRequest> WholeItemRequest(znItemImage& image,
                                                  const std::shared_ptr<znItem>& item,
                                                  const wxRect& bounds, int index) {
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, item, bounds, index);
    EXPECT_TRUE(target && target->index == -1) << "part " << index;
    std::shared_ptr<znEditRequest> request;
    if (target) target->CreateEditRequest(request, &document, &geometry);
    EXPECT_TRUE(request && request->rect == bounds && request->item.lock() == item)
        << "part " << index;
    return request;
  }

  // The edit request of the target the renderer makes for the part; empty without either.
  std::shared_ptr<znEditRequest> RequestAt(znItemImage& image, const znItemHandle& item, int index,
                                           const wxRect& bounds = wxRect()) {
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, item, bounds, index);
    std::shared_ptr<znEditRequest> request;
    if (target) target->CreateEditRequest(request, &document, &geometry);
    return request;
  }

  // Holds that the item's two parts, keys 1 and 2 of its drawn shapes, are selected and lit in
  // the selection colour apart, and that the whole item (-1) selects both.
  void ExpectPartsSelectedApart(znItemImage& image, const std::shared_ptr<znItem>& item,
                                const tqExtentRecorder& shapes) {
    std::shared_ptr<znItemTarget> parts[2], whole;
    for (int key : {1, 2}) image.CreateTarget(parts[key - 1], item, shapes.GetKeyBounds(key), key);
    image.CreateTarget(whole, item, wxRect(), -1);
    ASSERT_TRUE(parts[0] && parts[1] && whole);
    wxColour colour;
    int width = 0;
    for (int key : {1, 2}) {
      SCOPED_TRACE(key);
      const int other = 3 - key;
      parts[key - 1]->SetSelected(true);
      EXPECT_TRUE(parts[key - 1]->IsSelected());
      EXPECT_FALSE(parts[other - 1]->IsSelected());
      EXPECT_TRUE(whole->IsSelected());
      EXPECT_TRUE(item->IsSelected());
      ASSERT_TRUE(image.GetHighlightColour(item, key, &width, &colour));
      EXPECT_EQ(colour.GetRGB(), znDisplayProperties().GetLineColour(7).GetRGB());
      EXPECT_FALSE(image.GetHighlightColour(item, other, &width, &colour));
      parts[key - 1]->SetSelected(false);
      EXPECT_FALSE(parts[key - 1]->IsSelected());
    }
    whole->SetSelected(true);
    EXPECT_TRUE(parts[0]->IsSelected() && parts[1]->IsSelected());
    whole->SetSelected(false);
    EXPECT_FALSE(parts[0]->IsSelected() || parts[1]->IsSelected());
  }

  std::vector<std::string>& Calls() { return recording.Calls(); }
  // The shapes recorded under the key while `draw` runs in a recording scope.
  template <class Draw>
  tqExtentRecorder Record(Draw draw) {
    dc.BeginExtentRecording(0);
    draw();
    dc.EndExtentRecording();
    return dc.GetExtentRecorder();
  }

  RecordingDC recording;
  tqDC dc;
  FakeWindowGeometry geometry;
};
