// A view test for the selection-driven commands: a figure built through the document, a
// selection set through it, commands sent as menu events and their states read from update
// events.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <wx/event.h>
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "view/tests/support/FigureViewTest.h"

class GeneratorViewTest : public FigureViewTest {
 protected:
  // Editors decline here, so a new item's step ends with its command; the typed value's road
  // runs in the program's frame (app tests).
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    view->editStarter = [](const znDrawView::EditStart&) { return false; };
  }
  // A free point at model coordinates.
  std::shared_ptr<znItem> PointAtModel(double x, double y) {
    return document->AddPoint(s_point(x, y), 0, ZQReal(0));
  }
  std::shared_ptr<znItem> Segment(const std::shared_ptr<znItem>& a,
                                  const std::shared_ptr<znItem>& b) {
    return document->AddLineSegment(a, b);
  }
  void SelectOnly(std::initializer_list<std::shared_ptr<znItem>> items) {
    std::list<znItemHandle> handles;
    for (const auto& item : items) handles.push_back(item);
    document->SetItemsSelected(handles, true, true);
    document->OnSelectionChanged();
  }
  std::size_t ItemCount() const { return document->itemSet ? document->itemSet->Size() : 0; }
  // Whether the view's update handler enables the command.
  bool Enabled(const char* command) {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(command));
    view->ProcessEvent(update);
    return update.GetSetEnabled() && update.GetEnabled();
  }
};
