// The File menu's save and close in the real program while a value is being edited on the
// canvas: a saved figure is written with the edit left open; closing commits the edit first, so
// that the question about unsaved changes knows of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znDistanceConstraint.h"
#include "document/znDoc.h"
#include "engine/parser/FormulaEditor.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znEditMode.h"
#include "view/tests/support/YieldUntil.h"

namespace znFileCommandsRoad_test {

class FileCommandsRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    const auto a = PointAt({300, 300}), b = PointAt({500, 300});
    ASSERT_TRUE(a && b);
    distance = std::dynamic_pointer_cast<znDistanceConstraint>(document->AddDistanceConstraint(
        a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(5))))));
    ASSERT_NE(distance, nullptr);
    YieldPending();
    document->Modify(false);
  }
  bool Enabled(int id) {
    wxUpdateUIEvent update(id);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    return update.GetEnabled();
  }
  void Choose(int id) {
    ASSERT_NE(frame->GetMenuBar()->FindItem(id), nullptr);
    wxCommandEvent choose(wxEVT_MENU, id);
    choose.SetEventObject(frame);
    frame->ProcessWindowEvent(choose);
  }
  wxString EditorText() {
    if (!Edit()) return wxString();
    Edit()->FlushPending();
    const FormulaEditor* formula = Edit()->GetEditor();
    return formula ? wxString(formula->Root()->LinearText()) : wxString();
  }
  // The value's editor opened with the pointer and a digit typed into it.
  void EditTheValue() {
    ASSERT_TRUE(OpenValueEditor(distance));
    const wxString before = EditorText();
    simulator.Char('7');
    ASSERT_TRUE(YieldUntil([&] { return EditorText() != before; }));
    ScreenScreenshot("editing");
  }

  TemporaryFolder folder;
  std::shared_ptr<znDistanceConstraint> distance;
};

TEST_F(FileCommandsRoadTest, SavingASavedFigureWritesItAndLeavesTheEditOpen) {
  const std::string file = folder.File("figure.vq");
  document->SetFilename(file, false);
  document->SetDocumentSaved(true);
  document->Modify(true);
  ASSERT_TRUE(Enabled(wxID_SAVE));
  EditTheValue();
  Choose(wxID_SAVE);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  EXPECT_NE(Edit(), nullptr);
  EXPECT_FALSE(document->IsModified());
  EXPECT_FALSE(Enabled(wxID_SAVE));
  ScreenScreenshot("saved");
}

TEST_F(FileCommandsRoadTest, ClosingCommitsTheEditBeforeAskingAboutChanges) {
  ScopedScreenRecorder screen;
  screen->messageAnswer = wxNO;
  EditTheValue();
  ASSERT_FALSE(document->IsModified());
  Choose(wxID_CLOSE);
  YieldPending();
  const bool closed = manager->GetDocuments().GetCount() == 0;
  if (closed) {
    document = nullptr;
    view = nullptr;
  }
  // The committed edit changed the figure, so the close asked, and closed on No.
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_TRUE(screen->messages[0].text.StartsWith("Do you want to save changes"))
      << screen->messages[0].text;
  EXPECT_TRUE(closed);
  ScreenScreenshot("closed");
}

}  // namespace znFileCommandsRoad_test
