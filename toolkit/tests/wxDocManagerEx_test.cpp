// The document manager: template hiding, the workbook flag, and a new figure's view activated
// and shown.
#include "toolkit/wxDocManagerEx.h"

#include <gtest/gtest.h>

#include "toolkit/DrawingPageView.h"
#include "toolkit/tests/support/TemporaryFolder.h"

// A document that saves nothing, taking the name a user would choose in the save dialog, and a
// windowless drawing view that counts what it is asked.
class DocManagerTestDocument : public wxDocument {
 public:
  // Reports success without writing a file, so a save runs to its end for paths that never come
  // into being on disk.
  bool DoSaveDocument(const wxString&) override { return true; }
  bool DoOpenDocument(const wxString&) override { return true; }
  bool SaveAs() override {
    // chosenName must be set before the save command is sent. The true argument tells the
    // document's views that the name changed.
    SetFilename(chosenName, true);
    return OnSaveDocument(chosenName);
  }
  wxString chosenName;

 private:
  wxDECLARE_DYNAMIC_CLASS(DocManagerTestDocument);
};
wxIMPLEMENT_DYNAMIC_CLASS(DocManagerTestDocument, wxDocument);

class DocManagerTestView : public wxView, public DrawingPageView {
 public:
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView*, wxObject*) override { ++updates; }
  // Deactivations also arrive here, for instance when a document closes, and are left out of the
  // count.
  void OnActivateView(bool activate, wxView*, wxView*) override {
    if (activate) ++activations;
  }
  bool ShowPage() override {
    ++pagesShown;
    return true;
  }
  void SetLayoutRefresh(bool refresh) override { layoutRefresh = refresh; }

  int updates = 0;
  int activations = 0;
  int pagesShown = 0;
  bool layoutRefresh = false;

 private:
  wxDECLARE_DYNAMIC_CLASS(DocManagerTestView);
};
// wxWidgets' class information names wxView as the only base, so the DrawingPageView side is
// reached by C++ dynamic_cast, not by wxDynamicCast.
wxIMPLEMENT_DYNAMIC_CLASS(DocManagerTestView, wxView);

namespace {

class DocManagerExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new wxDocManagerEx;
    // A wxDocTemplate registers itself with the manager, which then owns it. That is why TearDown
    // deletes the manager and neither template.
    figures =
        new wxDocTemplate(manager, "Figures", "*.vq", "", "vq", "Figure", "Figure View",
                          wxCLASSINFO(DocManagerTestDocument), wxCLASSINFO(DocManagerTestView));
    workbooks =
        new wxDocTemplate(manager, "Workbooks", "*.vqw", "", "vqw", "Workbook", "Workbook View",
                          wxCLASSINFO(DocManagerTestDocument), wxCLASSINFO(DocManagerTestView));
    // As at start-up: new documents are figures without asking for a type.
    manager->HideTemplate("start.vqw");
  }
  void TearDown() override {
    // A modified document would ask whether to save it.
    for (auto node = manager->GetDocuments().GetFirst(); node; node = node->GetNext())
      static_cast<wxDocument*>(node->GetData())->Modify(false);
    // Closing comes before the deletion, while the templates and views the documents refer to
    // still exist.
    manager->CloseDocuments(true);
    delete manager;
  }
  void SaveAs(wxDocument* document, const std::string& path) {
    static_cast<DocManagerTestDocument*>(document)->chosenName = path;
    wxCommandEvent event(wxEVT_MENU, wxID_SAVEAS);
    // The command names no document: wxWidgets' handler acts on the current one. The document
    // passed in must therefore be the one whose view is active, or chosenName is set on one
    // document and another is saved.
    manager->ProcessEvent(event);
  }

  wxDocManagerEx* manager = nullptr;
  wxDocTemplate* figures = nullptr;
  wxDocTemplate* workbooks = nullptr;
  TemporaryFolder folder;
};

TEST_F(DocManagerExTest, TemplatesAreHiddenAndShownByPath) {
  // SetUp hid this template, so the first call has something to undo.
  EXPECT_TRUE(manager->ShowTemplate("book.vqw"));
  EXPECT_TRUE(workbooks->IsVisible());
  // No template takes .txt, so the call reports false and both templates keep their state.
  EXPECT_FALSE(manager->HideTemplate("figure.txt"));
  EXPECT_TRUE(figures->IsVisible());
  EXPECT_TRUE(workbooks->IsVisible());
  EXPECT_TRUE(manager->HideTemplate("book.vqw"));
  EXPECT_FALSE(workbooks->IsVisible());
  EXPECT_TRUE(figures->IsVisible());
  // The folder in front of the name makes no difference to which template is found.
  EXPECT_TRUE(manager->ShowTemplate("/some/where/book.vqw"));
  EXPECT_TRUE(workbooks->IsVisible());
}

TEST_F(DocManagerExTest, ANewFiguresDrawingViewIsActivatedAndShown) {
  // With the workbook template hidden, one visible template is left, so an empty path needs no
  // question about the type.
  wxDocument* document = manager->CreateDocument("", wxDOC_NEW);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(manager->GetLastCreated(), document);
  auto* view = dynamic_cast<DocManagerTestView*>(document->GetFirstView());
  ASSERT_NE(view, nullptr);
  // Activation and updates may come more than once while the view is set up, hence the lower
  // bounds; the page must be shown exactly once.
  EXPECT_GE(view->activations, 1);
  EXPECT_EQ(view->pagesShown, 1);
  EXPECT_GE(view->updates, 1);
  EXPECT_EQ(manager->GetCurrentView(), view);
}

TEST_F(DocManagerExTest, TheWorkbookFlagFollowsModificationsAndNewNames) {
  manager->SetWorkbookModified(true);
  // No document is open, so nothing is modified and the flag set by hand has to fall.
  manager->CheckModified();
  EXPECT_FALSE(manager->IsWorkbookModified());

  wxDocument* document = manager->CreateDocument("", wxDOC_NEW);
  ASSERT_NE(document, nullptr);
  const std::string first = folder.File("first.vq");
  // The document already bears the name it is about to be saved under, and is unmodified, so the
  // first save changes neither and must leave the flag down.
  document->SetFilename(first);
  document->Modify(false);
  SaveAs(document, first);
  EXPECT_FALSE(manager->IsWorkbookModified());
  EXPECT_EQ(document->GetFilename(), first);

  SaveAs(document, folder.File("second.vq"));
  EXPECT_TRUE(manager->IsWorkbookModified());
  EXPECT_EQ(document->GetFilename(), folder.File("second.vq"));

  // Lowered by hand so that the flag can rise again only through the modified document that
  // CheckModified finds.
  manager->SetWorkbookModified(false);
  document->Modify(true);
  manager->CheckModified();
  EXPECT_TRUE(manager->IsWorkbookModified());
}

}  // namespace
