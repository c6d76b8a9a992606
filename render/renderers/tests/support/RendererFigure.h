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
