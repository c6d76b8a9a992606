// The exports' road tests in the program's own frame: the main road's triangle, a dialog's grid
// rows typed into with the real pointer and keys, and a region dragged over the figure.
#pragma once

#include <cmath>
#include <memory>

#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "geometry/solver/figure_engine.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

class ExportRoadSession : public FrameFigureSession {
 protected:
  // The main road's triangle: sides a, b, c as variables, the exact angle at A measured.
  void BuildTriangle() {
    document->GetEngine();
    SymScalar sides[3] = {SymScalar(std::wstring(L"a"), ZQReal(5.5), true),
                          SymScalar(std::wstring(L"b"), ZQReal(4.5), true),
                          SymScalar(std::wstring(L"c"), ZQReal(4), true)};
    for (const SymScalar& side : sides) document->engine->variables().variables().Add(side);
    const auto A = PointAt({420, 220}), B = PointAt({300, 420}), C = PointAt({560, 420});
    ASSERT_TRUE(A && B && C);
    const auto AB = document->AddLineSegment(A, B), AC = document->AddLineSegment(A, C);
    ASSERT_TRUE(AB && AC && document->AddLineSegment(B, C));
    const auto value = [](const SymScalar& s) { return MakeValueObject(SymExpression(s)); };
    ASSERT_NE(document->AddDistanceConstraint(B, C, value(sides[0])), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(A, C, value(sides[1])), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(A, B, value(sides[2])), nullptr);
    s_vector a(0, 0), b(0, 0), c(0, 0);
    ASSERT_TRUE(A->GetNumericPosition(a) && B->GetNumericPosition(b) && C->GetNumericPosition(c));
    const double ux = (b.x - a.x).value, uy = (b.y - a.y).value, vx = (c.x - a.x).value,
                 vy = (c.y - a.y).value;
    const double corner = std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
    // The sector whose real value is the corner's angle, found by trying as a user does.
    for (int i = 0; i < 4 && !measure; ++i) {
      const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
      const auto real = document->AddAngleMeasure(quadrant, AB, AC, 1, nullptr, nullptr, false);
      ASSERT_NE(real, nullptr);
      const SymExpression number = GetValueExpression(real->GetResult(0).GetValue(), 0);
      const double got = number.HoldsScalar() ? number.Object()->AsScalar().Value().value : -1;
      document->itemSet->Remove(real);
      if (std::fabs(got - corner) < 1e-9)
        measure = std::dynamic_pointer_cast<znAngleMeasure>(
            document->AddAngleMeasure(quadrant, AB, AC, 0, nullptr, nullptr, false));
    }
    ASSERT_NE(measure, nullptr);
    ASSERT_TRUE(
        YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
    pointA = A;
    segmentAB = AB;
    document->Modify(false);
  }

  // The row clicked into and the text typed over its value with the real keys, then Enter.
  void TypeIntoRow(wxPropertyGrid* grid, const wxString& name, const wxString& text) {
    ASSERT_NE(grid, nullptr);
    wxPGProperty* row = grid->GetPropertyByName(name);
    ASSERT_NE(row, nullptr) << name;
    grid->EnsureVisible(row);
    YieldPending();
    const wxRect rect = grid->GetPropertyRect(row, row);
    const wxPoint middle = grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2));
    ClickAt(grid->GetPanel(), wxPoint(grid->GetSplitterPosition() + 30, middle.y));
    ASSERT_TRUE(YieldUntil([&] { return grid->GetEditorControl() != nullptr; }));
    YieldPending();
    if (auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl())) editor->SelectAll();
    simulator.Text(text.utf8_str());
    YieldPending();
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid->GetPropertyValueAsString(name) == text; }))
        << name << ": " << grid->GetPropertyValueAsString(name);
  }
  // The header typed on two lines in the row's own text window, opened by its button.
  void TypeTwoLines(wxDialog& owner, wxPropertyGrid* grid, const wxString& name) {
    wxPGProperty* row = grid->GetPropertyByName(name);
    ASSERT_NE(row, nullptr);
    grid->EnsureVisible(row);
    const wxRect rect = grid->GetPropertyRect(row, row);
    const wxPoint middle = grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2));
    ClickAt(grid->GetPanel(), wxPoint(grid->GetSplitterPosition() + 30, middle.y));
    ASSERT_TRUE(YieldUntil([&] { return grid->GetEditorControlSecondary() != nullptr; }));
    YieldPending();
    wxWindow* button = grid->GetEditorControlSecondary();
    ScreenScreenshot("header-row");
    ASSERT_TRUE(WithDialog(
        // Its left part: the grid's scroll bar may cover the rest.
        [&] { ClickAt(button, wxPoint(4, button->GetClientSize().y / 2)); },
        [&](wxDialog& text) {
          wxTextCtrl* field = nullptr;
          for (wxWindow* child : text.GetChildren())
            if (auto* control = dynamic_cast<wxTextCtrl*>(child)) field = control;
          ASSERT_NE(field, nullptr);
          Click(field);
          ASSERT_TRUE(YieldUntilKeysReach(field));
          field->SelectAll();
          simulator.Text("a");
          simulator.Char(WXK_RETURN);
          simulator.Text("b");
          ASSERT_TRUE(YieldUntil([&] { return field->GetValue() == "a\nb"; })) << field->GetValue();
          ScreenScreenshot("header-lines");
          Click(text.FindWindow(wxID_OK));
        },
        &owner));
    ASSERT_TRUE(YieldUntil([&] { return grid->GetPropertyValueAsString(name) == "a\\nb"; }))
        << grid->GetPropertyValueAsString(name);
  }
  // The region dragged with the real pointer over the triangle.
  void DragRegion(const wxPoint& from, const wxPoint& to) {
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kRegionModeId; }, 10000));
    ASSERT_TRUE(YieldUntilActive(frame));
    const wxPoint a = canvas->ClientToScreen(from), b = canvas->ClientToScreen(to);
    ASSERT_TRUE(PointerAt(a));
    simulator.MouseDown();
    leftHeld = true;
    for (int step = 1; step <= 8; ++step) {
      const wxPoint at = a + (b - a) * step / 8;
      simulator.MouseMove(at);
      YieldUntil([&] { return wxGetMousePosition() == at; }, 2000);
    }
    simulator.MouseUp();
    leftHeld = false;
  }

  std::shared_ptr<znAngleMeasure> measure;
  std::shared_ptr<znItem> pointA, segmentAB;
};
