// The window fixture of the view tests and its screenshots.
#include "view/tests/support/ViewWindowTest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/wxDocManagerEx.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znCursorTable.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

wxString SourceResourceFolder() {
  std::string folder;
  EXPECT_TRUE(SourceFile("res", folder));
  return wxString::FromUTF8(folder) + "/";
}

std::string ArtifactFolderOfCurrentTest() {
  namespace fs = std::filesystem;
  const char* set = std::getenv("QUIRELLE_ARTIFACTS_DIR");
  fs::path root =
      set && *set ? fs::path(set) : fs::path(GetProgramFolder().ToStdString()) / "artifacts";
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error).filename();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "none";
  for (char& c : name)
    if (c == '/') c = '_';
  return (root / program / name).string();
}

void ViewWindowTest::SetUp() {
  const wxString folder = SourceResourceFolder();
  previousHook_ = SetResourcePathHook([folder](const wxString& name) { return folder + name; });
  znDrawView::keyStateQuery = [](wxKeyCode) { return false; };
  znDrawView::zoomScalesGeometryDefault = true;
  frame = new RecordingViewFrame;
  wxTheApp->SetTopWindow(frame);
  frame->Show();
  manager = new wxDocManagerEx;
  new wxDocTemplate(manager, "Figure", "*.vqf", "", "vqf", "znDoc", "znDrawView", CLASSINFO(znDoc),
                    CLASSINFO(znDrawView));
  document = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(document, nullptr);
  view = dynamic_cast<znDrawView*>(document->GetFirstView());
  ASSERT_NE(view, nullptr);
  canvas = view->GetCanvas();
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(EnsureCanvasSize()) << "canvas stays " << canvas->GetClientSize().x << "x"
                                  << canvas->GetClientSize().y;
  // The first paint sets the geometry up as the program's does, now rather than whenever the
  // screen first paints; the scroll bars it shows take room the frame gives back.
  PaintOffscreen();
  ASSERT_TRUE(EnsureCanvasSize());
  frame->TakePanelStates();
  frame->prompts.clear();
  frame->updateHooks = 0;
}

void ViewWindowTest::KeepBareGeometry() {
  znDrawView::setUpNewGeometries = false;
  view->GetGeometry()->Reset();
  view->UpdateScrollbars();
  EXPECT_TRUE(EnsureCanvasSize());
}

void ViewWindowTest::PaintOffscreen() {
  const wxSize size = canvas->GetClientSize();
  wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
  wxMemoryDC memory(bitmap);
  {
    wxGCDCEx context(memory);
    canvas->Draw(context, true, true);
  }
  memory.SelectObject(wxNullBitmap);
}

bool ViewWindowTest::EnsureCanvasSize() {
  // The frame grows or shrinks until the canvas is 800 by 600 twice running: the window
  // manager may still place the frame after the first answer.
  const wxSize wanted(800, 600);
  int stable = 0;
  // The canvas answer the last adjustment was made for, and when.
  wxSize adjustedFor(-1, -1);
  auto adjustedAt = std::chrono::steady_clock::now();
  return YieldUntil([&] {
    const wxSize now = canvas->GetClientSize();
    if (now == wanted) return ++stable >= 3;
    stable = 0;
    // Under load the canvas answers later than the frame: adding the difference again to a
    // stale answer grows the frame without end. Adjust once per new answer, or after a while.
    const auto time = std::chrono::steady_clock::now();
    if (now == adjustedFor && time - adjustedAt < std::chrono::seconds(2)) return false;
    adjustedFor = now;
    adjustedAt = time;
    frame->SetClientSize(frame->GetClientSize() + wanted - now);
    return false;
  });
}

void ViewWindowTest::TearDown() {
  // Leaves without the question whether to save.
  if (document) document->Modify(false);
  delete manager;
  manager = nullptr;
  if (frame) frame->Destroy();
  wxTheApp->SetTopWindow(nullptr);
  YieldPending();
  znCursorTable::Free();
  SetResourcePathHook(std::move(previousHook_));
  znDrawView::keyStateQuery = [](wxKeyCode key) { return wxGetKeyState(key); };
  znDrawView::setUpNewGeometries = true;
}

std::shared_ptr<LoggingMode> ViewWindowTest::SetLoggingMode(int id, const std::string& name) {
  auto mode = MakeMode(id, name);
  // Pushed on an empty stack: SetMode would turn a second select mode into a fresh one.
  view->PopAllModes();
  view->PushMode(mode);
  log->clear();
  frame->TakePanelStates();
  return mode;
}

bool ViewWindowTest::SendMouse(wxEventType type, wxPoint at, int buttons, int modifiers,
                               int rotation) {
  wxMouseEvent event(type);
  event.SetPosition(at);
  event.SetEventObject(canvas);
  event.m_leftDown = (buttons & 1) != 0;
  event.m_rightDown = (buttons & 2) != 0;
  event.m_middleDown = (buttons & 4) != 0;
  event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
  event.m_altDown = (modifiers & wxMOD_ALT) != 0;
  event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
  event.m_wheelRotation = rotation;
  event.m_wheelDelta = 120;
  event.m_linesPerAction = 3;
  canvas->GetEventHandler()->ProcessEvent(event);
  return event.GetSkipped();
}

namespace {

wxKeyEvent MakeViewTestKey(wxEventType type, int code, int modifiers) {
  wxKeyEvent event(type);
  event.m_keyCode = code;
  event.m_uniChar = code < WXK_START ? code : 0;
  event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
  event.m_altDown = (modifiers & wxMOD_ALT) != 0;
  event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
  return event;
}

}  // namespace

void ViewWindowTest::SendKeyDown(int code, int modifiers) {
  wxKeyEvent event = MakeViewTestKey(wxEVT_KEY_DOWN, code, modifiers);
  event.SetEventObject(canvas);
  canvas->GetEventHandler()->ProcessEvent(event);
}

void ViewWindowTest::SendKeyUp(int code, int modifiers) {
  wxKeyEvent event = MakeViewTestKey(wxEVT_KEY_UP, code, modifiers);
  event.SetEventObject(canvas);
  canvas->GetEventHandler()->ProcessEvent(event);
}

bool ViewWindowTest::SendChar(int code, int modifiers) {
  wxKeyEvent event = MakeViewTestKey(wxEVT_CHAR, code, modifiers);
  event.SetEventObject(canvas);
  canvas->GetEventHandler()->ProcessEvent(event);
  return event.GetSkipped();
}

void ViewWindowTest::SendCommand(const char* name) {
  wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
  view->ProcessEvent(command);
}

void ViewWindowTest::Screenshot(const std::string& step) {
  namespace fs = std::filesystem;
  const wxSize size = canvas->GetClientSize();
  wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    {
      wxGCDCEx context(memory);
      canvas->Draw(context, true, true);
      // The model origin, so that pans and moves show.
      const wxPoint origin = view->GetGeometry()->ModelToDevice(s_point(0, 0));
      context.SetPen(*wxBLUE_PEN);
      context.SetBrush(*wxTRANSPARENT_BRUSH);
      context.DrawCircle(origin, 5);
      context.DrawLine(origin.x - 9, origin.y, origin.x + 9, origin.y);
      context.DrawLine(origin.x, origin.y - 9, origin.x, origin.y + 9);
    }
    memory.SelectObject(wxNullBitmap);
  }
  const fs::path folder = ArtifactFolderOfCurrentTest();
  std::error_code error;
  fs::create_directories(folder, error);
  char number[16];  // room for any int, its sign and the dash
  std::snprintf(number, sizeof number, "%02d-", ++shots_);
  const fs::path file = folder / (number + step + ".png");
  EXPECT_TRUE(bitmap.SaveFile(file.string(), wxBITMAP_TYPE_PNG)) << file;
}

std::vector<std::string> ViewWindowTest::TakeLog() {
  return std::exchange(*log, {});
}
