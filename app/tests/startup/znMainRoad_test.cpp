// The main road as a person walks it in the real program, with the real pointer and keyboard:
// a triangle drawn with the segment tool, its sides tied by distances given as new variables,
// a corner dragged while the sides hold, the exact angle at a corner measured and drawn on the
// figure, then saved, closed and opened again. Every step waits for the
// event it caused; captures of the screen at each step are kept as artefacts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>
#include <wx/aui/auibar.h>
#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/startup/StartupSession.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/results/znResult.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/variable_array.h"
#include "engine/parser/FormulaEditor.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxGCDCEx.h"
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
  // The handle is weak; locking it gives the census shared ownership, so what it collected stays
  // valid even after the figure drops the item. The static cast is enough because the overload
  // already fixes the kind.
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
  // The lists follow the order in which the figure is visited. The scenario therefore looks up
  // corners and sides by position and not by index.
  std::vector<std::shared_ptr<znPoint>> points;
  std::vector<std::shared_ptr<znLineSegment>> segments;
  std::vector<std::shared_ptr<znDistanceConstraint>> distances;
  std::vector<std::shared_ptr<znAngleMeasure>> angles;
};

// The position is in model coordinates, read afresh on each call. DeviceOf turns it into canvas
// pixels.
s_point PositionOf(const std::shared_ptr<znItem>& item) {
  s_vector v(0, 0);
  item->GetNumericPosition(v);
  return s_point(v.x, v.y);
}

double Length(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
  const s_point a = PositionOf(p), b = PositionOf(q);
  return std::hypot((a.x - b.x).value, (a.y - b.y).value);
}

// An expression that holds no scalar gives NaN, which fails EXPECT_NEAR whatever the expected
// number is.
double Number(const SymExpression& value) {
  if (!value.HoldsScalar()) return std::nan("");
  SymScalar scalar = value.Object()->AsScalar();
  scalar.Reevaluate();
  return scalar.Value().value;
}

// The helpers share one pattern: wait until the pointer or the keyboard focus is where the input
// must go, send the real input, then wait for the state it should cause. They return false when a
// wait runs out, and the scenario asserts on that. Pointer positions are given in canvas pixels
// and turned into screen pixels just before use, except in ClickScreen, which takes screen pixels.
class MainRoad : public StartupSession {
 protected:
  void TearDown() override {
    // Simulated presses act on the display's real button and key state, so one left down by a
    // failed step would carry over into the next scenario.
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
    // The base class ends the application and the frame, so everything above that uses them or the
    // documents has to come first.
    StartupSession::TearDown();
  }

  // Null while no figure is current, as after the close in step 7. Census then returns empty
  // lists, while StepNames and Selection need a figure.
  znDoc* Document() const { return dynamic_cast<znDoc*>(app->DocManager()->GetCurrentDocument()); }
  znDrawView* View() const {
    return dynamic_cast<znDrawView*>(app->DocManager()->GetCurrentView());
  }
  znCanvas* Canvas() const { return View() ? View()->GetCanvas() : nullptr; }
  // Without a view the answer is -1, so a wait for a mode simply goes on until the view is there.
  int ModeId() const { return View() ? View()->GetCurrentModeId() : -1; }

  RoadCensus Census() const {
    RoadCensus census;
    if (znDoc* document = Document()) document->Accept(census, false);
    return census;
  }

  // The current figure's canvas shown at a usable size.
  bool FigureShown() {
    // The canvas is fetched again on each pass, since it may not exist when the wait begins. The
    // size limits keep clicks from being worked out on a canvas that is not laid out yet.
    return YieldUntil([&] {
      znCanvas* canvas = Canvas();
      if (!canvas || !canvas->IsShownOnScreen()) return false;
      const wxSize size = canvas->GetClientSize();
      return size.x > 500 && size.y > 400;
    });
  }

  void Screenshot(const std::string& step) { CaptureScreen(step); }

  // A left click at a screen point, the pointer first seen there.
  bool ClickScreen(const wxPoint& at) {
    // A detour over the neighbouring pixel makes the next move a real motion even when the pointer
    // already rests on the target; without a change of place no motion event would come.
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
    // A hidden window is refused, because the click would land on whatever else is shown at that
    // place.
    if (!window || !window->IsShownOnScreen()) return false;
    const wxRect rect = window->GetScreenRect();
    return ClickScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
  }
  // A tool of the main toolbar, clicked.
  bool ClickTool(const char* name) {
    // The toolbar draws its tools itself and they are no windows of their own, so the click point
    // comes from the tool's rectangle, given in toolbar coordinates.
    auto* tools = wxDynamicCast(frame->AuiManager().GetPane(L"Main Toolbar").window, wxAuiToolBar);
    if (!tools) return false;
    const wxRect rect = tools->GetToolRect(wxXmlResource::GetXRCID(name));
    // A tool the toolbar does not have yields an empty rectangle; without this check the click
    // would go to the toolbar's corner.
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
      // The pointer being in place does not show that the tool has handled the motion, so its
      // rubber point is checked as well. It may lie up to 12 pixels off, both axes added: 7 across
      // and 5 down passes, 7 and 6 does not.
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
    // The caller names the sign that the click was handled, such as a start point being set or one
    // more segment in the figure.
    if (!YieldUntil(done)) {
      ADD_FAILURE() << "click at " << at.x << ", " << at.y << " not handled";
      return false;
    }
    return true;
  }

  // The raw pointers serve for counting and comparing only. Handles whose item is gone are
  // skipped, so they do not count as selected.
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
      // The click must not go out before Shift is seen as pressed, or it would replace the
      // selection instead of adding to it. If this wait fails, shiftHeld is still set and TearDown
      // releases the key.
      if (!YieldUntil([] { return wxGetKeyState(WXK_SHIFT); })) return false;
    }
    // Away from the last press, so the toolkit sees no double click.
    wxMilliSleep(600);
    const bool clicked = ClickScreen(canvas->ClientToScreen(at));
    // Both conditions are needed: the press must be over and the number of selected items must
    // fit. When the click itself failed there is no wait at all.
    const bool done = clicked && YieldUntil([&] {
                        auto* select = dynamic_cast<znSelectMode*>(View()->CurrentMode().get());
                        return select && !select->buttonPressed && Selection().size() == selected;
                      });
    if (shift) {
      // Shift is released before a failure is reported, so a wrong selection does not leave it
      // pressed for the next step.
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
    // The keys go to whatever mode is current, so nothing is typed until the value editor is open
    // and the canvas has the keyboard.
    if (!YieldUntil([&] { return ModeId() == kEditSymbolicModeId; })) {
      ADD_FAILURE() << "no value editor; mode " << ModeId();
      return false;
    }
    if (!YieldUntilKeysReach(Canvas())) {
      ADD_FAILURE() << "the keyboard never reached the canvas";
      return false;
    }
    for (const wxUniChar c : text) simulator.Char(static_cast<int>(c.GetValue()));
    const bool typed = YieldUntil([&] {
      auto* edit = dynamic_cast<znEditMode*>(View()->CurrentMode().get());
      if (!edit) return false;
      // Flushing on each pass lets the formula be compared with all the text typed so far. Enter
      // is sent only once the two agree; sent earlier, it could end the editor with part of the
      // name.
      edit->FlushPending();
      const FormulaEditor* formula = edit->GetEditor();
      return formula && wxString(formula->Root()->LinearText()) == text;
    });
    if (!typed) {
      ADD_FAILURE() << "the editor did not take " << text;
      return false;
    }
    simulator.Char(WXK_RETURN);
    // The return to the select mode is taken as the sign that the value was accepted.
    return YieldUntil([&] { return ModeId() == kSelectModeId; });
  }

  // The names of the figure's undo steps, oldest first.
  std::vector<wxString> StepNames() const {
    // The command processor keeps its commands in the order they were submitted. The scenarios
    // compare the length before and after an action and the last names, so steps stored earlier do
    // not matter.
    std::vector<wxString> names;
    wxCommandProcessor* history = Document()->GetCommandProcessor();
    for (auto node = history->GetCommands().GetFirst(); node; node = node->GetNext())
      names.push_back(static_cast<wxCommand*>(node->GetData())->GetName());
    return names;
  }

  // The result is in whole pixels relative to the canvas; pointer moves need ClientToScreen on
  // top.
  wxPoint DeviceOf(const std::shared_ptr<znItem>& item) const {
    return View()->GetGeometry()->ModelToDevice(PositionOf(item));
  }
  static wxPoint Middle(const wxPoint& p, const wxPoint& q) {
    return wxPoint((p.x + q.x) / 2, (p.y + q.y) / 2);
  }

  // The menu command's accelerator, read from its loaded menu item, pressed on the canvas.
  bool PressAccelerator(int id) {
    wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
    if (!item) return false;
    // GetAccel returns a new object that the caller must delete, hence the owning pointer. It is
    // null when the item has no accelerator.
    std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
    if (!accel || accel->GetFlags() == 0) {
      ADD_FAILURE() << "no accelerator with a modifier on " << item->GetItemLabelText();
      return false;
    }
    int modifiers = 0;
    if (accel->GetFlags() & wxACCEL_CTRL) modifiers |= wxMOD_CONTROL;
    if (accel->GetFlags() & wxACCEL_SHIFT) modifiers |= wxMOD_SHIFT;
    if (accel->GetFlags() & wxACCEL_ALT) modifiers |= wxMOD_ALT;
    int key = accel->GetKeyCode();
    // The accelerator names its letter in upper case. The key is sent in lower case, 'S' (83) as
    // 's' (115), and Shift comes solely from the modifiers.
    if (key >= 'A' && key <= 'Z') key = key - 'A' + 'a';
    // The accelerator works only if the key press reaches the program's window, so the focus is
    // set and confirmed first.
    if (Canvas()) {
      Canvas()->SetFocus();
      if (!YieldUntilKeysReach(Canvas())) return false;
    }
    return simulator.Char(key, modifiers);
  }

  // The whole screen at X level, kept as the step's artefact; the capture's path.
  fs::path CaptureScreen(const std::string& step) {
    // The error is not looked at here: if the folder cannot be made, the capture below fails and
    // reports it.
    std::error_code error;
    fs::create_directories(ArtefactFolder(), error);
    char name[16];
    // The running number sorts the captures by step: "01-start.png", then "02-draw.png".
    std::snprintf(name, sizeof name, "%02d-", ++shots);
    const fs::path file = ArtefactFolder() / (name + step + ".png");
    const std::string command = "import -window root '" + file.string() + "' 2>/dev/null";
    // Outstanding events, repaints among them, are handled first, so that the picture shows the
    // state the step has reached.
    YieldPending();
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "no screen capture for " << step;
    return file;
  }
  static fs::path ArtefactFolder() {
    const char* set = std::getenv("QUIRELLE_ARTIFACTS_DIR");
    // A variable that is set but empty counts as not set. The fallback is relative to the working
    // folder, which is why step 6 makes the file's path absolute.
    return fs::path(set && *set ? set : "artifacts") / "main_road_test" / "main_road";
  }

  wxUIActionSimulator simulator;
  // These two flags follow the real button and key from press to release, so that TearDown knows
  // what is still down.
  bool leftHeld = false;
  bool shiftHeld = false;
  int shots = 0;
  std::vector<fs::path> files;
};

// Any modal dialog while it is registered: counted, named and answered Cancel.
class UnexpectedDialogs final : public wxModalDialogHook {
 public:
  // Any return value other than wxID_NONE becomes the result of ShowModal without the dialog being
  // shown. An unexpected question therefore fails the scenario with its title instead of blocking
  // it.
  int Enter(wxDialog* dialog) override {
    ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle() << "\"";
    ++count;
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
  int count = 0;
};

// The triangle's corners, found by where they were drawn.
struct Corners {
  // A corner stays null when no point was found near the place it was drawn at.
  std::shared_ptr<znPoint> a, b, c;
};

// Pixels other than the background inside a rectangle of a capture.
int InkInside(const wxImage& image, const wxRect& rect, const wxColour& background) {
  int ink = 0;
  // The rectangle is clipped to the image. GetBottom is the last row inside, hence the + 1: y = 10
  // with height 5 covers rows 10 to 14.
  for (int y = std::max(0, rect.y); y < std::min(image.GetHeight(), rect.GetBottom() + 1); ++y)
    for (int x = std::max(0, rect.x); x < std::min(image.GetWidth(), rect.GetRight() + 1); ++x) {
      const int dr = image.GetRed(x, y) - background.Red();
      const int dg = image.GetGreen(x, y) - background.Green();
      const int db = image.GetBlue(x, y) - background.Blue();
      // The squared colour distance must exceed 300. A difference of 10 in each channel gives
      // exactly 300 and is still background; 11 gives 363 and counts as ink.
      if (dr * dr + dg * dg + db * db > 300) ++ink;
    }
  return ink;
}

// The measured angle with the named sides given numbers.
double AngleAt(const SymExpression& exact, double a, double b, double c) {
  SymScalar value = exact.Object()->AsScalar();
  const std::pair<const wchar_t*, double> sides[] = {{L"a", a}, {L"b", b}, {L"c", c}};
  // Each pass replaces one named side in the result of the pass before, so the expression can be
  // reevaluated to a number once all three are done.
  for (const auto& [name, number] : sides)
    value = value.Substitute(SymScalar(std::wstring(name), ZQReal(0), false),
                             SymScalar(ZQReal(number)), false);
  value.Reevaluate();
  return value.Value().value;
}

// The eight steps build on each other: the drawn lengths, the result's text, the label's rectangle
// and the saved positions are kept and compared again later. ASSERT stands where the next step
// could not go on, EXPECT where the road can still be walked.
TEST_F(MainRoad, DrawTieDragMeasureSaveAndReopenATriangle) {
  WriteSettings(kWindowSettings);
  // 1. Start: one empty figure page.
  ASSERT_TRUE(Start({}));
  ASSERT_TRUE(YieldUntil([this] { return frame->IsShown() && Notebook()->GetPageCount() == 1; }));
  // Real clicks go to whichever window is on top, so the frame is raised before the first one.
  frame->Raise();
  ASSERT_TRUE(FigureShown());
  EXPECT_EQ(frame->GetTitle(), L"Quirelle");
  EXPECT_TRUE(Census().points.empty());
  Screenshot("start");

  // 2. Draw: the segment tool, then A-B, B-C and C-A at fractions of the canvas.
  ASSERT_TRUE(ClickTool("DRAW_LINE_SEGMENT_MODE"));
  ASSERT_TRUE(YieldUntil([&] { return ModeId() == kDrawLineModeId; })) << "mode " << ModeId();
  const wxSize area = Canvas()->GetClientSize();
  const auto at = [&](double fx, double fy) {
    return wxPoint(static_cast<int>(fx * area.x), static_cast<int>(fy * area.y));
  };
  // On a canvas of 1000 by 500 pixels these are (300, 350), (700, 350) and (500, 150). Device y
  // grows downward, so C is the top corner.
  const wxPoint pa = at(0.3, 0.7), pb = at(0.7, 0.7), pc = at(0.5, 0.3);
  const std::size_t stepsBefore = StepNames().size();
  const std::pair<wxPoint, wxPoint> sides[] = {{pa, pb}, {pb, pc}, {pc, pa}};
  std::size_t made = 0;
  for (const auto& [from, to] : sides) {
    // A side takes two clicks. The first is done when the tool holds a start point, the second
    // when the figure has one more segment.
    ASSERT_TRUE(DrawClick(from, [&] {
      auto* line = dynamic_cast<znDrawLineMode*>(View()->CurrentMode().get());
      return line && line->startPoint;
    }));
    ASSERT_TRUE(DrawClick(to, [&] { return Census().segments.size() == made + 1; }));
    ++made;
  }
  // Six clicks leave three points, because a click on an existing corner uses that point again
  // instead of adding a second one there.
  ASSERT_EQ(Census().points.size(), 3u);
  ASSERT_EQ(Census().segments.size(), 3u);
  {
    // Three steps, after the figure's base when they are its first.
    const std::vector<wxString> stored = StepNames();
    // At least three more, not exactly three, since the figure's base may have been stored along
    // with them; for the same reason only the last three names are compared.
    ASSERT_GE(stored.size(), stepsBefore + 3);
    EXPECT_EQ(std::vector<wxString>(stored.end() - 3, stored.end()),
              (std::vector<wxString>(3, "Add Line Segment")));
  }
  Screenshot("draw");

  Corners corner;
  for (const auto& point : Census().points) {
    const wxPoint device = DeviceOf(point);
    const auto near = [&](const wxPoint& p) {
      // The limit is a squared distance, so a point must be less than 10 pixels away: an offset of
      // (6, 7) gives 85 and passes, (6, 8) gives 100 and does not.
      return (device - p).x * (device - p).x + (device - p).y * (device - p).y < 100;
    };
    if (near(pa)) corner.a = point;
    if (near(pb)) corner.b = point;
    if (near(pc)) corner.c = point;
  }
  ASSERT_TRUE(corner.a && corner.b && corner.c);

  // 3. Constrain: B, C as "a"; C, A as "b"; A, B as "c". The variables take the drawn lengths
  // and no point moves.
  ASSERT_TRUE(ClickTool("EDIT_SELECT_MODE"));
  ASSERT_TRUE(YieldUntil([&] { return ModeId() == kSelectModeId; })) << "mode " << ModeId();
  // Positions and lengths are taken before the first constraint, as the measure for what the
  // constraints and the later drag must leave unchanged.
  const s_point drawnAt[] = {PositionOf(corner.a), PositionOf(corner.b), PositionOf(corner.c)};
  const double la = Length(corner.b, corner.c), lb = Length(corner.c, corner.a),
               lc = Length(corner.a, corner.b);
  // Each side is named after the corner opposite to it, which the angle formula in step 5 relies
  // on: the angle at A lies between b and c, opposite a.
  const std::pair<std::shared_ptr<znPoint>, std::shared_ptr<znPoint>> ends[] = {
      {corner.b, corner.c}, {corner.c, corner.a}, {corner.a, corner.b}};
  const wxString names[] = {"a", "b", "c"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(names[k].ToStdString());
    // An empty click first clears what the last command left selected.
    ASSERT_TRUE(SelectClick(wxPoint(20, 20), false, 0));
    // The plain click selects the first end alone and the Shift-click adds the second. For k = 0
    // these are B and C, tied by "a".
    ASSERT_TRUE(SelectClick(DeviceOf(ends[k].first), false, 1));
    ASSERT_TRUE(SelectClick(DeviceOf(ends[k].second), true, 2));
    ASSERT_TRUE(ClickPanelButton("CONSTRAIN_DISTANCE"));
    ASSERT_TRUE(TypeValue(names[k]));
    ASSERT_EQ(Census().distances.size(), static_cast<std::size_t>(k + 1));
  }
  {
    variable_array values;
    Document()->GetVariableValues(values);
    std::map<std::wstring, double> byName;
    for (std::int32_t i = 0; i < values.count(); ++i)
      byName[values.name_at(i).ToString()] = values.value_at(i).value;
    // The size is checked before the look-ups, because operator[] would add a missing name with
    // the value 0. It also rules out further variables.
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_NEAR(byName[L"a"], la, 1e-9);
    EXPECT_NEAR(byName[L"b"], lb, 1e-9);
    EXPECT_NEAR(byName[L"c"], lc, 1e-9);
  }
  const std::shared_ptr<znPoint> corners[] = {corner.a, corner.b, corner.c};
  for (int k = 0; k < 3; ++k) {
    const s_point now = PositionOf(corners[k]);
    EXPECT_NEAR((now - drawnAt[k]).length().value, 0, 1e-9) << "corner " << k << " moved";
  }
  // The lambda reads the corners' positions at each call but keeps the drawn lengths, so the same
  // check serves before and after the drag.
  const auto sidesHold = [&] {
    EXPECT_NEAR(Length(corner.b, corner.c), la, 1e-9);
    EXPECT_NEAR(Length(corner.c, corner.a), lb, 1e-9);
    EXPECT_NEAR(Length(corner.a, corner.b), lc, 1e-9);
  };
  sidesHold();
  Screenshot("constrain");

  // 4. Drag: C pressed, moved 40 pixels right and 20 up in 10 steps, released.
  {
    znCanvas* canvas = Canvas();
    const std::size_t steps = StepNames().size();
    const wxPoint start = DeviceOf(corner.c);
    const s_point before = PositionOf(corner.c);
    // The pause keeps this press from being joined with the last click into a double click.
    wxMilliSleep(600);
    simulator.MouseMove(canvas->ClientToScreen(start));
    ASSERT_TRUE(YieldUntil(
        [&] { return wxGetMouseState().GetPosition() == canvas->ClientToScreen(start); }));
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    // The press must be known to the select mode before the pointer moves, so that the moves count
    // as a drag of C.
    ASSERT_TRUE(YieldUntil([&] {
      auto* select = dynamic_cast<znSelectMode*>(View()->CurrentMode().get());
      return select && select->buttonPressed;
    }));
    for (int i = 1; i <= 10; ++i) {
      // The offsets run from (4, -2) to (40, -20); negative y is up on the canvas.
      const wxPoint to = canvas->ClientToScreen(start + wxPoint(4 * i, -2 * i));
      simulator.MouseMove(to);
      YieldUntil([&] {
        // Idle handlers are run by hand between the moves, so that work put off until the program
        // is idle is done at each position.
        wxTheApp->ProcessIdle();
        return wxGetMouseState().GetPosition() == to;
      });
    }
    // The release waits for the drag mode, since before it the press and release would be no more
    // than a click.
    ASSERT_TRUE(YieldUntil([&] { return ModeId() == kDragModeId; }));
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    ASSERT_TRUE(YieldUntil([&] { return ModeId() == kSelectModeId; }));
    const s_point after = PositionOf(corner.c);
    // With all three sides fixed the triangle can only shift or turn as a whole, so C need not end
    // at the pointer. The check asks merely that it moved.
    EXPECT_GT((after - before).length().value, 0.01) << "the triangle did not move";
    const std::vector<wxString> stored = StepNames();
    // The ten moves must be stored as a single undo step.
    ASSERT_EQ(stored.size(), steps + 1);
    EXPECT_EQ(stored.back(), "Drag");
  }
  sidesHold();
  Screenshot("drag");

  // 5. Measure: AB clicked, AC Shift-clicked, a Shift-click inside the triangle near A, then the
  // exact angle measure.
  {
    std::shared_ptr<znLineSegment> ab, ac;
    // A side is the segment whose ends are two corners.
    const auto joins = [](const std::shared_ptr<znLineSegment>& segment, const s_point& p,
                          const s_point& q) {
      const gobject_ptr object = segment->GetGeometry();
      const s_point e0 = object->point_at(ZQReal(0)), e1 = object->point_at(ZQReal(1));
      const auto same = [](const s_point& u, const s_point& v) {
        return (u - v).length().value < 1e-9;
      };
      // Both directions are tried because a segment keeps the order in which it was drawn: AB was
      // drawn from A, but the side AC from C to A.
      return (same(e0, p) && same(e1, q)) || (same(e0, q) && same(e1, p));
    };
    for (const auto& segment : Census().segments) {
      if (joins(segment, PositionOf(corner.a), PositionOf(corner.b))) ab = segment;
      if (joins(segment, PositionOf(corner.a), PositionOf(corner.c))) ac = segment;
    }
    ASSERT_TRUE(ab && ac);
    // The pixels are worked out anew, since the drag has moved the triangle.
    const wxPoint a = DeviceOf(corner.a), b = DeviceOf(corner.b), c = DeviceOf(corner.c);
    ASSERT_TRUE(SelectClick(wxPoint(20, 20), false, 0));
    // A side is clicked at its middle, far from the corners, so that the segment is picked and not
    // an end point.
    ASSERT_TRUE(SelectClick(Middle(a, b), false, 1));
    ASSERT_TRUE(SelectClick(Middle(a, c), true, 2));
    // The weights 3, 1 and 1 keep the point inside and nearer to A. With A (0, 0), B (100, 0) and
    // C (50, -100) it is (30, -20). Nothing is added to the selection there, so two items stay
    // expected.
    const wxPoint inside((3 * a.x + b.x + c.x) / 5, (3 * a.y + b.y + c.y) / 5);
    ASSERT_TRUE(SelectClick(inside, true, 2));
  }
  ASSERT_TRUE(ClickPanelButton("CALC_ANGLE_SYMBOLIC"));
  ASSERT_TRUE(YieldUntil([&] { return Census().angles.size() == 1; }));
  const auto measure = Census().angles.front();
  // The measure is in the figure before its value is ready, so the value gets a wait of its own
  // with a longer limit.
  ASSERT_TRUE(YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
  const SymExpression exact = GetValueExpression(measure->GetValue().GetValue(), 0);
  ASSERT_TRUE(exact.HoldsScalar());
  const std::wstring text = exact.AsString(15);
  {
    // The result must be written in the three side variables alone; a coordinate left in it would
    // show up in this list.
    OrderedSymScalarList variables;
    exact.Object()->AsScalar().CollectVariables(variables);
    EXPECT_EQ(variables.AsString(15), L"{a,b,c}") << text;
  }
  const double ab = Length(corner.a, corner.b), ac = Length(corner.a, corner.c),
               bc = Length(corner.b, corner.c);
  EXPECT_NEAR(Number(exact), std::acos((ab * ab + ac * ac - bc * bc) / (2 * ab * ac)), 1e-9)
      << text;
  // The formula is tested on other triangles than the drawn one. For sides 3, 4 and 5 the cosine
  // at A is (16 + 25 - 9) / 40 = 0.8, an angle of about 0.6435.
  for (const auto& [a, b, c] : {std::tuple{4.0, 5.0, 6.0}, {3.0, 4.0, 5.0}, {7.0, 8.0, 9.0}})
    EXPECT_NEAR(AngleAt(exact, a, b, c), std::acos((b * b + c * c - a * a) / (2 * b * c)), 1e-9)
        << a << ", " << b << ", " << c << ": " << text;
  // Drawn on the figure: the label's rectangle recorded inside the canvas, and inked.
  View()->OnUpdate(nullptr, nullptr);
  wxRect label;
  ASSERT_TRUE(YieldUntil([&] {
    // The entry is looked up on each pass; a missing entry or an empty rectangle means that the
    // label has not been drawn yet.
    const znItemExtentStore::Entry* entry = View()->itemExtents.Find(measure);
    if (!entry) return false;
    label = entry->shapes.GetKeyBounds(1);
    return !label.IsEmpty();
  }));
  EXPECT_TRUE(wxRect(Canvas()->GetClientSize()).Contains(label));
  {
    const fs::path capture = CaptureScreen("measure");
    wxImage image;
    ASSERT_TRUE(image.LoadFile(capture.string(), wxBITMAP_TYPE_PNG));
    const wxColour background = Canvas()->GetBackgroundColour();
    // The capture shows the whole screen, so canvas coordinates have to be moved to screen
    // coordinates before pixels are counted.
    const wxRect onScreen(Canvas()->ClientToScreen(label.GetTopLeft()), label.GetSize());
    EXPECT_GT(InkInside(image, onScreen, background), 0);
    // The counter-check: a rectangle of the same size in an empty part of the canvas must hold no
    // ink, or a wrong background colour could pass for a drawn label.
    const wxRect empty(Canvas()->ClientToScreen(wxPoint(4, 4)), label.GetSize());
    EXPECT_EQ(InkInside(image, empty, background), 0);
  }

  // 6. Saved as "main-road.vq" in the artefact folder.
  const fs::path file = fs::absolute(ArtefactFolder() / "main-road.vq");
  {
    std::error_code error;
    // A file left by an earlier run would satisfy the wait for its existence below.
    fs::remove(file, error);
  }
  // The toolkit's file dialog cannot be answered by a test on GTK (its path stays empty until
  // the chooser is shown), so the name is given as the dialog would give it and Save runs.
  Document()->SetTitle(file.filename().string());
  Document()->SetFilename(file.string(), true);
  // Save writes straight to the file only when the document has a name and counts as saved before;
  // otherwise it turns to Save As and its dialog.
  Document()->SetDocumentSaved(true);
  {
    UnexpectedDialogs dialogs;
    dialogs.Register();
    ASSERT_TRUE(PressAccelerator(wxID_SAVE));
    // The file may exist before Save is through, so the cleared modified flag is awaited too.
    const bool saved = YieldUntil([&] { return fs::exists(file) && !Document()->IsModified(); });
    dialogs.Unregister();
    ASSERT_TRUE(saved) << "not saved";
  }
  {
    const std::string check =
        "python3 -c \"import sys,zlib; "
        "sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1],'rb').read()))\" '" +
        file.string() + "' > '" + file.string() + ".xml'";
    // A damaged or cut-off stream makes decompress raise an error, and the failing exit code of
    // python3 ends up here.
    ASSERT_EQ(std::system(check.c_str()), 0) << "the file does not inflate with zlib";
    std::ifstream in(file.string() + ".xml", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 2u);
    // UTF-16LE with its byte-order mark: FF FE, then "<" and a zero byte.
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
    EXPECT_EQ(bytes[2], '<');
    EXPECT_EQ(bytes[3], '\0');
    EXPECT_EQ(std::system(("xmllint --noout --nonet '" + file.string() + ".xml'").c_str()), 0);
    std::wstring xml;
    // Two bytes make one character, the low one first: 3C 00 becomes "<". The casts to unsigned
    // char keep a byte such as FF from turning negative and spoiling the upper bits.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
      xml.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    // The quotes are part of the search, so a letter inside some other word does not count.
    for (const wchar_t* name : {L"\"a\"", L"\"b\"", L"\"c\""})
      EXPECT_NE(xml.find(name), std::wstring::npos) << "variable " << name;
  }
  EXPECT_NE(Notebook()->GetPageText(Notebook()->GetSelection()).Find("main-road"), wxNOT_FOUND);
  Screenshot("save");
  // The positions are copied as numbers before the document closes, for the comparison with the
  // points of the reopened figure.
  const s_point savedAt[] = {PositionOf(corner.a), PositionOf(corner.b), PositionOf(corner.c)};

  // 7. Close: no question, no page left.
  {
    UnexpectedDialogs dialogs;
    dialogs.Register();
    ASSERT_TRUE(PressAccelerator(wxID_CLOSE));
    const bool closed =
        YieldUntil([&] { return app->DocManager()->GetDocuments().GetCount() == 0; });
    dialogs.Unregister();
    ASSERT_TRUE(closed) << "not closed";
    // The document was saved and not changed since, so closing it has nothing to ask.
    EXPECT_EQ(dialogs.count, 0);
  }
  EXPECT_EQ(Notebook()->GetPageCount(), 0u);
  Screenshot("close");

  // 8. "main-road.vq" opened again: the same figure, its result complete.
  // As the Open dialog's answer does: the document manager opens the file.
  ASSERT_NE(app->DocManager()->CreateDocument(file.string(), wxDOC_SILENT), nullptr);
  ASSERT_TRUE(YieldUntil([&] { return Document() && Census().points.size() == 3; }))
      << "not opened";
  ASSERT_TRUE(FigureShown());
  EXPECT_EQ(Notebook()->GetPageCount(), 1u);
  const RoadCensus reopened = Census();
  EXPECT_EQ(reopened.segments.size(), 3u);
  EXPECT_EQ(reopened.distances.size(), 3u);
  ASSERT_EQ(reopened.angles.size(), 1u);
  for (const s_point& was : savedAt) {
    // The start value lies far above the limit, so a figure without points fails. Each saved
    // corner is matched to its nearest point because the order after loading may differ.
    double nearest = 1e300;
    for (const auto& point : reopened.points)
      nearest = std::min(nearest, (PositionOf(point) - was).length().value);
    EXPECT_LT(nearest, 1e-9);
  }
  {
    variable_array values;
    Document()->GetVariableValues(values);
    std::map<std::wstring, double> byName;
    for (std::int32_t i = 0; i < values.count(); ++i)
      byName[values.name_at(i).ToString()] = values.value_at(i).value;
    EXPECT_NEAR(byName[L"a"], la, 1e-9);
    EXPECT_NEAR(byName[L"b"], lb, 1e-9);
    EXPECT_NEAR(byName[L"c"], lc, 1e-9);
  }
  const znResult back = reopened.angles.front()->GetValue();
  // There is no wait here, unlike after the first measurement: the opened figure must already
  // bring its complete result.
  EXPECT_EQ(back.state, znResult::kComplete);
  EXPECT_EQ(GetValueExpression(back.GetValue(), 0).AsString(15), text);
  // Loading and showing the figure must not count as a change.
  EXPECT_FALSE(Document()->IsModified());
  View()->OnUpdate(nullptr, nullptr);
  ASSERT_TRUE(YieldUntil([&] {
    const znItemExtentStore::Entry* entry = View()->itemExtents.Find(reopened.angles.front());
    return entry && !entry->shapes.GetKeyBounds(1).IsEmpty();
  }));
  // The reopened label stands where it stood when saved, to a pixel.
  const wxRect again = View()->itemExtents.Find(reopened.angles.front())->shapes.GetKeyBounds(1);
  EXPECT_TRUE(wxRect(Canvas()->GetClientSize()).Contains(again));
  EXPECT_LE(std::abs(again.x - label.x), 1) << again.x << " for " << label.x;
  EXPECT_LE(std::abs(again.y - label.y), 1) << again.y << " for " << label.y;
  EXPECT_LE(std::abs(again.width - label.width), 1) << again.width << " for " << label.width;
  EXPECT_LE(std::abs(again.height - label.height), 1) << again.height << " for " << label.height;
  Screenshot("open");
}

// One press of the Down arrow, the real key, on a selected point: the point goes one pixel down,
// once, as one step, and stays there while the program idles.
TEST_F(MainRoad, OneDownArrowPressMovesTheSelectedPointOnePixelOnce) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({}));
  ASSERT_TRUE(YieldUntil([this] { return frame->IsShown() && Notebook()->GetPageCount() == 1; }));
  frame->Raise();
  ASSERT_TRUE(FigureShown());
  const wxSize area = Canvas()->GetClientSize();
  const wxPoint spot(area.x / 2, area.y / 2);
  // The point is added through the document and not with a tool, since only the arrow key is under
  // test. The middle of the canvas leaves room to move.
  const auto point = Document()->AddPoint(View()->GetGeometry()->DeviceToModel(spot), 0, ZQReal(0));
  ASSERT_NE(point, nullptr);
  View()->OnUpdate(nullptr, nullptr);
  ASSERT_TRUE(YieldUntil([&] { return View()->itemExtents.Find(point) != nullptr; }));
  ASSERT_TRUE(SelectClick(DeviceOf(point), false, 1));
  // SelectClick checked only the number; this makes sure that the one selected item is the new
  // point.
  ASSERT_EQ(Selection(), (std::set<znItem*>{point.get()}));
  const s_point before = PositionOf(point);
  const wxPoint device = DeviceOf(point);
  const std::size_t steps = StepNames().size();
  Canvas()->SetFocus();
  ASSERT_TRUE(YieldUntilKeysReach(Canvas()));
  // The key is released at once, so the keyboard's auto-repeat has no time to start.
  simulator.KeyDown(WXK_DOWN);
  simulator.KeyUp(WXK_DOWN);
  // Any change of place ends this wait. How far the point went is judged only after the half
  // second below, in which a second move would show.
  ASSERT_TRUE(YieldUntil([&] { return DeviceOf(point) != device; })) << "the point never moved";
  // Whatever else the press may still bring has come.
  for (int i = 0; i < 5; ++i) {
    wxMilliSleep(100);
    YieldPending();
  }
  // A press handled twice would give two pixels here and fail.
  EXPECT_EQ(DeviceOf(point), device + wxPoint(0, 1));
  const s_point after = PositionOf(point);
  const double pixel = std::fabs(View()->GetGeometry()->PixelsToModelY(1).value);
  EXPECT_NEAR((after.x - before.x).value, 0, 1e-9 * pixel);
  // Model y grows upward while device y grows downward, so one pixel down lowers y: with a pixel
  // of 0.05 model units, before.y - after.y is 0.05. The tolerances scale with the pixel.
  EXPECT_NEAR((before.y - after.y).value, pixel, 1e-6 * pixel);
  const std::vector<wxString> stored = StepNames();
  ASSERT_EQ(stored.size(), steps + 1);
  EXPECT_EQ(stored.back(), "Drag Selection");
  Screenshot("nudged");
}

}  // namespace znMainRoad_test
