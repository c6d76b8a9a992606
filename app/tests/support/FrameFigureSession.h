// A figure in the program's own frame, with real undo snapshots, the real pointer and
// keyboard, and screenshots of its canvas kept as artefacts.
#pragma once

#include <memory>
#include <string>

#include <wx/uiaction.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znFrame.h"
#include "document/znDoc.h"
#include "fileformat/znDocFileStorage.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

class FrameFigureSession : public AppTestSession {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The figure drawn offscreen: the view records where each item drew.
  void Paint();
  // The canvas drawn on white into the test's artefact folder, numbered by step.
  void Screenshot(const std::string& step);
  // A free point at a canvas point.
  std::shared_ptr<znItem> PointAt(const wxPoint& device);

  std::unique_ptr<znDocStorage> previousStorage;
  std::unique_ptr<wxDocManagerEx> manager;
  znFrame* frame = nullptr;
  znDoc* document = nullptr;
  znDrawView* view = nullptr;
  znCanvas* canvas = nullptr;
  wxUIActionSimulator simulator;
  // A failed step must not leave the button held for the next test.
  bool leftHeld = false;
  int shots = 0;
};
