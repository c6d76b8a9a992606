// The tool panels in the program's own frame: clicks on their controls with the real pointer,
// a figure whose side is a variable, and screen captures kept with the rectangles checked on them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znDistanceConstraint.h"
#include "document/results/znValueObject.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "view/tests/support/YieldUntil.h"

class PanelRoadSession : public FrameFigureSession {
 protected:
  // A rectangle of a screen capture, in its pixels: ink holds drawn pixels, empty holds none.
  struct CheckedRect {
    bool ink;
    wxRect rect;
  };

  template <class Panel>
  Panel* PanelOf(const char* pane) {
    return dynamic_cast<Panel*>(frame->AuiManager().GetPane(pane).window);
  }
  static int Id(const char* name) { return wxXmlResource::GetXRCID(name); }

  // The pointer moved to the screen point and clicked there once it has arrived.
  bool ClickScreen(const wxPoint& at) {
    simulator.MouseMove(at + wxPoint(1, 1));
    YieldPending();
    simulator.MouseMove(at);
    if (!YieldUntil([&] { return wxGetMouseState().GetPosition() == at; })) return false;
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    YieldPending();
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    YieldPending();
    return true;
  }
  bool ClickWindow(wxWindow* window, wxPoint within = wxDefaultPosition) {
    if (!window || !YieldUntil([&] { return window->IsShownOnScreen(); })) return false;
    const wxRect rect = window->GetScreenRect();
    if (within == wxDefaultPosition) within = wxPoint(rect.width / 2, rect.height / 2);
    return ClickScreen(rect.GetTopLeft() + within);
  }

  // A segment AB of the variable "a" at 120 pixels, its distance constraint holding it.
  std::shared_ptr<znDistanceConstraint> VariableSide(double length = 120) {
    RegisterSymbolicGeometryKinds();
    const auto a = PointAt({300, 450}), b = PointAt({420, 450});
    document->AddLineSegment(a, b);
    const SymScalar variable(std::wstring(L"a"), ZQReal(length), true);
    auto made = document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(variable)));
    YieldPending();
    return std::dynamic_pointer_cast<znDistanceConstraint>(made);
  }

  // The whole screen as NN-step.png with NN-step.rects beside it; the capture itself is
  // returned for the test's own checks (empty when it failed).
  wxImage ScreenWithRects(const std::string& step, const std::vector<CheckedRect>& rects) {
    // What the last events changed is painted first.
    YieldUntil([] { return false; }, 300);
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", ++shots);
    const std::string base = ArtifactFolder() + "/" + number + step;
    const std::string command = "import -window root '" + base + ".png' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ofstream out(base + ".rects");
    for (const CheckedRect& checked : rects)
      out << (checked.ink ? "ink " : "empty ") << checked.rect.x << ' ' << checked.rect.y << ' '
          << checked.rect.width << ' ' << checked.rect.height << '\n';
    wxImage image;
    image.LoadFile(base + ".png", wxBITMAP_TYPE_PNG);
    return image;
  }
  // How many pixels of the rectangle differ from its top-left one.
  static int InkIn(const wxImage& image, const wxRect& rect) {
    if (!image.IsOk()) return -1;
    const wxRect inside = rect.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    if (inside.IsEmpty()) return -1;
    int ink = 0;
    const auto r0 = image.GetRed(inside.x, inside.y), g0 = image.GetGreen(inside.x, inside.y),
               b0 = image.GetBlue(inside.x, inside.y);
    for (int y = inside.y; y < inside.GetBottom(); ++y)
      for (int x = inside.x; x < inside.GetRight(); ++x)
        if (image.GetRed(x, y) != r0 || image.GetGreen(x, y) != g0 || image.GetBlue(x, y) != b0)
          ++ink;
    return ink;
  }
};
