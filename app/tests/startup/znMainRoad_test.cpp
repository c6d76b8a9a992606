// The main road as a person walks it in the real program, with the real pointer and keyboard:
// a triangle drawn with the segment tool, its sides tied by distances given as new variables,
// a corner dragged while the sides hold, and the exact angle at a corner measured and drawn on
// the figure. Every step waits for the event it caused; screenshots of each step are kept as
// artefacts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>
#include <wx/aui/auibar.h>
#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/filehistory.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/startup/StartupSession.h"
#include "document/results/znResult.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMeasure.h"
#include "document/znDistanceConstraint.h"
#include "document/znDoc.h"
#include "document/znItemVisitor.h"
#include "document/znLine.h"
#include "document/znPoint.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/FormulaEditor.h"
#include "toolkit/wxGCDCEx.h"
#include "view/geometry/znViewGeometry.h"
#include "view/modes/znDragMode.h"
#include "view/modes/znDrawLineMode.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znMainRoad_test {

using namespace startup_session;
namespace fs = std::filesystem;

// What a figure holds, by kind.
class RoadCensus final : public znItemVisitor {
 public:
  void VisitPoint(znPoint& item, const znItemHandle& self) override {
    points.push_back(std::static_pointer_cast<znPoint>(self.lock()));
    (void)item;
  }
  void VisitLineSegment(znLineSegment& item, const znItemHandle& self) override {
    segments.push_back(std::static_pointer_cast<znLineSegment>(self.lock()));
    (void)item;
  }
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override {
    distances.push_back(std::static_pointer_cast<znDistanceConstraint>(self.lock()));
    (void)item;
  }
  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override {
    angles.push_back(std::static_pointer_cast<znAngleMeasure>(self.lock()));
    (void)item;
  }
  std::vector<std::shared_ptr<znPoint>> points;
  std::vector<std::shared_ptr<znLineSegment>> segments;
  std::vector<std::shared_ptr<znDistanceConstraint>> distances;
  std::vector<std::shared_ptr<znAngleMeasure>> angles;
};

s_point PositionOf(const std::shared_ptr<znItem>& item) {
  s_vector v(0, 0);
  item->GetNumericPosition(v);
  return s_point(v.x, v.y);
}

double Length(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
  const s_point a = PositionOf(p), b = PositionOf(q);
  return std::hypot((a.x - b.x).value, (a.y - b.y).value);
}

double Number(const SymExpression& value) {
  if (!value.HoldsScalar()) return std::nan("");
  SymScalar scalar = value.Object()->AsScalar();
  scalar.Reevaluate();
  return scalar.Value().value;
}

class MainRoad : public StartupSession {
 protected:
  void TearDown() override {
    if (leftHeld) simulator.MouseUp(wxMOUSE_BTN_LEFT);
    if (shiftHeld) simulator.KeyUp(WXK_SHIFT);
    if (frame) YieldPending();
    // A failed step must not leave the shut-down asking whether to save.
    if (app && app->DocManager())
      for (auto node = app->DocManager()->GetDocuments().GetFirst(); node; node = node->GetNext())
        static_cast<wxDocument*>(node->GetData())->Modify(false);
    for (const fs::path& file : files) {
      std::error_code error;
      fs::remove(file, error);
    }
    StartupSession::TearDown();
  }

  znDoc* Document() const { return dynamic_cast<znDoc*>(app->DocManager()->GetCurrentDocument()); }
  znDrawView* View() const {
    return dynamic_cast<znDrawView*>(app->DocManager()->GetCurrentView());
  }
  znCanvas* Canvas() const { return View() ? View()->GetCanvas() : nullptr; }
  int ModeId() const { return View() ? View()->GetCurrentModeId() : -1; }

  RoadCensus Census() const {
    RoadCensus census;
    if (znDoc* document = Document()) document->Accept(census, false);
    return census;
  }

  // The current figure's canvas shown at a usable size.
  bool FigureShown() {
    return YieldUntil([&] {
      znCanvas* canvas = Canvas();
      if (!canvas || !canvas->IsShownOnScreen()) return false;
      const wxSize size = canvas->GetClientSize();
      return size.x > 500 && size.y > 400;
    });
  }

  void Screenshot(const std::string& step) {
    const char* set = std::getenv("QUIRELLE_ARTIFACTS_DIR");
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(set && *set ? set : "artifacts") / "app_startup_tests" /
                            (std::string(test->test_suite_name()) + "." + test->name());
    std::error_code error;
    fs::create_directories(folder, error);
    znCanvas* canvas = Canvas();
    if (!canvas) return;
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
    char name[16];
    std::snprintf(name, sizeof name, "%02d-", ++shots);
    bitmap.SaveFile((folder / (name + step + ".png")).string(), wxBITMAP_TYPE_PNG);
  }

  // A left click at a screen point, the pointer first seen there.
  bool ClickScreen(const wxPoint& at) {
    simulator.MouseMove(at + wxPoint(1, 1));
    YieldPending();
    simulator.MouseMove(at);
    if (!YieldUntil([&] { return wxGetMouseState().GetPosition() == at; })) return false;
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    return true;
  }
  bool ClickWindow(wxWindow* window) {
    if (!window || !window->IsShownOnScreen()) return false;
    const wxRect rect = window->GetScreenRect();
    return ClickScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
  }
  // A tool of the main toolbar, clicked.
  bool ClickTool(const char* name) {
    auto* tools = wxDynamicCast(frame->AuiManager().GetPane(L"Main Toolbar").window, wxAuiToolBar);
    if (!tools) return false;
    const wxRect rect = tools->GetToolRect(wxXmlResource::GetXRCID(name));
    if (rect.IsEmpty()) return false;
    return ClickScreen(
        tools->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
  }
  // A button of a tool panel, clicked.
  bool ClickPanelButton(const char* name) {
    return ClickWindow(wxWindow::FindWindowById(wxXmlResource::GetXRCID(name), frame));
  }

  // A click of a drawing tool, waited for until the tool has handled it.
  bool DrawClick(const wxPoint& at, const std::function<bool()>& done) {
    znCanvas* canvas = Canvas();
    simulator.MouseMove(canvas->ClientToScreen(at + wxPoint(1, 1)));
    YieldPending();
    simulator.MouseMove(canvas->ClientToScreen(at));
    const bool seen = YieldUntil([&] {
      auto* mode = dynamic_cast<znDrawPointMode*>(View()->CurrentMode().get());
      if (!mode || !mode->rubberPoint) return false;
      const wxPoint device = View()->GetGeometry()->ModelToDevice(mode->rubberPoint->position());
      return std::abs(device.x - at.x) + std::abs(device.y - at.y) <= 12 &&
             wxGetMouseState().GetPosition() == canvas->ClientToScreen(at);
    });
    if (!seen) {
      ADD_FAILURE() << "the drawing tool did not follow the pointer to " << at.x << ", " << at.y;
      return false;
    }
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    if (!YieldUntil(done)) {
      ADD_FAILURE() << "click at " << at.x << ", " << at.y << " not handled";
      return false;
    }
    return true;
  }

  std::set<znItem*> Selection() const {
    std::set<znItem*> items;
    for (const znItemHandle& handle : Document()->GetSelection())
      if (auto item = handle.lock()) items.insert(item.get());
    return items;
  }
  // A click of the select mode on a canvas point, with Shift to add to the selection.
  bool SelectClick(const wxPoint& at, bool shift, std::size_t selected) {
    znCanvas* canvas = Canvas();
    if (shift) {
      simulator.KeyDown(WXK_SHIFT);
      shiftHeld = true;
      if (!YieldUntil([] { return wxGetKeyState(WXK_SHIFT); })) return false;
    }
    // Away from the last press, so the toolkit sees no double click.
    wxMilliSleep(600);
    const bool clicked = ClickScreen(canvas->ClientToScreen(at));
    const bool done = clicked && YieldUntil([&] {
                        auto* select = dynamic_cast<znSelectMode*>(View()->CurrentMode().get());
                        return select && !select->buttonPressed && Selection().size() == selected;
                      });
    if (shift) {
      simulator.KeyUp(WXK_SHIFT);
      shiftHeld = false;
      YieldUntil([] { return !wxGetKeyState(WXK_SHIFT); });
    }
    if (!done)
      ADD_FAILURE() << "selection after the click at " << at.x << ", " << at.y << ": "
                    << Selection().size() << " items, " << selected << " expected";
    return done;
  }

  // The value editor of a new constraint, the text typed and Enter pressed.
  bool TypeValue(const wxString& text) {
    if (!YieldUntil([&] { return ModeId() == kEditSymbolicModeId; })) {
      ADD_FAILURE() << "no value editor; mode " << ModeId();
      return false;
    }
    if (!YieldUntil([&] { return wxWindow::FindFocus() == Canvas(); })) return false;
    for (const wxUniChar c : text) simulator.Char(static_cast<int>(c.GetValue()));
    const bool typed = YieldUntil([&] {
      auto* edit = dynamic_cast<znEditMode*>(View()->CurrentMode().get());
      if (!edit) return false;
      edit->FlushPending();
      const FormulaEditor* formula = edit->GetEditor();
      return formula && wxString(formula->Root()->LinearText()) == text;
    });
    if (!typed) {
      ADD_FAILURE() << "the editor did not take " << text;
      return false;
    }
    simulator.Char(WXK_RETURN);
    return YieldUntil([&] { return ModeId() == kSelectModeId; });
  }

  // The names of the figure's undo steps, oldest first.
  std::vector<wxString> StepNames() const {
    std::vector<wxString> names;
    wxCommandProcessor* history = Document()->GetCommandProcessor();
    for (auto node = history->GetCommands().GetFirst(); node; node = node->GetNext())
      names.push_back(static_cast<wxCommand*>(node->GetData())->GetName());
    return names;
  }

  wxPoint DeviceOf(const std::shared_ptr<znItem>& item) const {
    return View()->GetGeometry()->ModelToDevice(PositionOf(item));
  }
  static wxPoint Middle(const wxPoint& p, const wxPoint& q) {
    return wxPoint((p.x + q.x) / 2, (p.y + q.y) / 2);
  }

  wxUIActionSimulator simulator;
  bool leftHeld = false;
  bool shiftHeld = false;
  int shots = 0;
  std::vector<fs::path> files;
};

// The triangle's corners in drawing order, found by where they were drawn.
struct Corners {
  std::shared_ptr<znPoint> a, b, c;
};

TEST_F(MainRoad, ATriangleFromTheMouseToItsExactAngle) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({}));
  ASSERT_TRUE(YieldUntil([this] { return frame->IsShown() && Notebook()->GetPageCount() == 1; }));
  frame->Raise();
  ASSERT_TRUE(FigureShown());
  Screenshot("empty-figure");

  // 1. The segment tool from the toolbar; three sides clicked corner to corner.
  ASSERT_TRUE(ClickTool("DRAW_LINE_SEGMENT_MODE"));
  ASSERT_TRUE(YieldUntil([&] { return ModeId() == kDrawLineModeId; })) << "mode " << ModeId();
  const wxPoint pa(300, 420), pb(520, 420), pc(380, 240);
  const std::pair<wxPoint, wxPoint> sides[] = {{pa, pb}, {pb, pc}, {pc, pa}};
  std::size_t made = 0;
  for (const auto& [from, to] : sides) {
    ASSERT_TRUE(DrawClick(from, [&] {
      auto* line = dynamic_cast<znDrawLineMode*>(View()->CurrentMode().get());
      return line && line->startPoint;
    }));
    ASSERT_TRUE(DrawClick(to, [&] { return Census().segments.size() == made + 1; }));
    ++made;
  }
  {
    const RoadCensus census = Census();
    ASSERT_EQ(census.points.size(), 3u);
    ASSERT_EQ(census.segments.size(), 3u);
  }
  Screenshot("triangle-drawn");

  // The corners by where they were drawn.
  Corners corner;
  for (const auto& point : Census().points) {
    const wxPoint at = DeviceOf(point);
    if ((at - pa).x * (at - pa).x + (at - pa).y * (at - pa).y < 100) corner.a = point;
    if ((at - pb).x * (at - pb).x + (at - pb).y * (at - pb).y < 100) corner.b = point;
    if ((at - pc).x * (at - pc).x + (at - pc).y * (at - pc).y < 100) corner.c = point;
  }
  ASSERT_TRUE(corner.a && corner.b && corner.c);

  // 2. Back to the select tool; each side tied by a distance given as a new variable, which
  // takes the side's drawn length: the figure does not move.
  ASSERT_TRUE(ClickTool("EDIT_SELECT_MODE"));
  ASSERT_TRUE(YieldUntil([&] { return ModeId() == kSelectModeId; })) << "mode " << ModeId();
  const double drawn[] = {Length(corner.a, corner.b), Length(corner.b, corner.c),
                          Length(corner.c, corner.a)};
  const std::pair<std::shared_ptr<znPoint>, std::shared_ptr<znPoint>> ends[] = {
      {corner.a, corner.b}, {corner.b, corner.c}, {corner.c, corner.a}};
  const wxString names[] = {"c", "a", "b"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(names[k].ToStdString());
    // An empty click first clears what the last command left selected.
    ASSERT_TRUE(SelectClick(wxPoint(80, 80), false, 0));
    ASSERT_TRUE(SelectClick(DeviceOf(ends[k].first), false, 1));
    ASSERT_TRUE(SelectClick(DeviceOf(ends[k].second), true, 2));
    ASSERT_TRUE(ClickPanelButton("CONSTRAIN_DISTANCE"));
    ASSERT_TRUE(TypeValue(names[k]));
    ASSERT_EQ(Census().distances.size(), static_cast<std::size_t>(k + 1));
    Screenshot("side-" + names[k].ToStdString());
  }
  EXPECT_NEAR(Length(corner.a, corner.b), drawn[0], 1e-9);
  EXPECT_NEAR(Length(corner.b, corner.c), drawn[1], 1e-9);
  EXPECT_NEAR(Length(corner.c, corner.a), drawn[2], 1e-9);
  {
    const std::vector<wxString> steps = StepNames();
    ASSERT_GE(steps.size(), 6u);
    EXPECT_EQ(std::vector<wxString>(steps.end() - 6, steps.end()),
              (std::vector<wxString>{"Add Line Segment", "Add Line Segment", "Add Line Segment",
                                     "Add Distance Constraint", "Add Distance Constraint",
                                     "Add Distance Constraint"}));
  }

  // 3. C dragged: the sides keep their lengths.
  {
    znCanvas* canvas = Canvas();
    const wxPoint start = DeviceOf(corner.c);
    wxMilliSleep(600);
    simulator.MouseMove(canvas->ClientToScreen(start));
    ASSERT_TRUE(YieldUntil(
        [&] { return wxGetMouseState().GetPosition() == canvas->ClientToScreen(start); }));
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    ASSERT_TRUE(YieldUntil([&] {
      auto* select = dynamic_cast<znSelectMode*>(View()->CurrentMode().get());
      return select && select->buttonPressed;
    }));
    simulator.MouseMove(canvas->ClientToScreen(start + wxPoint(6, 0)));
    ASSERT_TRUE(YieldUntil([&] { return ModeId() == kDragModeId; }));
    const s_point before = PositionOf(corner.c);
    for (const wxPoint& by : {wxPoint(20, -5), wxPoint(40, -15), wxPoint(60, -30)}) {
      simulator.MouseMove(canvas->ClientToScreen(start + by));
      YieldUntil([&] {
        wxTheApp->ProcessIdle();
        return wxGetMouseState().GetPosition() == canvas->ClientToScreen(start + by);
      });
    }
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    ASSERT_TRUE(YieldUntil([&] { return ModeId() == kSelectModeId; }));
    const s_point after = PositionOf(corner.c);
    EXPECT_GT(std::hypot((after.x - before.x).value, (after.y - before.y).value), 0.01);
  }
  EXPECT_NEAR(Length(corner.a, corner.b), drawn[0], 1e-9);
  EXPECT_NEAR(Length(corner.b, corner.c), drawn[1], 1e-9);
  EXPECT_NEAR(Length(corner.c, corner.a), drawn[2], 1e-9);
  Screenshot("dragged");

  // 4. The exact angle at A between AB and AC: the two sides selected, a Shift-click inside
  // the triangle near A for the interior angle, then the symbolic angle command.
  {
    std::shared_ptr<znLineSegment> ab, ac;
    // A side is the segment whose ends are two corners.
    const auto joins = [](const std::shared_ptr<znLineSegment>& segment, const s_point& p,
                          const s_point& q) {
      const gobject_ptr object = segment->GetGeometry();
      const s_point e0 = object->point_at(ZQReal(0)), e1 = object->point_at(ZQReal(1));
      const auto near = [](const s_point& u, const s_point& v) {
        return (u - v).length().value < 1e-9;
      };
      return (near(e0, p) && near(e1, q)) || (near(e0, q) && near(e1, p));
    };
    for (const auto& segment : Census().segments) {
      if (joins(segment, PositionOf(corner.a), PositionOf(corner.b))) ab = segment;
      if (joins(segment, PositionOf(corner.a), PositionOf(corner.c))) ac = segment;
    }
    ASSERT_TRUE(ab && ac);
    const wxPoint a = DeviceOf(corner.a), b = DeviceOf(corner.b), c = DeviceOf(corner.c);
    ASSERT_TRUE(SelectClick(wxPoint(80, 80), false, 0));
    ASSERT_TRUE(SelectClick(Middle(a, b), false, 1));
    ASSERT_TRUE(SelectClick(Middle(a, c), true, 2));
    const wxPoint inside((3 * a.x + b.x + c.x) / 5, (3 * a.y + b.y + c.y) / 5);
    ASSERT_TRUE(SelectClick(inside, true, 2));
  }
  ASSERT_TRUE(ClickPanelButton("CALC_ANGLE_SYMBOLIC"));
  ASSERT_TRUE(YieldUntil([&] { return Census().angles.size() == 1; }));
  const auto measure = Census().angles.front();
  ASSERT_TRUE(YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
  const znResult result = measure->GetValue();
  const SymExpression exact = GetValueExpression(result.GetValue(), 0);
  const std::wstring text = exact.AsString(15);
  // The law of cosines in the three variables, the angle the figure shows.
  for (const wchar_t* name : {L"a", L"b", L"c"})
    EXPECT_NE(text.find(name), std::wstring::npos) << text;
  const double ab = Length(corner.a, corner.b), ac = Length(corner.a, corner.c),
               bc = Length(corner.b, corner.c);
  const double interior = std::acos((ab * ab + ac * ac - bc * bc) / (2 * ab * ac));
  EXPECT_NEAR(Number(exact), interior, 1e-9) << text;
  // Drawn on the figure: the measure's label was laid out and recorded.
  View()->OnUpdate(nullptr, nullptr);
  ASSERT_TRUE(YieldUntil([&] {
    const znItemExtentStore::Entry* entry = View()->itemExtents.Find(measure);
    return entry && !entry->shapes.GetKeyBounds(1).IsEmpty();
  }));
  Screenshot("angle-measured");
}

}  // namespace znMainRoad_test
