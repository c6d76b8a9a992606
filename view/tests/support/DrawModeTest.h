// The fixture of the multi-click drawing tools: the mode started alone, the pointer's gestures
// at device points, the figure counted by kind, and a renderer that records what the overlay
// hands it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"
#include "render/renderers/znItemImage.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"

// The items of the figure by family.
class DrawModeCensus final : public znItemVisitor {
 public:
  void VisitPoint(znPoint&, const znItemHandle&) override { ++points; }
  void VisitCircle(znCircle&, const znItemHandle& item) override { circles.push_back(item); }
  void VisitConic(znConic&, const znItemHandle& item) override { conics.push_back(item); }
  void VisitNgon(znNgon&, const znItemHandle& item) override { ngons.push_back(item); }
  void VisitArc(znArc&, const znItemHandle& item) override { arcs.push_back(item); }
  void VisitCurveApproximation(znCurveApproximation&, const znItemHandle& item) override {
    approximations.push_back(item);
  }
  int points = 0;
  std::vector<znItemHandle> circles, conics, ngons, arcs, approximations;
};

// Records the items the view hands the renderer of one kind.
class DrawModeRecordingImage final : public znItemImage {
 public:
  explicit DrawModeRecordingImage(znRendererKind kind) : znItemImage(kind, 2) {}
  void Draw(tqDC*, const znViewGeometry*, const znItemHandle& item) override {
    drawn.push_back(item.lock());
  }
  std::vector<std::shared_ptr<znItem>> drawn;
};

class DrawModeTest : public FigureViewTest {
 protected:
  // The pixel checks read the figure's own ink: no grid behind it.
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    view->majorGridProperties.SetVisible(false);
  }
  template <class Mode, class... Args>
  Mode* Start(Args&&... args) {
    auto mode = std::make_shared<Mode>(view, std::forward<Args>(args)...);
    Mode* raw = mode.get();
    view->SetMode(mode);
    ForgetSteps();
    return raw;
  }
  DrawModeCensus Census() {
    DrawModeCensus census;
    document->Accept(census, false);
    return census;
  }
  void Move(const wxPoint& at, int buttons = 0, int modifiers = 0) {
    SendMouse(wxEVT_MOTION, at, buttons, modifiers);
  }
  void ClickAt(const wxPoint& at, int modifiers = 0) {
    Move(at, 0, modifiers);
    SendMouse(wxEVT_LEFT_DOWN, at, 1, modifiers);
    SendMouse(wxEVT_LEFT_UP, at, 0, modifiers);
  }
  // Pressed at one point, moved in steps with the button held and released at the other.
  void DragFromTo(const wxPoint& from, const wxPoint& to, int steps = 5, int modifiers = 0) {
    Move(from, 0, modifiers);
    SendMouse(wxEVT_LEFT_DOWN, from, 1, modifiers);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * i / steps, 1, modifiers);
    SendMouse(wxEVT_LEFT_UP, to, 0, modifiers);
  }
  // The canvas as the last offscreen paint drew it.
  wxImage CanvasImage() {
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
    {
      wxMemoryDC memory(bitmap);
      memory.SetBackground(*wxWHITE_BRUSH);
      memory.Clear();
      {
        wxGCDCEx context(memory);
        canvas->Draw(context, true, true);
      }
      memory.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
  }
  void Undo() {
    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    view->ProcessEvent(undo);
  }
  // The renderer of the kind replaced by a recorder until the test ends.
  std::shared_ptr<DrawModeRecordingImage> Record(znRendererKind kind) {
    auto recorder = std::make_shared<DrawModeRecordingImage>(kind);
    saved.emplace_back(kind, view->images.Get(kind));
    view->images.Set(kind, recorder);
    return recorder;
  }
  void TearDown() override {
    for (auto& [kind, renderer] : saved)
      if (!renderer) view->images.Set(kind, nullptr);
    saved.clear();
    FigureViewTest::TearDown();
  }

 private:
  std::vector<std::pair<znRendererKind, znItemImage*>> saved;
};
