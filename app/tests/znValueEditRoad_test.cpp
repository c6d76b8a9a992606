// The main road's value edit in the program's own frame, with real undo snapshots and the real
// pointer and keyboard: a triangle's side |AB| = 5 is double-clicked, "7" typed and Enter
// pressed; the side becomes 7 as one step, and one undo gives 5 again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znFrame.h"
#include "document/results/znValueObject.h"
#include "document/znDistanceConstraint.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/FormulaEditor.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocFileStorage.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "toolkit/wxDocManagerEx.h"
#include "toolkit/wxGCDCEx.h"
#include "view/geometry/znViewGeometry.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znValueEditRoad_test {

class ValueEditRoadTest : public AppTestSession {
 protected:
  void SetUp() override {
    XMLLibrary::Initialize();
    previousStorage = znDocFileStorage::InstallForProgram();
    manager = std::make_unique<wxDocManagerEx>(0, true);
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
      return canvas->IsShownOnScreen() && size.x > 400 && size.y > 300;
    }));
    Paint();
  }
  void TearDown() override {
    if (leftHeld) simulator.MouseUp(wxMOUSE_BTN_LEFT);
    YieldPending();
    if (document) document->Modify(false);
    wxTheApp->SetTopWindow(nullptr);
    manager.reset();
    delete frame;
    YieldPending();
    znDocStorage::Install(std::move(previousStorage));
    XMLLibrary::Terminate();
  }

  // The figure drawn offscreen: the view records where each item drew.
  void Paint() {
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y), 24);
    wxMemoryDC memory(bitmap);
    {
      wxGCDCEx context(memory);
      canvas->Draw(context, true, true);
    }
    memory.SelectObject(wxNullBitmap);
  }
  void Screenshot(const std::string& step) {
    namespace fs = std::filesystem;
    const char* set = std::getenv("QUIRELLE_ARTIFACTS_DIR");
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(set && *set ? set : "artifacts") / "app_tests" /
                            (std::string(test->test_suite_name()) + "." + test->name());
    std::error_code error;
    fs::create_directories(folder, error);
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
  std::shared_ptr<znItem> PointAt(const wxPoint& device) {
    return document->AddPoint(view->GetGeometry()->DeviceToModel(device), 0, ZQReal(0));
  }
  // The document's distance constraint, found afresh: an undo rebuilds every item.
  std::shared_ptr<znDistanceConstraint> Constraint() {
    struct Find : znItemVisitor {
      void VisitDistanceConstraint(znDistanceConstraint&, const znItemHandle& self) override {
        found = std::dynamic_pointer_cast<znDistanceConstraint>(self.lock());
      }
      std::shared_ptr<znDistanceConstraint> found;
    } find;
    document->Accept(find, false);
    return find.found;
  }
  // The side the constraint holds, measured between its two points.
  double Side() {
    const auto constraint = Constraint();
    if (!constraint) return -1;
    s_vector p(0, 0), q(0, 0);
    const auto first = constraint->GetParent(0).lock(), second = constraint->GetParent(1).lock();
    if (!first || !second || !first->GetNumericPosition(p) || !second->GetNumericPosition(q))
      return -1;
    return std::hypot((q.x - p.x).value, (q.y - p.y).value);
  }
  znEditMode* Edit() const { return dynamic_cast<znEditMode*>(view->CurrentMode().get()); }
  std::size_t Steps() const {
    wxCommandProcessor* history = document->GetCommandProcessor();
    return history ? history->GetCommands().GetCount() : 0;
  }

  std::unique_ptr<znDocStorage> previousStorage;
  std::unique_ptr<wxDocManagerEx> manager;
  znFrame* frame = nullptr;
  znDoc* document = nullptr;
  znDrawView* view = nullptr;
  znCanvas* canvas = nullptr;
  wxUIActionSimulator simulator;
  bool leftHeld = false;
  int shots = 0;
};

TEST_F(ValueEditRoadTest, DoubleClickTypeSevenAndEnterSetsTheSideAsOneUndoableStep) {
  RegisterSymbolicGeometryKinds();
  const auto a = PointAt({300, 450}), b = PointAt({420, 450}), c = PointAt({360, 350});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(document->AddLineSegment(b, c), nullptr);
  ASSERT_NE(document->AddLineSegment(c, a), nullptr);
  ASSERT_NE(
      document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(5))))),
      nullptr);
  ASSERT_NEAR(Side(), 5, 1e-9);
  Paint();
  Screenshot("triangle");
  const std::size_t before = Steps();
  ASSERT_GT(before, 0u);

  // The value label is the constraint's part 1.
  const znItemExtentStore::Entry* entry = view->itemExtents.Find(Constraint());
  ASSERT_NE(entry, nullptr);
  const wxRect label = entry->shapes.GetKeyBounds(1);
  ASSERT_FALSE(label.IsEmpty());
  const wxPoint at(label.x + label.width / 2, label.y + label.height / 2);
  simulator.MouseMove(canvas->ClientToScreen(at));
  ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == canvas->ClientToScreen(at); }));
  simulator.MouseDblClick(wxMOUSE_BTN_LEFT);
  ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; })) << "no editor opened";
  EXPECT_EQ(view->GetCurrentModeId(), kEditSymbolicModeId);
  ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == canvas; }));
  Screenshot("editor-open");

  simulator.Char('7');
  ASSERT_TRUE(YieldUntil([&] {
    if (!Edit()) return false;
    Edit()->FlushPending();
    const FormulaEditor* formula = Edit()->GetEditor();
    return formula && wxString(formula->Root()->LinearText()) == "7";
  }));
  Screenshot("typed-seven");
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("side-seven");

  EXPECT_NEAR(Side(), 7, 1e-9);
  ASSERT_EQ(Steps(), before + 1);
  EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Edit Symbolic Value");

  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_NEAR(Side(), 5, 1e-9);
  Paint();
  Screenshot("undone");
}

}  // namespace znValueEditRoad_test
