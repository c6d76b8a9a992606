// The generator driver on a real view: one step named by its command for a fitting selection,
// nothing for one that does not fit, a nonzero status shown in the error dialog, and an equal
// item handed back by the document taken as no step at all.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include <wx/modalhook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/generators/tests/support/GeneratorViewTest.h"
#include "view/generators/znItemGenerators.h"
#include "view/modes/znEditMode.h"

namespace {

class RunGeneratorTest : public GeneratorViewTest {
 protected:
  void SetUp() override {
    GeneratorViewTest::SetUp();
    if (HasFatalFailure()) return;
    a = PointAtModel(0, 0);
    b = PointAtModel(4, 0);
    c = PointAtModel(1, 3);
    ab = Segment(a, b);
    bc = Segment(b, c);
    ForgetSteps();
  }
  // Enter in the value editor a new item opened, when one is open.
  void CommitValueEditor() {
    if (dynamic_cast<znEditMode*>(view->CurrentMode().get())) SendChar(WXK_RETURN);
  }
  std::shared_ptr<znItem> a, b, c, ab, bc;
};

TEST_F(RunGeneratorTest, AFittingSelectionStoresOneStepNamedByItsCommand) {
  struct Case {
    const char* command;
    int selection;  // 0 the segment ab, 1 the points a and c, 2 the point c, 3 the segment bc
    const char* step;
  };
  const Case cases[] = {
      {"CALC_SLOPE_SYMBOLIC", 0, "Add Slope Measure"},
      {"CALC_DIRECTION_REAL", 3, "Add Direction Measure"},
      {"CALC_DISTANCE_SYMBOLIC", 1, "Add Distance Measure"},
      {"CALC_COORDINATE_REAL", 2, "Add Coordinate Measure"},
      {"CREATE_DISTANCE_ANNOTATION", 1, "Add Distance Annotation"},
      {"CONSTRAIN_DISTANCE", 1, "Add Distance Constraint"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    if (k.selection == 0) SelectOnly({ab});
    if (k.selection == 1) SelectOnly({a, c});
    if (k.selection == 2) SelectOnly({c});
    if (k.selection == 3) SelectOnly({bc});
    const std::size_t before = ItemCount();
    SendCommand(k.command);
    // A new constraint's value editor holds the command's step open until Enter.
    CommitValueEditor();
    EXPECT_EQ(TakeSteps(), std::vector<wxString>{k.step});
    EXPECT_EQ(ItemCount(), before + 1);
    // The run ends the select mode's work: the selection is gone.
    EXPECT_EQ(document->GetSelectionCount(), 0);
  }
  Screenshot("made");
}

TEST_F(RunGeneratorTest, ASelectionThatDoesNotFitStoresAndShowsNothing) {
  const std::size_t before = ItemCount();
  for (const char* command : {"CONSTRAIN_DISTANCE", "CALC_SLOPE_REAL", "CONSTRAIN_ANGLE"}) {
    SCOPED_TRACE(command);
    SelectOnly({c});
    SendCommand(command);
    EXPECT_TRUE(TakeSteps().empty());
    EXPECT_EQ(ItemCount(), before);
    // The selection stays for the next command.
    EXPECT_EQ(document->GetSelectionCount(), 1);
  }
  EXPECT_TRUE(screen->messages.empty());
}

// Answers the error dialog at once, keeping its text.
class RunGeneratorErrorAnswer : public wxExpectModalBase<wxDialog> {
 public:
  explicit RunGeneratorErrorAnswer(wxString* shown) : shown_(shown) {}

 protected:
  int OnInvoked(wxDialog* dialog) const override {
    if (auto* field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(XRCID("DE_ERROR"))))
      *shown_ = field->GetValue();
    return wxID_OK;
  }

 private:
  wxString* shown_;
};

// A generator whose request the figure cannot satisfy.
class RefusingGenerator final : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
  znItemHandle Generate(znDoc&) override {
    status.code = 2;
    return {};
  }
};

TEST_F(RunGeneratorTest, ANonzeroStatusShowsItsTextInTheErrorDialog) {
  TemporaryFolder folder;
  folder.Write("error.xrc", R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="DIALOG_ERROR">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxTextCtrl" name="DE_ERROR"/>
      </object>
    </object>
  </object>
</resource>
)");
  wxXmlResource::Get()->InitAllHandlers();
  ASSERT_TRUE(wxXmlResource::Get()->Load(folder.File("error.xrc")));
  RefusingGenerator refusing(*FindGeneratorRow("CONSTRAIN_DISTANCE"));
  wxString shown;
  wxTEST_DIALOG(view->RunGenerator(refusing), RunGeneratorErrorAnswer(&shown));
  EXPECT_EQ(shown, "Over constrained");
  EXPECT_TRUE(TakeSteps().empty());
  wxXmlResource::Get()->Unload(folder.File("error.xrc"));
}

TEST_F(RunGeneratorTest, TheSameDistanceConstrainedAgainGivesTheFirstItemAndNoStep) {
  SelectOnly({a, c});
  SendCommand("CONSTRAIN_DISTANCE");
  CommitValueEditor();
  ASSERT_EQ(TakeSteps().size(), 1u);
  const std::size_t after = ItemCount();
  int edits = 0;
  view->editStarter = [&](const znDrawView::EditStart&) {
    ++edits;
    return false;
  };
  SelectOnly({c, a});
  znDrawView::DistanceConstraintGenerator again(*FindGeneratorRow("CONSTRAIN_DISTANCE"));
  view->RunGenerator(again);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(ItemCount(), after);
  EXPECT_EQ(edits, 0);
}

TEST_F(RunGeneratorTest, ANewConstraintHoldsTheFigureAsItIsUntilAValueIsTyped) {
  const auto centre = PointAtModel(-3, -2), rim = PointAtModel(-1, -2);
  const auto circle = document->AddCircle(centre, rim);
  const auto ca = Segment(c, a);
  const auto p = PointAtModel(2, 2), q = PointAtModel(-2, 3);
  const std::vector<std::shared_ptr<znItem>> points = {a, b, c, centre, rim, p, q};
  const auto positions = [&] {
    std::vector<s_point> at;
    for (const auto& point : points) at.push_back(Position(point));
    return at;
  };
  const std::vector<s_point> before = positions();
  struct Case {
    const char* command;
    std::vector<std::shared_ptr<znItem>> selection;
  };
  const Case cases[] = {
      {"CONSTRAIN_DISTANCE", {a, c}},
      {"CONSTRAIN_ANGLE", {ab, ca}},
      {"CONSTRAIN_SLOPE", {bc}},
      {"CONSTRAIN_DIRECTION", {ca}},
      {"CONSTRAIN_COORDINATE", {q}},
      {"CONSTRAIN_CIRCLE_RADIUS", {circle}},
      {"CONSTRAIN_POINT_PROPORTIONAL", {ab, p}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    std::list<znItemHandle> handles(k.selection.begin(), k.selection.end());
    document->SetItemsSelected(handles, true, true);
    document->OnSelectionChanged();
    const std::size_t count = ItemCount();
    SendCommand(k.command);
    ASSERT_EQ(ItemCount(), count + 1);
    EXPECT_FALSE(document->conflictReport);
    const std::vector<s_point> after = positions();
    for (std::size_t n = 0; n < after.size(); ++n) {
      // The proportional point moves onto its path, where its ratio puts it.
      if (std::string(k.command) == "CONSTRAIN_POINT_PROPORTIONAL" && points[n] == p) continue;
      EXPECT_NEAR(after[n].x.value, before[n].x.value, 1e-9) << n;
      EXPECT_NEAR(after[n].y.value, before[n].y.value, 1e-9) << n;
    }
  }
}

}  // namespace
