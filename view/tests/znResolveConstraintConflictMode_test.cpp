// The conflict resolution in a real view over the recording frame: the mode pushed at the next
// idle time with its lock, the form chosen by the added constraint's kind, labels formatted only
// when their placeholders fit, a second conflict met during the mode ending its own step, and
// the output pane put away while the mode runs.
#include <gtest/gtest.h>

#include <memory>

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znModeId.h"
#include "view/modes/znRCCDialog.h"
#include "view/modes/znResolveConstraintConflictMode.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znViewOutput.h"

namespace znResolveConstraintConflictMode_test {

// Provokes constraint conflicts in a real document and checks the mode, dialog and view state that
// follow. Most tests build a rigid triangle and add one constraint too many, then pump events
// until the resolution mode is on the stack, look at it and leave with Escape. The dialog is built
// from resource forms, so those must be loaded before the conflict arises. Leaving the mode must
// also close the step that the conflict held open, which the tests see as an undo level of 0.
znValuePtr Number(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

// A label is accepted only if its placeholders are all plain %s and their number is the expected
// one; each then receives the same name. An escaped %% is not counted, so "100%% of the %s" has
// one placeholder. "a lone %" is refused even though it has the expected number, zero.
TEST(RCCDialogLabels, OnlyALabelWithExactlyItsPlaceholdersIsFormatted) {
  struct Case {
    const char* format;
    int placeholders;
    bool formatted;
    const char* text;
  } cases[] = {
      {"Discard the %s", 1, true, "Discard the Distance"},
      {"%s conflicts; relax the %s", 2, true, "Distance conflicts; relax the Distance"},
      {"100%% of the %s", 1, true, "100% of the Distance"},
      {"%d constraints and the %s", 1, false, ""},
      {"the %s", 2, false, ""},
      {"the %s and %s", 1, false, ""},
      {"no placeholder", 1, false, ""},
      {"a lone %", 0, false, ""},
      {"%S", 1, false, ""},
      {"%ls", 1, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // The marker text shows that a refused label leaves the output alone.
    wxString out = "unchanged";
    EXPECT_EQ(znRCCDialog::FormatTypeLabel(c.format, "Distance", c.placeholders, out), c.formatted);
    EXPECT_EQ(out, c.formatted ? wxString(c.text) : wxString("unchanged"));
  }
}

class ConflictModeTest : public ViewWindowTest {
 protected:
  void SetUp() override {
    ViewWindowTest::SetUp();
    if (HasFatalFailure()) return;
    resources = wxXmlResource::Get();
    // The handlers build the controls named in a form, so they must be registered before a dialog
    // is created from one.
    resources->InitAllHandlers();
  }
  void TearDown() override {
    // The resource object is shared by the whole process, so a form left in it could be found by
    // the next test.
    for (const wxString& file : loaded) resources->Unload(file);
    // Events still pending are handled while the view exists, before the base class takes it down.
    YieldPending();
    ViewWindowTest::TearDown();
  }
  void LoadResource(const wxString& file) {
    // A failed assertion returns from this helper only, and the file is then not listed, so
    // TearDown unloads just what was really loaded.
    ASSERT_TRUE(resources->Load(file)) << file;
    loaded.push_back(file);
  }
  void LoadProgramForms() {
    LoadResource(SourceResourceFolder() + "zn_resolve_constraint_conflict_dialog.xrc");
    LoadResource(SourceResourceFolder() + "zn_resolve_constraint_conflict_qual_dialog.xrc");
  }
  std::shared_ptr<znItem> PointAt(const wxPoint& device) {
    return document->AddPoint(view->GetGeometry()->DeviceToModel(device), 0, ZQReal(0));
  }
  // Measures in the document's own units, so the result can be used directly as a constraint value
  // that the drawing already meets. It returns -1, which is no distance, when either item has no
  // numeric position.
  static double Between(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
    s_vector u(0, 0), v(0, 0);
    if (!p->GetNumericPosition(u) || !q->GetNumericPosition(v)) return -1;
    return std::hypot((u.x - v.x).value, (u.y - v.y).value);
  }
  // A rigid triangle, drawn to its lengths.
  void RigidTriangle() {
    // The corners make a right angle at a, with sides of 160 and 120 pixels and 200 between b and
    // c. Each length is fixed at its measured value, so nothing has to move.
    a = PointAt({300, 400});
    b = PointAt({460, 400});
    c = PointAt({300, 280});
    ab = document->AddLineSegment(a, b);
    bc = document->AddLineSegment(b, c);
    // The third side is only checked and not kept, as the tests constrain just the other two.
    ASSERT_NE(document->AddLineSegment(c, a), nullptr);
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}})
      ASSERT_NE(document->AddDistanceConstraint(p, q, Number(Between(p, q))), nullptr);
    // No conflict may exist yet, so that the one a test meets comes from its own constraint.
    ASSERT_EQ(document->conflictReport, nullptr);
  }
  // Null while another mode is current, so tests assert that the mode has started before they use
  // the result.
  znResolveConstraintConflictMode* Mode() const {
    return dynamic_cast<znResolveConstraintConflictMode*>(view->CurrentMode().get());
  }
  bool ModeStarted() {
    return YieldUntil([&] { return Mode() != nullptr; });
  }
  void Escape() {
    SendKeyDown(WXK_ESCAPE);
    // Whatever the key leaves pending has to run before the mode stack is looked at.
    YieldPending();
  }

  wxXmlResource* resources = nullptr;
  std::vector<wxString> loaded;
  std::shared_ptr<znItem> a, b, c, ab, bc;
};

TEST_F(ConflictModeTest, TheValuedKindTakesTheValuedFormThePlainKindTheOther) {
  LoadProgramForms();
  RigidTriangle();
  const auto point = PointAt({380, 330});
  ASSERT_NE(document->AddDistanceConstraint(point, a, Number(Between(point, a))), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(point, b, Number(Between(point, b))), nullptr);
  // Two distances already fix the point against the triangle. The third is measured from the
  // drawing and agrees with it, yet it is one too many and raises the conflict.
  ASSERT_NE(document->AddDistanceConstraint(point, c, Number(Between(point, c))), nullptr);
  ASSERT_TRUE(ModeStarted());
  // The mode sits on top of the select mode and does not replace it, so Escape can return there.
  EXPECT_EQ(view->modes.size(), 2u);
  EXPECT_EQ(frame->prompts.back(), "Resolving Constraint Conflicts");
  EXPECT_TRUE(frame->locked);
  EXPECT_TRUE(view->conflictLock);
  ASSERT_TRUE(Mode()->dialog);
  EXPECT_EQ(Mode()->dialog->resourceName, znRCCDialog::kValuedResource);
  Escape();
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_FALSE(frame->locked);

  // The segments of a right angle at A that is not one: a plain constraint without a measure.
  ASSERT_NE(document->AddPerpendicularConstraint(ab, bc), nullptr);
  // The two sides meet at b, where the angle is about 37 degrees (120 over 160), and the fixed
  // lengths allow no other.
  ASSERT_TRUE(ModeStarted());
  ASSERT_TRUE(Mode()->dialog);
  EXPECT_EQ(Mode()->dialog->resourceName, znRCCDialog::kPlainResource);
  Escape();
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(document->undoLevel, 0);
}

// The two sides share b, so making them parallel would flatten the triangle, which its fixed
// lengths of 160, 120 and 200 pixels rule out.
TEST_F(ConflictModeTest, AnAddedParallelIsNeverTriedOutAndItsRelaxationStaysDisabled) {
  LoadProgramForms();
  RigidTriangle();
  ASSERT_NE(document->AddParallelConstraint(ab, bc, 1), nullptr);
  ASSERT_TRUE(ModeStarted());
  EXPECT_FALSE(Mode()->canRelaxAdded);
  EXPECT_FALSE(Mode()->IsAddedTrialRelaxed());
  EXPECT_TRUE(Mode()->planFails);
  ASSERT_TRUE(Mode()->dialog);
  // Controls are enabled by update events that normally come at idle time. Sending them now, down
  // to the children, makes the state below current.
  Mode()->dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  wxWindow* relaxAdded = Mode()->dialog->FindWindow(XRCID("RCC_RELAX_ADDED_RADIO"));
  ASSERT_NE(relaxAdded, nullptr);
  EXPECT_FALSE(relaxAdded->IsEnabled());
  // Neither a click's toggle nor the radio's relaxes it.
  EXPECT_FALSE(Mode()->SetTrialRelaxed(Mode()->GetAddedItem(), true));
  // This call reports no result, unlike the one above, so the state is read again afterwards.
  Mode()->RelaxAdded(true);
  EXPECT_FALSE(Mode()->IsAddedTrialRelaxed());
  Escape();
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(document->undoLevel, 0);
}

// Each information row, the added constraint's line among them, is enabled exactly while other
// constraints can be relaxed.
TEST_F(ConflictModeTest, TheInformationRowsFollowWhetherOtherConstraintsCanBeRelaxed) {
  LoadProgramForms();
  RigidTriangle();
  ASSERT_NE(document->AddParallelConstraint(ab, bc, 1), nullptr);
  ASSERT_TRUE(ModeStarted());
  znRCCDialog* dialog = Mode()->dialog;
  ASSERT_TRUE(dialog);
  for (const bool canRelaxOther : {false, true}) {
    // The flag is set by hand, so both states are covered whatever this conflict would allow.
    // Going from false to true also shows that the rows are enabled again and not just disabled
    // once.
    dialog->canRelaxOther = canRelaxOther;
    dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (const char* name :
         {"RCC_ADDED_STATIC", "RCC_ADDED_COLOR_STATIC", "RCC_RELAX_OTHER_INSTRUCTIONS",
          "RCC_CONFLICT_COUNT_STATIC", "RCC_RELAXED_COUNT_LABEL_STATIC"}) {
      wxWindow* row = dialog->FindWindow(XRCID(name));
      ASSERT_NE(row, nullptr) << name;
      EXPECT_EQ(row->IsEnabled(), canRelaxOther) << name;
    }
  }
  Escape();
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(document->undoLevel, 0);
}

TEST_F(ConflictModeTest, HiddenAxesAreDrawnOnlyWhileTheModeRunsAndStayHidden) {
  LoadProgramForms();
  const auto x = document->GetXAxis();
  ASSERT_NE(x, nullptr);
  ASSERT_NE(document->GetYAxis(), nullptr);
  view->axesProperties.SetVisible(false);
  view->ApplyAxesVisibility();
  ASSERT_FALSE(view->AxesVisible());
  // The extents are looked up after painting, so the screenshot has to come first to make the view
  // draw. An item without an extent was not drawn.
  const auto drawn = [&] {
    Screenshot("axes");
    return view->itemExtents.Find(x) != nullptr;
  };
  ASSERT_FALSE(drawn());
  RigidTriangle();
  const auto point = PointAt({380, 330});
  ASSERT_NE(document->AddDistanceConstraint(point, a, Number(Between(point, a))), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(point, b, Number(Between(point, b))), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(point, c, Number(Between(point, c))), nullptr);
  ASSERT_TRUE(ModeStarted());
  EXPECT_TRUE(drawn());
  // The axes are on screen but the setting still says hidden: the mode shows them without touching
  // the user's choice, so there is nothing to restore wrongly on leaving.
  EXPECT_FALSE(view->AxesVisible());
  Escape();
  EXPECT_FALSE(drawn());
  EXPECT_FALSE(view->AxesVisible());
}

TEST_F(ConflictModeTest, ALabelWhosePlaceholdersDoNotFitIsShownUnchanged) {
  // The folder goes away at the end of the test body, which is before TearDown runs.
  TemporaryFolder folder;
  folder.Write("odd.xrc", R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="RESOLVE_CONSTRAINT_CONFLICT_DLG">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxStaticText" name="RCC_STATIC">
        <label>%d of %s</label></object></object>
      <object class="sizeritem"><object class="wxRadioButton" name="RCC_DISCARD_ADDED_RADIO">
        <label>Discard %s and %s</label><style>wxRB_GROUP</style></object></object>
      <object class="sizeritem"><object class="wxRadioButton" name="RCC_RELAX_ADDED_RADIO">
        <label>Relax</label></object></object>
      <object class="sizeritem"><object class="wxRadioButton" name="RCC_RELAX_OTHER_RADIO">
        <label>Relax others than the %s</label></object></object>
      <object class="sizeritem"><object class="wxStaticText" name="RCC_ADDED_STATIC">
        <label>%s</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="wxID_OK">
        <label>OK</label></object></object>
    </object>
  </object>
</resource>
)");
  LoadResource(folder.File("odd.xrc"));
  RigidTriangle();
  const auto point = PointAt({380, 330});
  ASSERT_NE(document->AddDistanceConstraint(point, a, Number(Between(point, a))), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(point, b, Number(Between(point, b))), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(point, c, Number(Between(point, c))), nullptr);
  ASSERT_TRUE(ModeStarted());
  znRCCDialog* dialog = Mode()->dialog.get();
  ASSERT_NE(dialog, nullptr);
  const wxString type = Mode()->GetAddedItem().lock()->GetTypeName();
  const auto label = [&](const char* name) { return dialog->FindWindow(XRCID(name))->GetLabel(); };
  // This label and the next do not fit the one type name they would be given, the first for its %d
  // and the second for having two placeholders, so both appear exactly as written in the form.
  EXPECT_EQ(label("RCC_STATIC"), "%d of %s");
  EXPECT_EQ(label("RCC_DISCARD_ADDED_RADIO"), "Discard %s and %s");
  EXPECT_EQ(label("RCC_RELAX_ADDED_RADIO"), "Relax");
  // One %s is what this label should have, so the added constraint's type name is filled in.
  EXPECT_EQ(label("RCC_RELAX_OTHER_RADIO"), "Relax others than the " + type);
  EXPECT_EQ(label("RCC_ADDED_STATIC"), type);
  // The missing controls are skipped; the dialog closes with its close box as Cancel.
  dialog->Close();
  YieldPending();
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(document->undoLevel, 0);
  // Unloaded while its folder still holds it.
  EXPECT_TRUE(resources->Unload(folder.File("odd.xrc")));
  // Emptied so that TearDown does not unload the form a second time.
  loaded.clear();
}

TEST_F(ConflictModeTest, ASecondConflictDuringTheModeEndsItsOwnStep) {
  LoadProgramForms();
  RigidTriangle();
  const auto point = PointAt({380, 330});
  ASSERT_NE(document->AddDistanceConstraint(point, a, Number(Between(point, a))), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(point, b, Number(Between(point, b))), nullptr);
  ASSERT_NE(document->AddDistanceConstraint(point, c, Number(Between(point, c))), nullptr);
  ASSERT_TRUE(ModeStarted());
  // The first report holds its step open.
  const int level = document->undoLevel;
  // The level is kept for comparison: the second conflict must bring it back to exactly this
  // value, neither closing the first step nor leaving its own open.
  EXPECT_EQ(level, 1);
  // With the added constraint in force again and nothing else relaxed, the plan has to fail. The
  // second conflict thus arrives while the first is still unsolved.
  Mode()->RelaxAdded(false);
  ASSERT_TRUE(Mode()->planFails);
  // Another add made while the mode runs, bypassing its lock.
  ASSERT_NE(document->AddPerpendicularConstraint(ab, bc), nullptr);
  ASSERT_NE(document->conflictReport, nullptr);
  YieldPending();
  // The new report is dealt with in the event loop and not inside the add, so the test waits until
  // it is gone.
  EXPECT_TRUE(YieldUntil([&] { return document->conflictReport == nullptr; }));
  EXPECT_EQ(document->undoLevel, level);
  // Still two modes: the second conflict did not push another resolution mode over the running
  // one.
  EXPECT_EQ(view->modes.size(), 2u);
  Escape();
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(document->undoLevel, 0);
  EXPECT_FALSE(view->conflictModeAlive);
}

// An output window that has a page.
class ShownOutput : public znViewOutput {
 public:
  // The panel belongs to its parent window, which destroys it, so a plain pointer is kept here.
  explicit ShownOutput(wxWindow* parent) : panel(new wxPanel(parent)) {}
  wxWindow* GetPanel() override { return panel; }
  void RefreshPages() override {}
  bool IsEmpty() const override { return empty; }
  wxPanel* panel;
  bool empty = false;
};

TEST_F(ConflictModeTest, TheOutputPaneIsPutAwayWhileTheModeRunsAndComesBackWithAPage) {
  LoadProgramForms();
  auto output = std::make_unique<ShownOutput>(view->page);
  // The view takes over the output object, so the test keeps a plain pointer to change its state
  // later.
  ShownOutput* shown = output.get();
  view->output = std::move(output);
  // The test starts with the pane visible. A negative position gives the size of the lower pane,
  // here 100 pixels.
  view->page->SplitHorizontally(canvas, shown->panel, -100);
  RigidTriangle();
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty);
    shown->empty = empty;
    // The second round's point is placed 20 pixels lower, at (380, 350), so it does not fall on
    // the point of the first round.
    const auto point = PointAt({380, 330 + (empty ? 20 : 0)});
    ASSERT_NE(document->AddDistanceConstraint(point, a, Number(Between(point, a))), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(point, b, Number(Between(point, b))), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(point, c, Number(Between(point, c))), nullptr);
    ASSERT_TRUE(ModeStarted());
    EXPECT_FALSE(view->page->IsSplit());
    Escape();
    // The pane comes back only when the output has something to show; with an empty output the
    // window stays undivided.
    EXPECT_EQ(view->page->IsSplit(), !empty);
    if (!view->page->IsSplit()) view->page->SplitHorizontally(canvas, shown->panel, -100);
  }
}

}  // namespace znResolveConstraintConflictMode_test
