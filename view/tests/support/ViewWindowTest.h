// The fixture of the view's window tests: a real main frame, document manager and figure
// document whose drawing view shows an 800 by 600 canvas, with screenshots of each step. The
// canvas is painted once before the test, so that its geometry is the program's: the device's
// resolution, the page centred in the window.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

#include "toolkit/ResourcePath.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "view/tests/support/LoggingMode.h"
#include "view/tests/support/RecordingViewFrame.h"

class wxDocManagerEx;
class znCanvas;
class znDoc;
class znDrawView;

// The source tree's res/ folder, which the tests read the resources from.
wxString SourceResourceFolder();
// Where a test's screenshots go: $QUIRELLE_ARTIFACTS_DIR/<program>/<test>/, or artifacts/
// beside the test program.
std::string ArtifactFolderOfCurrentTest();

class ViewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Until the canvas client area is 800 by 600; false when it never gets there.
  bool EnsureCanvasSize();
  // A logging mode made the only mode of the view, whatever its id.
  std::shared_ptr<LoggingMode> SetLoggingMode(int id, const std::string& name = "mode");
  std::shared_ptr<LoggingMode> MakeMode(int id, const std::string& name = "mode") {
    return std::make_shared<LoggingMode>(view, id, log, name);
  }
  // A mouse event of the canvas at a device point, through the canvas's own event handling.
  bool SendMouse(wxEventType type, wxPoint at, int buttons = 0, int modifiers = 0,
                 int rotation = 0);
  void SendKeyDown(int code, int modifiers = 0);
  void SendKeyUp(int code, int modifiers = 0);
  // Whether the canvas's default processing would follow (the event was left skipped).
  bool SendChar(int code, int modifiers = 0);
  void SendCommand(const char* name);
  // The bare geometry of a figure no paint has set up (a page unit per pixel, the page's corner
  // at the window's), kept for the rest of the test.
  void KeepBareGeometry();
  // The canvas drawn offscreen through its Draw, as a paint of the screen draws it.
  void PaintOffscreen();
  // The canvas drawn offscreen through its Draw, saved as NN-<step>.png.
  void Screenshot(const std::string& step);
  std::vector<std::string> TakeLog();

  ScopedScreenRecorder screen;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  RecordingViewFrame* frame = nullptr;
  wxDocManagerEx* manager = nullptr;
  znDoc* document = nullptr;
  znDrawView* view = nullptr;
  znCanvas* canvas = nullptr;

 private:
  ResourcePathHook previousHook_;
  int shots_ = 0;
};
