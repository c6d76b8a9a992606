// A figure in the program's own frame, with real undo snapshots, the real pointer and
// keyboard, and screenshots of its canvas kept as artefacts.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include <wx/uiaction.h>

#include "app/tests/support/AppTestSession.h"
#include "app/tests/support/MessageBoxGuard.h"
#include "app/znFrame.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "fileformat/znDocFileStorage.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/modes/znEditMode.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

// The modal dialog of the class shown now other than `besides`, or null.
template <class Dialog = wxDialog>
Dialog* ShownModal(const wxDialog* besides = nullptr) {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<Dialog*>(window);
        dialog && dialog != besides && dialog->IsModal())
      return dialog;
  return nullptr;
}

class FrameFigureSession : public AppTestSession {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The figure drawn offscreen on white, as it drew: the view records where each item drew.
  wxImage Paint();
  // The grid hidden by the View menu's command, so that ink on the canvas is the figure's own.
  // The command toggles, and an earlier test of the program may have left the grid either way.
  // It reaches the frame's active view: the session's own unless another figure was opened.
  void HideGrid(znDrawView* active = nullptr);
  // A double click on the item's value label (its part 1) with the real pointer; true once the
  // in-place editor is open and takes the keys.
  bool OpenValueEditor(const std::shared_ptr<znItem>& item);
  // The button clicked at the screen point with the real pointer once it is there; false when
  // it never got there. A click soon after the last one near the same spot would make a double
  // click of the two, so only the rest of that time is waited out first.
  bool SingleClick(const wxPoint& at, wxMouseButton button = wxMOUSE_BTN_LEFT);
  // The real pointer moved to the screen point; false when it never got there.
  bool PointerAt(const wxPoint& screen);
  // The window clicked with the real pointer at the point of its client area, or at its centre.
  void ClickAt(wxWindow* window, const wxPoint& client);
  void Click(wxWindow* window);
  // The real pointer moved to the canvas point; false when it never got there.
  virtual bool CanvasPointerAt(const wxPoint& at);
  // Pressed at one canvas point, moved in steps with the button held, released at the other.
  bool Drag(const wxPoint& from, const wxPoint& to, int steps = 10);
  // `act` runs on the dialog `shown` finds once `open` has brought it up and it is active on
  // screen, and must end it; one left open after a minute is cancelled, so a failure never hangs.
  template <class Dialog>
  bool AnswerDialog(const std::function<Dialog*()>& shown, const std::function<void()>& open,
                    const std::type_identity_t<std::function<void(Dialog&)>>& act) {
    bool acted = false;
    wxTimer poll;
    int waited = 0;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      Dialog* dialog = shown();
      if (!dialog) {
        if (++waited > 600) poll.Stop();
        return;
      }
      poll.Stop();
      if (!YieldUntil([&] { return dialog->IsShownOnScreen(); }) || !YieldUntilActive(dialog)) {
        ADD_FAILURE() << "the dialog never came up";
        dialog->EndModal(wxID_CANCEL);
        return;
      }
      acted = true;
      act(*dialog);
      if (shown() == dialog && !YieldUntil([&] { return !dialog->IsModal(); })) {
        ADD_FAILURE() << "the dialog stayed open";
        dialog->EndModal(wxID_CANCEL);
      }
    });
    poll.Start(100);
    open();
    const bool ended = YieldUntil([&] { return acted && !shown(); }, 60000);
    poll.Stop();
    YieldPending();
    return ended;
  }
  // The same for the modal dialog of the class other than `besides`.
  template <class Dialog = wxDialog>
  bool WithDialog(const std::function<void()>& open,
                  const std::type_identity_t<std::function<void(Dialog&)>>& act,
                  const wxDialog* besides = nullptr) {
    return AnswerDialog<Dialog>([besides] { return ShownModal<Dialog>(besides); }, open, act);
  }
  // Typed into the open editor with the real keys; true once the editor holds the text.
  bool TypeIntoEditor(char key, const wxString& holds);
  // The test's artefact folder, made when missing.
  static std::string ArtifactFolder();
  // The canvas drawn on white into the test's artefact folder, numbered by step.
  void Screenshot(const std::string& step);
  // The whole screen, where dialogs, menus and the status bar show, as screen-<step>.png.
  static void ScreenScreenshot(const std::string& step);
  // The distance between the constraint's two points as solved; -1 without them.
  static double Side(const std::shared_ptr<znDistanceConstraint>& constraint);
  // A free point at a canvas point.
  std::shared_ptr<znItem> PointAt(const wxPoint& device);
  // Exactly these items selected, the document told.
  void SelectOnly(std::initializer_list<std::shared_ptr<znItem>> items) {
    std::list<znItemHandle> handles(items.begin(), items.end());
    document->SetItemsSelected(handles, true, true);
    document->OnSelectionChanged();
  }
  // The first item of the class, found afresh: an undo rebuilds every item.
  template <class T>
  std::shared_ptr<T> Find() {
    struct Search : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle& self) override {
        if (!found && dynamic_cast<T*>(&item)) found = std::dynamic_pointer_cast<T>(self.lock());
      }
      std::shared_ptr<T> found;
    } search;
    document->Accept(search, false);
    return search.found;
  }
  // The number of items of the class.
  template <class T>
  int Count() {
    struct Counter : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (dynamic_cast<T*>(&item)) ++n;
      }
      int n = 0;
    } counter;
    document->Accept(counter, false);
    return counter.n;
  }
  // The points' positions in drawing order; an undo or roll-back rebuilds every item.
  std::vector<s_vector> Positions() {
    struct Search : znItemVisitor {
      void VisitPoint(znPoint& point, const znItemHandle&) override {
        s_vector v(0, 0);
        point.GetNumericPosition(v);
        found.push_back(v);
      }
      std::vector<s_vector> found;
    } search;
    document->Accept(search, true);
    return search.found;
  }
  // The frame's menu command of the resource name, as its menu entry sends it.
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
  }
  // The view's current mode as an edit mode, or null.
  znEditMode* Edit() const { return dynamic_cast<znEditMode*>(view->CurrentMode().get()); }
  // The undo history's steps, and the name of the last one done.
  std::size_t Steps() const {
    wxCommandProcessor* history = document->GetCommandProcessor();
    return history ? history->GetCommands().GetCount() : 0;
  }
  wxString LastStep() const {
    wxCommandProcessor* history = document->GetCommandProcessor();
    const wxCommand* current = history ? history->GetCurrentCommand() : nullptr;
    return current ? current->GetName() : wxString();
  }

  std::unique_ptr<znDocStorage> previousStorage;
  std::unique_ptr<wxDocManagerEx> manager;
  znFrame* frame = nullptr;
  znDoc* document = nullptr;
  znDrawView* view = nullptr;
  znCanvas* canvas = nullptr;
  wxUIActionSimulator simulator;
  // Every test of a figure in the frame: a message box no test answers fails it, never hangs it.
  MessageBoxGuard messageBoxes;
  // A failed step must not leave the button held for the next test.
  bool leftHeld = false;
  int shots = 0;
};
