// A view test over a figure built through the document's adds and painted offscreen, so that
// picking and the marquee read the shapes the real renderers recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>

#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znSelectMode.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

class FigureViewTest : public ViewWindowTest {
 protected:
  void SetUp() override {
    ViewWindowTest::SetUp();
    if (HasFatalFailure()) return;
    view->SetSelectMode();
    log->clear();
  }

  std::shared_ptr<znItem> PointAt(const wxPoint& device) {
    return document->AddPoint(view->GetGeometry()->DeviceToModel(device), 0, ZQReal(0));
  }
  static s_point Position(const std::shared_ptr<znItem>& item) {
    s_vector v(0, 0);
    item->GetNumericPosition(v);
    return s_point(v.x, v.y);
  }
  wxPoint DeviceOf(const std::shared_ptr<znItem>& item) const {
    return view->GetGeometry()->ModelToDevice(Position(item));
  }
  s_point Model(const wxPoint& device) const { return view->GetGeometry()->DeviceToModel(device); }
  // The model displacement of a device displacement.
  s_vector ModelOffset(const wxPoint& by) const { return Model(by) - Model(wxPoint(0, 0)); }

  // The figure drawn offscreen: the store holds what every item drew.
  void Paint() {
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
    wxMemoryDC memory(bitmap);
    {
      wxGCDCEx context(memory);
      canvas->Draw(context, true, true);
    }
    memory.SelectObject(wxNullBitmap);
  }
  znSelectMode* Select() const { return dynamic_cast<znSelectMode*>(view->CurrentMode().get()); }

  void Click(const wxPoint& at, int modifiers = 0) {
    SendMouse(wxEVT_LEFT_DOWN, at, 1, modifiers);
    SendMouse(wxEVT_LEFT_UP, at, 0, modifiers);
  }
  void Idle() {
    wxIdleEvent idle;
    view->OnIdle(idle);
  }
  // What the figure was built with is not a step of the gesture under test.
  void ForgetSteps() {
    document->storedSteps.clear();
    document->baseSnapshotStored = true;
  }
  std::vector<wxString> TakeSteps() {
    std::vector<wxString> steps;
    steps.swap(document->storedSteps);
    return steps;
  }
};
