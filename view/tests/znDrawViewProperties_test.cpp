// The properties command: one dialog for the selected items and its answer given to each, the
// result rows offered, Cancel, the page and grid records without a selection, the enabling.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "document/items/znEquation.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znPropertiesDialogs.h"

namespace {

// Each test sends the properties command to the view with a fake dialog installed, then checks the
// request the dialog received and what the command did with the answer. The fake copies the
// request into asked before answer edits it, so a recorded request shows what the command offered,
// not what came back. An empty answer acts as Cancel; a set one acts as OK. The fixture keeps a
// plain pointer to the installed fake, so tests can change the answer between two commands and
// empty the record of asks.
class FakePropertiesDialogs final : public znPropertiesDialogs {
 public:
  bool EditDisplayProperties(wxWindow*, znPropertiesRequest& request) override {
    asked.push_back(request);
    if (!answer) return false;
    answer(request);
    return true;
  }
  std::vector<znPropertiesRequest> asked;
  std::function<void(znPropertiesRequest&)> answer;
};

class PropertiesTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal assertion in the base SetUp only ends that function, so the failure has to be looked
    // for here.
    if (HasFatalFailure()) return;
    auto fake = std::make_unique<FakePropertiesDialogs>();
    // Taken before the move, which leaves fake empty.
    dialogs = fake.get();
    previous = znPropertiesDialogs::Install(std::move(fake));
  }
  void TearDown() override {
    // The earlier dialogs go back first, so later tests do not meet this fixture's fake.
    znPropertiesDialogs::Install(std::move(previous));
    FigureViewTest::TearDown();
  }
  void Select(const std::vector<std::shared_ptr<znItem>>& items) {
    document->SetItemsSelected(std::list<znItemHandle>(items.begin(), items.end()), true, true);
    document->OnSelectionChanged();
  }
  bool Enabled() {
    // The update event is handed straight to the view, with no wait for idle time. A new event
    // counts as disabled, so true means that a handler enabled it.
    wxUpdateUIEvent update(wxXmlResource::GetXRCID("EDIT_PROPERTIES"));
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
  FakePropertiesDialogs* dialogs = nullptr;
  std::unique_ptr<znPropertiesDialogs> previous;
};

TEST_F(PropertiesTest, OneDialogForTheSelectionItsAnswerForEachAndCancelForNone) {
  const auto a = PointAt({200, 200}), b = PointAt({300, 200});
  Paint();
  Select({a, b});
  // Drops the steps made by adding the points, so TakeSteps sees only the command's.
  ForgetSteps();
  // Cancel: nothing changes, no step.
  const wxColour before = a->GetDisplayProperties()->GetPointColour(a->GetDisplayCategory());
  SendCommand("EDIT_PROPERTIES");
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(a->GetDisplayProperties()->GetPointColour(a->GetDisplayCategory()), before);
  // OK: asked once, both points take the answer, one step.
  dialogs->asked.clear();
  dialogs->answer = [](znPropertiesRequest& request) { request.properties.SetPointColour(*wxRED); };
  SendCommand("EDIT_PROPERTIES");
  EXPECT_EQ(dialogs->asked.size(), 1u);
  // Points have no result rows, so the mask is 0.
  EXPECT_EQ(dialogs->asked[0].resultMask, 0);
  for (const auto& point : {a, b})
    EXPECT_EQ(point->GetDisplayProperties()->GetPointColour(point->GetDisplayCategory()), *wxRED);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Set Properties"}));
}

TEST_F(PropertiesTest, ResultRowsAreTheSymbolicOnesAndTheRealOnesWhereThereIsARealValue) {
  const auto a = PointAt({200, 200}), b = PointAt({300, 260});
  const auto segment = document->AddLineSegment(a, b);
  const auto distance = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  const auto equation =
      document->AddEquationMeasure(segment, znEquation::kImplicit, 0, nullptr, nullptr, 0, false);
  ASSERT_TRUE(distance && equation);
  Paint();
  struct Case {
    std::shared_ptr<znItem> item;
    int mask;
  };
  // 6144 is 2048 + 4096, so the distance must be asked with 127 + 6144 = 6271, while the equation
  // gets the low seven bits alone.
  for (const Case& c : {Case{distance, 127 | 6144}, Case{equation, 127}}) {
    // Emptied in each pass, so asked[0] belongs to this case. With no answer set every ask is
    // cancelled and only recorded.
    dialogs->asked.clear();
    Select({c.item});
    SendCommand("EDIT_PROPERTIES");
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].resultMask, c.mask);
  }
  // Two categories at once: the command is off; one category, or none selected, on.
  Select({a, distance});
  EXPECT_FALSE(Enabled());
  Select({a, b});
  EXPECT_TRUE(Enabled());
  // The selection is still the two points that enabled the command just above, so only the
  // conflict flag can turn it off.
  view->SetResolvingConflict(true);
  EXPECT_FALSE(Enabled());
  view->SetResolvingConflict(false);
}

TEST_F(PropertiesTest, WithoutASelectionThePageAndTheGridAreEdited) {
  PointAt({200, 200});
  Paint();
  document->ClearSelection();
  EXPECT_TRUE(Enabled());
  ForgetSteps();
  // Clears the mark left by adding the point, so IsModified below can only be true through the
  // command.
  document->Modify(false);
  dialogs->answer = [](znPropertiesRequest& request) { request.properties.SetFillColour(*wxCYAN); };
  SendCommand("EDIT_PROPERTIES");
  ASSERT_EQ(dialogs->asked.size(), 1u);
  // A reference into the vector: another ask could move the elements, so none may follow while it
  // is in use.
  const znPropertiesRequest& asked = dialogs->asked[0];
  EXPECT_EQ(asked.category, znDrawView::kBackgroundCategory);
  ASSERT_EQ(asked.sections.size(), 2u);
  EXPECT_EQ(asked.sections[0].category, znDrawView::kMajorGridCategory);
  EXPECT_EQ(asked.sections[1].category, znDrawView::kMinorGridCategory);
  EXPECT_FALSE(asked.offered.Intersects(MaskOf(DP_VISIBILITY_CONDITION)));
  EXPECT_EQ(view->backgroundProperties.GetFillColour(znDrawView::kBackgroundCategory), *wxCYAN);
  EXPECT_TRUE(document->IsModified());
  EXPECT_TRUE(view->gridDirty);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Set Properties"}));
}

}  // namespace
