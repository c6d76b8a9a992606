// The frame, document manager and figure of the frame tests, and their canvas screenshots.
#include "app/tests/support/FrameFigureSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <wx/dcmemory.h>

#include "engine/parser/FormulaEditor.h"
#include "fileformat/xml/XMLLibrary.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxGCDCEx.h"
#include "view/tests/support/YieldUntil.h"

// Builds a live document frame for each test, drives it with simulated pointer and keys, and reads
// results back from the view, the editor and the solved geometry. Setup goes from document manager
// to frame, document, view and canvas, and its first paint must come before points are placed or
// labels looked up. Teardown undoes this in an order that lets documents close while their frame
// exists. Input helpers send an event and then poll the event loop until its effect shows,
// returning false on a timeout. The time and place of the last click outlive a single test,
// because the desktop's double-click detection does too.
void FrameFigureSession::SetUp() {
  messageBoxes.Watch();
  RegisterSymbolicGeometryKinds();
  XMLLibrary::Initialize();
  previousStorage = znDocFileStorage::InstallForProgram();
  manager = std::make_unique<wxDocManagerEx>(0, true);
  // The manager takes ownership of the template as it is constructed, so the pointer is not kept.
  new wxDocTemplate(manager.get(), "Quirelle Files", "*.vq", "", "vq", "znDoc", "znDrawView",
                    CLASSINFO(znDoc), CLASSINFO(znDrawView));
  frame = new znFrame(manager.get(), nullptr, "Quirelle");
  wxTheApp->SetTopWindow(frame);
  frame->SetClientSize(1000, 760);
  frame->Show();
  frame->Raise();
  document = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(document, nullptr);
  view = dynamic_cast<znDrawView*>(document->GetFirstView());
  ASSERT_NE(view, nullptr);
  canvas = view->GetCanvas();
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(YieldUntil([&] {
    const wxSize size = canvas->GetClientSize();
    return canvas->IsShownOnScreen() && size.x > 500 && size.y > 400;
  }));
  // The first paint sets the figure's geometry up as the program's does: now, not whenever the
  // screen first paints.
  Paint();
  ASSERT_TRUE(view->GetGeometry()->IsResolutionSet());
  // The tests' pointer and keys go to the frame as a user's would: to the active window.
  ASSERT_TRUE(YieldUntilActive(frame)) << "the window manager never activated the frame";
}

void FrameFigureSession::TearDown() {
  if (leftHeld) simulator.MouseUp(wxMOUSE_BTN_LEFT);
  YieldPending();
  // TearDown also runs after a fatal failure in SetUp, so the document may be null. Clearing the
  // modified flag keeps the closing document from asking whether to save.
  if (document) document->Modify(false);
  wxTheApp->SetTopWindow(nullptr);
  // Destroying the manager closes its documents and views, which must happen while the frame that
  // shows them still exists.
  manager.reset();
  delete frame;
  YieldPending();
  znDocStorage::Install(std::move(previousStorage));
  XMLLibrary::Terminate();
}

void FrameFigureSession::HideGrid(znDrawView* active) {
  if (!active) active = view;
  if (active->majorGridProperties.GetVisible(znDrawView::kMajorGridCategory)) {
    wxCommandEvent grid(wxEVT_MENU, wxXmlResource::GetXRCID("VIEW_GRID"));
    grid.SetEventObject(frame);
    frame->ProcessWindowEvent(grid);
  }
  // If `active` is not the view the frame sends commands to, its grid stays visible and this check
  // fails.
  EXPECT_FALSE(active->majorGridProperties.GetVisible(znDrawView::kMajorGridCategory));
}

wxImage FrameFigureSession::Paint() {
  const wxSize size = canvas->GetClientSize();
  // A bitmap needs at least one pixel each way, so an empty canvas still gives a 1 by 1 image.
  wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    {
      wxGCDCEx context(memory);
      canvas->Draw(context, true, true);
    }
    // The bitmap is selected out only after the inner block has ended the drawing context, and
    // must be out before it is converted.
    memory.SelectObject(wxNullBitmap);
  }
  return bitmap.ConvertToImage();
}

namespace FrameFigureSession_cpp {

// Well above the toolkit's double-click time and distance, so that two clicks never make one.
constexpr auto kDoubleClickTime = std::chrono::milliseconds(800);
// Compared on each axis separately, not as a radius: 16 across and 16 down still counts as near.
constexpr int kDoubleClickDistance = 16;
// The last single click of the program, whichever test made it.
std::chrono::steady_clock::time_point lastClickTime;
wxPoint lastClickAt(-1000, -1000);

}  // namespace FrameFigureSession_cpp

bool FrameFigureSession::OpenValueEditor(const std::shared_ptr<znItem>& item) {
  // The label where the figure puts it once its pending updates have run, as the screen shows it.
  YieldPending();
  wxTheApp->ProcessIdle();
  YieldPending();
  Paint();
  // The extents come from the Paint just above; an item that recorded none has no label to click.
  const znItemExtentStore::Entry* entry = view->itemExtents.Find(item);
  if (!entry) return false;
  const wxRect label = entry->shapes.GetKeyBounds(1);
  if (label.IsEmpty()) return false;
  const wxPoint at =
      canvas->ClientToScreen(wxPoint(label.x + label.width / 2, label.y + label.height / 2));
  simulator.MouseMove(at);
  if (!YieldUntil([&] { return wxGetMousePosition() == at; })) return false;
  simulator.MouseDblClick(wxMOUSE_BTN_LEFT);
  // Recorded here too, so that a SingleClick near the label soon afterwards waits instead of
  // extending this double click.
  FrameFigureSession_cpp::lastClickTime = std::chrono::steady_clock::now();
  FrameFigureSession_cpp::lastClickAt = at;
  return YieldUntil([&] { return Edit() != nullptr; }) && YieldUntilKeysReach(canvas);
}

bool FrameFigureSession::SingleClick(const wxPoint& at, wxMouseButton button) {
  using namespace FrameFigureSession_cpp;
  const wxPoint apart = at - lastClickAt;
  if (std::abs(apart.x) <= kDoubleClickDistance && std::abs(apart.y) <= kDoubleClickDistance) {
    // With the last click 300 ms ago, 500 ms remain. The cast to milliseconds drops any fraction,
    // so the extra millisecond keeps the sleep from ending early.
    const auto wait = lastClickTime + kDoubleClickTime - std::chrono::steady_clock::now();
    if (wait > wait.zero())
      wxMilliSleep(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() + 1);
  }
  simulator.MouseMove(at);
  if (!YieldUntil([&] { return wxGetMousePosition() == at; })) return false;
  simulator.MouseClick(button);
  lastClickTime = std::chrono::steady_clock::now();
  lastClickAt = at;
  // True means the click was sent; its effect is not awaited, so callers poll for that themselves.
  return true;
}

bool FrameFigureSession::TypeIntoEditor(char key, const wxString& holds) {
  simulator.Char(key);
  return YieldUntil([&] {
    if (!Edit()) return false;
    // Flushed on every poll, so the text compared includes input the editor had still queued.
    // `holds` is the whole linear text, not just what the key added.
    Edit()->FlushPending();
    const FormulaEditor* formula = Edit()->GetEditor();
    return formula && wxString(formula->Root()->LinearText()) == holds;
  });
}

std::string FrameFigureSession::ArtifactFolder() {
  namespace fs = std::filesystem;
  const char* set = std::getenv("QUIRELLE_ARTIFACTS_DIR");
  // Null outside a running test, so the folder can be asked for only from a test, its SetUp or its
  // TearDown.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path folder = fs::path(set && *set ? set : "artifacts") / "app_tests" /
                          (std::string(test->test_suite_name()) + "." + test->name());
  std::error_code error;
  // The error_code form does not throw. A parameterised test has "/" in its names, which simply
  // makes nested folders here.
  fs::create_directories(folder, error);
  return folder.string();
}

void FrameFigureSession::ScreenScreenshot(const std::string& step) {
  const std::string file = ArtifactFolder() + "/screen-" + step + ".png";
  const std::string command = "import -window root '" + file + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

double FrameFigureSession::Side(const std::shared_ptr<znDistanceConstraint>& constraint) {
  if (!constraint) return -1;
  s_vector p(0, 0), q(0, 0);
  const auto first = constraint->GetParent(0).lock(), second = constraint->GetParent(1).lock();
  if (!first || !second || !first->GetNumericPosition(p) || !second->GetNumericPosition(q))
    return -1;
  // A distance cannot be negative, so the -1 returned above is distinct from two coinciding
  // points, which give 0.
  return std::hypot((q.x - p.x).value, (q.y - p.y).value);
}

void FrameFigureSession::Screenshot(const std::string& step) {
  namespace fs = std::filesystem;
  const fs::path folder = ArtifactFolder();
  char name[16];
  // The count is raised first and starts afresh with each test's fixture: a first step "open" is
  // saved as "01-open.png".
  std::snprintf(name, sizeof name, "%02d-", ++shots);
  Paint().SaveFile((folder / (name + step + ".png")).string(), wxBITMAP_TYPE_PNG);
}

std::shared_ptr<znItem> FrameFigureSession::PointAt(const wxPoint& device) {
  // The conversion relies on the resolution that SetUp's first paint gave the geometry.
  return document->AddPoint(view->GetGeometry()->DeviceToModel(device), 0, ZQReal(0));
}

bool FrameFigureSession::PointerAt(const wxPoint& screen) {
  // A move to where the pointer already is sends no event; the nudge makes the arrival seen.
  simulator.MouseMove(screen + wxPoint(1, 1));
  YieldPending();
  simulator.MouseMove(screen);
  return YieldUntil([&] { return wxGetMouseState().GetPosition() == screen; });
}

void FrameFigureSession::ClickAt(wxWindow* window, const wxPoint& client) {
  ASSERT_NE(window, nullptr);
  // A failed assertion returns from this helper only; the calling test carries on unless it checks
  // for a fatal failure.
  ASSERT_TRUE(PointerAt(window->ClientToScreen(client)));
  simulator.MouseClick(wxMOUSE_BTN_LEFT);
  YieldPending();
}

void FrameFigureSession::Click(wxWindow* window) {
  ASSERT_NE(window, nullptr);
  const wxSize size = window->GetClientSize();
  ClickAt(window, wxPoint(size.x / 2, size.y / 2));
}

bool FrameFigureSession::CanvasPointerAt(const wxPoint& at) {
  simulator.MouseMove(canvas->ClientToScreen(at));
  return YieldUntil([&] { return wxGetMousePosition() == canvas->ClientToScreen(at); });
}

bool FrameFigureSession::Drag(const wxPoint& from, const wxPoint& to, int steps) {
  if (!CanvasPointerAt(from)) return false;
  simulator.MouseDown(wxMOUSE_BTN_LEFT);
  // Set while the button is down, so TearDown can release it if the drag is cut short.
  leftHeld = true;
  YieldPending();
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before the integer division makes the last step land exactly on `to`: for 25
    // pixels in 10 steps, the first offset is 2 and the last 25, where dividing first would stop
    // at 20.
    simulator.MouseMove(canvas->ClientToScreen(from + (to - from) * i / steps));
    YieldPending();
  }
  simulator.MouseUp(wxMOUSE_BTN_LEFT);
  leftHeld = false;
  YieldPending();
  return true;
}
