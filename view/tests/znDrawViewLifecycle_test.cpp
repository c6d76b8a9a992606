// The view's window life: closing, a refused close, the page title and activation.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znFramePage.h"
#include "view/znViewOutput.h"

namespace {

using LifecycleTest = ViewWindowTest;

TEST_F(LifecycleTest, TheViewOpensItsPageWithTheCanvasInTheFrame) {
  ASSERT_NE(view->page, nullptr);
  EXPECT_EQ(view->page->view, view);
  EXPECT_EQ(canvas->GetParent(), view->page);
  // The notebook held no other page, so the view's page is the first.
  EXPECT_EQ(frame->FindNotebookPage(view->page), 0);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(frame->PageTitleOf(view->page), view->GetTitle());
  EXPECT_FALSE(view->GetTitle().empty());
  ASSERT_NE(view->output, nullptr);
  EXPECT_TRUE(view->output->IsEmpty());
  Screenshot("opened");
}

TEST_F(LifecycleTest, WithoutAViewFrameNoViewIsMade) {
  auto* plain = new wxFrame(nullptr, wxID_ANY, "plain");
  // The view looks for its frame in the program's top window, so a plain frame there leaves it
  // nowhere to open a page.
  wxTheApp->SetTopWindow(plain);
  const size_t pages = frame->notebook->GetPageCount();
  wxDocument* other = manager->CreateDocument(wxString(), wxDOC_NEW);
  // The failed view takes the new document with it: the caller gets null, and no empty page is
  // left in the notebook.
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(frame->notebook->GetPageCount(), pages);
  // Put back before the plain frame goes, as the fixture's remaining work relies on the real one.
  wxTheApp->SetTopWindow(frame);
  plain->Destroy();
  // Destroy only queues a top-level window for deletion, so pending events are handled to let it
  // go within this test.
  YieldPending();
}

TEST_F(LifecycleTest, ThePageTitleFollowsARename) {
  // As a save under another name does it.
  document->SetTitle("renamed figure.vqf");
  // True notifies the views, and through that the page gets its new title. The name shown on the
  // page keeps the extension, GetTitleName drops it.
  document->SetFilename("/tmp/renamed figure.vqf", true);
  EXPECT_EQ(frame->PageTitleOf(view->page), "renamed figure.vqf");
  EXPECT_EQ(view->GetTitleName(), "renamed figure");
}

TEST_F(LifecycleTest, ClosingPopsEveryModeWithoutMarkingAnUnchangedDocument) {
  // A mode whose leaving marks the document: the close leaves it unmodified all the same.
  struct MarkingMode : LoggingMode {
    using LoggingMode::LoggingMode;
    // Runs while the close is popping the modes, after the document was marked unmodified. If the
    // mark stayed, closing would raise the save question.
    void OnDeactivate() override { view->GetDoc()->Modify(true); }
  };
  view->SetMode(std::make_shared<MarkingMode>(view, kDrawLineModeId, log, "line"));
  document->Modify(false);
  const std::size_t steps = document->storedSteps.size();
  // Kept as an address for the lookup after the close; the window itself is not touched again.
  wxWindow* page = view->page;
  ASSERT_TRUE(view->Close(true));
  EXPECT_TRUE(view->modes.empty());
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(screen->messages.empty()) << "no question whether to save";
  EXPECT_EQ(document->storedSteps.size(), steps);
  EXPECT_EQ(frame->FindNotebookPage(page), -1);
  EXPECT_EQ(view->GetCanvas(), nullptr);
  const auto states = frame->TakePanelStates();
  // Guards the index below, which would wrap around for a list shorter than two.
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[states.size() - 2].panel, "wxID_PANEL_VARIABLES_AUI");
  EXPECT_EQ(states.back().panel, "wxID_PANEL_ANNOTATIONS_AUI");
  EXPECT_EQ(states.back().kind, 3);
  // The canvas went with the page, so the fixture's pointer is cleared before the teardown can use
  // it.
  canvas = nullptr;
}

// The frame may destroy the page with its windows before the document closes, as it does when
// the program quits: the view then closes without them.
TEST_F(LifecycleTest, AViewWhosePageWentWithTheFrameStillClosesCleanly) {
  // Taken out of the notebook first and destroyed next, so the frame keeps no entry for a window
  // that is gone.
  frame->RemovePageOf(view->page);
  view->page->Destroy();
  EXPECT_EQ(view->GetCanvas(), nullptr);
  EXPECT_EQ(view->GetGeometry(), nullptr);
  // From here on a mode change, an update, a repaint and a mouse capture each have to cope with a
  // null canvas and geometry. The capture reports false, as there is no window to take it.
  SetLoggingMode(kDrawLineModeId, "line");
  view->OnUpdate(nullptr, nullptr);
  view->PaintCanvasNow();
  EXPECT_FALSE(view->CaptureMouse(true));
  EXPECT_TRUE(view->Close(true));
  canvas = nullptr;
}

TEST_F(LifecycleTest, ARefusedCloseKeepsTheViewWhole) {
  document->Modify(true);
  // The modified document raises the save question, and this is the answer it gets. Cancel must
  // stop the close before anything is taken apart.
  screen->messageAnswer = wxCANCEL;
  EXPECT_FALSE(view->Close(true));
  EXPECT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(view->GetCanvas(), canvas);
  EXPECT_NE(frame->FindNotebookPage(view->page), -1);
  EXPECT_TRUE(document->IsModified());
  // Still usable: a mode can be set and gets input.
  auto mode = SetLoggingMode(kDrawLineModeId, "line");
  SendMouse(wxEVT_MOTION, wxPoint(5, 5));
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"line mouse motion"}));
}

// Activation brings the document's axes in line with the view's record and records nothing.
TEST_F(LifecycleTest, ActivatingLeavesTheDocumentUnmodifiedAndItsHistoryAsItWas) {
  ASSERT_NE(document->GetEngine(), nullptr);
  auto xAxis = std::make_shared<znLineAxis>(
      document->engine->add_line(SymScalar(ZQReal(0)), SymScalar(ZQReal(1)), SymScalar(ZQReal(0)),
                                 false),
      0);
  document->AddItem(xAxis);
  // An axis without display properties of its own falls back to the defaults, so these are asked
  // in its place.
  const auto axisShown = [&] {
    const znDisplayProperties* own = xAxis->GetDisplayProperties();
    return own ? own->GetVisible(xAxis->GetDisplayCategory())
               : znDisplayProperties().GetVisible(xAxis->GetDisplayCategory());
  };
  document->Modify(false);
  document->storedSteps.clear();
  document->baseSnapshotStored = true;
  // The view's record starts out equal to what the axis shows, so activation has nothing to change
  // in the first part.
  view->axesProperties.SetVisible(axisShown());
  for (int round = 0; round < 3; ++round) {
    // Deactivated first, so that every Activate(true) is a real change of state. Three rounds
    // would show a mark or a step that builds up with repetition.
    view->Activate(false);
    view->Activate(true);
  }
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(document->storedSteps.empty());
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);

  // The view hides its axes: the document follows, still unmodified.
  view->axesProperties.SetVisible(false);
  // The changed record is carried over by the next activation, not by setting it.
  view->Activate(false);
  view->Activate(true);
  EXPECT_FALSE(axisShown());
  EXPECT_FALSE(document->IsModified());
  view->axesProperties.SetVisible(true);
  view->Activate(false);
  view->Activate(true);
  EXPECT_TRUE(axisShown());
  EXPECT_FALSE(document->IsModified());
}

// Answers the error dialog at once, keeping the text it showed.
class ErrorDialogAnswer : public wxExpectModalBase<wxDialog> {
 public:
  explicit ErrorDialogAnswer(wxString* shown) : shown_(shown) {}

 protected:
  int OnInvoked(wxDialog* dialog) const override {
    // Found by the same name the resource below gives its text field. Should it be missing, the
    // string stays empty and the test's comparison fails.
    auto* field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(XRCID("DE_ERROR")));
    if (field) *shown_ = field->GetValue();
    // Returned as the dialog's result, so the modal call ends without waiting for a user.
    return wxID_OK;
  }

 private:
  wxString* shown_;
};

TEST_F(LifecycleTest, TheErrorDialogShowsItsTextInTheResourceDialog) {
  // Without the resource nothing opens.
  {
    // Loading a dialog that does not exist logs an error. The log is silenced for this block
    // alone, so later errors still show.
    wxLogNull quiet;
    view->ShowErrorDialog("never shown");
  }

  TemporaryFolder folder;
  folder.Write("error.xrc", R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="DIALOG_ERROR">
    <title>Error</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxTextCtrl" name="DE_ERROR">
          <style>wxTE_MULTILINE|wxTE_READONLY</style>
        </object>
      </object>
    </object>
  </object>
</resource>
)");
  // The handlers must be registered before the load, or the dialog, sizer and text control could
  // not be built from the file.
  wxXmlResource::Get()->InitAllHandlers();
  ASSERT_TRUE(wxXmlResource::Get()->Load(folder.File("error.xrc")));
  wxString shown;
  // The macro fails the test if the expected dialog does not open, so a silent return is noticed
  // too.
  wxTEST_DIALOG(view->ShowErrorDialog("The figure could not be read."), ErrorDialogAnswer(&shown));
  EXPECT_EQ(shown, "The figure could not be read.");
  // The resource object is shared by the whole program, so the dialog is taken out again for the
  // tests that come later.
  wxXmlResource::Get()->Unload(folder.File("error.xrc"));
}

}  // namespace
