// The context menu's display-property submenus over a real figure: which properties a selection
// shares, their order and checked values, the one step a chosen value stores, and bindings
// that end with their menu.
#include "dialogs/znDisplayPropertiesMenuManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/menu.h>

#include "document/items/znItem.h"
#include "document/results/znResultSettings.h"
#include "view/modes/znVisibilityConditionAsker.h"
#include "view/tests/support/FigureViewTest.h"

namespace {

class PropertiesMenuTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only. Without this check the
    // lines below would use a document that may not exist.
    if (HasFatalFailure()) return;
    first = document->AddLineSegment(PointAt({100, 100}), PointAt({300, 100}));
    second = document->AddLineSegment(PointAt({100, 300}), PointAt({300, 300}));
    ASSERT_TRUE(first && second);
    // Drops the steps stored while the figure was made, so that TakeSteps in a test reports just
    // what the test itself caused.
    ForgetSteps();
  }

  // A context menu with the properties entry, given the selection's submenus.
  std::unique_ptr<wxMenu> Build(const std::list<znItemHandle>& items) {
    auto menu = std::make_unique<wxMenu>();
    menu->Append(wxID_COPY, "Copy");
    menu->Append(wxID_PROPERTIES, "Properties...");
    // The submenus are placed relative to the properties entry, so that entry has to be in the
    // menu before the manager is called.
    manager.Insert(*view, *menu, 1, items);
    return menu;
  }
  static std::vector<std::string> Labels(wxMenu& menu) {
    std::vector<std::string> labels;
    for (const wxMenuItem* item : menu.GetMenuItems())
      labels.push_back(item->GetItemLabelText().ToStdString());
    return labels;
  }
  // Gives null both when no entry has the label and when the entry has no submenu.
  static wxMenu* Submenu(wxMenu& menu, const char* label) {
    for (wxMenuItem* item : menu.GetMenuItems())
      if (item->GetItemLabelText() == label) return item->GetSubMenu();
    return nullptr;
  }
  static wxMenuItem* Entry(wxMenu& menu, const char* label) {
    for (wxMenuItem* item : menu.GetMenuItems())
      if (item->GetItemLabelText() == label) return item;
    return nullptr;
  }
  // The entry chosen as the toolkit sends it: to the menu that holds it.
  static void Choose(wxMenu& holder, const char* label) {
    wxMenuItem* entry = Entry(holder, label);
    ASSERT_TRUE(entry) << label;
    // The event goes to the menu that directly holds the entry, since the handlers are bound
    // there. A checkable entry sends 1 for checked, and -1 stands for an entry that cannot be
    // checked.
    holder.SendEvent(entry->GetId(), entry->IsCheckable() ? 1 : -1);
  }
  static int Width(const std::shared_ptr<znItem>& item) {
    // Asks with the item's category, so a width the item has not set itself comes out as the one
    // its category gives.
    return item->GetDisplayProperties()->GetLineWidth(item->GetDisplayCategory());
  }

  // A member, so it outlives the menus, which the tests hold as locals.
  znDisplayPropertiesMenuManager manager;
  std::shared_ptr<znItem> first, second;
};

TEST_F(PropertiesMenuTest, ASegmentsSubmenusStandBeforePropertiesInCodeUnitOrder) {
  std::unique_ptr<wxMenu> menu = Build({first});
  EXPECT_EQ(Labels(*menu),
            (std::vector<std::string>{"Copy", "Visibility Condition...", "Arrow Heads",
                                      "Arrow Size", "Line Properties", "Properties..."}));
  wxMenu* line = Submenu(*menu, "Line Properties");
  ASSERT_TRUE(line);
  EXPECT_EQ(Labels(*line),
            (std::vector<std::string>{"Line Color", "Line Style", "Line Thickness"}));
  wxMenu* thickness = Submenu(*line, "Line Thickness");
  ASSERT_TRUE(thickness);
  // The checked entry is compared with the width in force, whatever the defaults are: exactly the
  // entry with that number may be checked.
  const int current = Width(first);
  for (wxMenuItem* item : thickness->GetMenuItems())
    EXPECT_EQ(item->IsChecked(), item->GetItemLabelText() == std::to_string(current))
        << item->GetItemLabelText();
  // A submenu is left out when the segment has no use for it, rather than shown empty or disabled.
  EXPECT_EQ(Submenu(*menu, "Arrow Style"), nullptr);
}

TEST_F(PropertiesMenuTest, AMixedSelectionSharesOnlyWhatEveryItemHas) {
  // The point has no line or arrow properties, so the visibility condition is all that remains in
  // common with the segment.
  const std::shared_ptr<znItem> point = PointAt({500, 500});
  std::unique_ptr<wxMenu> menu = Build({point, first});
  EXPECT_EQ(Labels(*menu),
            (std::vector<std::string>{"Copy", "Visibility Condition...", "Properties..."}));
}

TEST_F(PropertiesMenuTest, AChosenValueIsOneNamedStepAndTheCurrentValueNone) {
  const int before = Width(first);
  // If the segments already had width 3, the later choice of 3 would change nothing and the
  // expected step would be missing.
  ASSERT_NE(before, 3);
  {
    std::unique_ptr<wxMenu> menu = Build({first, second});
    Choose(*Submenu(*Submenu(*menu, "Line Properties"), "Line Thickness"),
           std::to_string(before).c_str());
  }
  EXPECT_TRUE(TakeSteps().empty());
  // The value each already had through its category leaves the property unset.
  EXPECT_FALSE(first->GetDisplayProperties()->SetMask().Test(DP_LINE_WIDTH));
  EXPECT_FALSE(second->GetDisplayProperties()->SetMask().Test(DP_LINE_WIDTH));
  // A command works on what is selected in the document when it is chosen, not on the list the
  // menu was built from. Both segments are therefore selected, and the steps are cleared again so
  // that selecting them cannot be counted.
  document->SetItemsSelected({first, second}, true, true);
  ForgetSteps();
  {
    std::unique_ptr<wxMenu> menu = Build({first, second});
    Choose(*Submenu(*Submenu(*menu, "Line Properties"), "Line Thickness"), "3");
  }
  // Two segments change, but a single step is stored, so one undo takes back the whole choice.
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Set Line Thickness"});
  EXPECT_EQ(Width(first), 3);
  EXPECT_EQ(Width(second), 3);
  // Chosen again: nothing changes, nothing is stored.
  {
    std::unique_ptr<wxMenu> menu = Build({first, second});
    Choose(*Submenu(*Submenu(*menu, "Line Properties"), "Line Thickness"), "3");
  }
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(PropertiesMenuTest, ACommandWithoutASelectionDoesNothing) {
  std::unique_ptr<wxMenu> menu = Build({first});
  // The menu was built for a segment, and the selection is emptied before the entry is chosen. The
  // command must find nothing to change instead of falling back on the items it was built with.
  document->SetItemsSelected({}, false, true);
  Choose(*Submenu(*Submenu(*menu, "Line Properties"), "Line Thickness"), "5");
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_NE(Width(first), 5);
}

// A measure's output options: offered with its current values and changed as one step; a
// point in the same selection is skipped.
TEST_F(PropertiesMenuTest, AMeasuresOutputOptionsAreOfferedAndChanged) {
  const auto p = PointAt({500, 500}), q = PointAt({600, 500});
  const std::shared_ptr<znItem> measure =
      document->AddDistanceMeasure(p, q, 0, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  // Guards the assumption behind the expected labels: the output options offered belong to a
  // measure of this category.
  ASSERT_EQ(measure->GetDisplayCategory(), 4);
  znResultSettings options;
  ASSERT_TRUE(measure->GetResultSettings(options));
  std::unique_ptr<wxMenu> menu = Build({measure});
  wxMenu* output = Submenu(*menu, "Output Properties");
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(Labels(*output), (std::vector<std::string>{"Show Name", "Use Assumptions",
                                                       "Use Intermediate Variables"}));
  wxMenu* assumptions = Submenu(*output, "Use Assumptions");
  ASSERT_NE(assumptions, nullptr);
  EXPECT_EQ(Entry(*assumptions, "Yes")->IsChecked(), options.assumptions != 0);
  // The menu was built for the measure alone, and the point joins the selection afterwards. The
  // point has no output options and must neither stop the command nor add a step.
  document->SetItemsSelected({p, measure}, true, true);
  ForgetSteps();
  // Takes the opposite of the current value, so the choice is a real change whatever the default
  // is.
  Choose(*assumptions, options.assumptions ? "No" : "Yes");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Set Use Assumptions"});
  znResultSettings after;
  ASSERT_TRUE(measure->GetResultSettings(after));
  EXPECT_NE(after.assumptions != 0, options.assumptions != 0);
}

// Every menu binds its entries on itself, so that 200 menus leave the view's and the frame's
// bindings as they were, and every build takes its ids from the same pool.
TEST_F(PropertiesMenuTest, BindingsEndWithTheirMenuAndIdsComeFromThePool) {
  // Walks the handler's table of bindings made at run time. A binding left behind by a menu that
  // is gone would raise this number.
  const auto count = [](wxEvtHandler& handler) {
    std::size_t cookie = 0, n = 0;
    for (auto* entry = handler.GetFirstDynamicEntry(cookie); entry;
         entry = handler.GetNextDynamicEntry(cookie))
      ++n;
    return n;
  };
  const std::size_t viewBefore = count(*view), frameBefore = count(*frame),
                    managerBefore = count(manager);
  const std::vector<int>& pool = znDisplayPropertiesMenuManager::Pool();
  ASSERT_EQ(pool.size(), znDisplayPropertiesMenuManager::kPoolSize);
  std::vector<int> firstIds;
  for (int round = 0; round < 200; ++round) {
    std::unique_ptr<wxMenu> menu = Build({first});
    std::vector<int> ids;
    // A std::function, because the lambda has to call itself for each submenu. It gathers the ids
    // of the end entries in menu order and leaves out separators and the two entries the test
    // added itself.
    const std::function<void(wxMenu&)> collect = [&](wxMenu& m) {
      for (wxMenuItem* item : m.GetMenuItems()) {
        if (item->GetSubMenu())
          collect(*item->GetSubMenu());
        else if (!item->IsSeparator() && item->GetId() != wxID_COPY &&
                 item->GetId() != wxID_PROPERTIES)
          ids.push_back(item->GetId());
      }
    };
    collect(*menu);
    for (const int id : ids) EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end()) << id;
    if (round == 0)
      firstIds = ids;
    else
      ASSERT_EQ(ids, firstIds);
  }
  EXPECT_EQ(count(*view), viewBefore);
  EXPECT_EQ(count(*frame), frameBefore);
  EXPECT_EQ(count(manager), managerBefore);
}

// Answers the visibility question with a given condition, or Cancel.
class FakeAsker : public znVisibilityConditionAsker {
 public:
  // Records the condition it is offered before overwriting it. The answer is written even when the
  // result is false, so the caller has to go by the result and not by the changed text.
  bool Ask(wxWindow*, bool&, wxString& condition) override {
    offered.push_back(condition);
    condition = answer;
    return ok;
  }
  bool ok = true;
  wxString answer;
  std::vector<wxString> offered;
};

TEST_F(PropertiesMenuTest, TheVisibilityConditionIsAskedOnceAndAppliedAsOneStep) {
  auto owned = std::make_unique<FakeAsker>();
  // Ownership moves to Install below, and this plain pointer is kept to steer the answers. It may
  // be used as long as the fake stays installed, which is until the last line of the test.
  FakeAsker* asker = owned.get();
  std::unique_ptr<znVisibilityConditionAsker> previous =
      znVisibilityConditionAsker::Install(std::move(owned));
  document->SetItemsSelected({first, second}, true, true);
  ForgetSteps();
  const auto choose = [&] {
    std::unique_ptr<wxMenu> menu = Build({first, second});
    Choose(*menu, "Visibility Condition...");
  };
  // Stands for Cancel: the question is asked and recorded, but no step may follow.
  asker->ok = false;
  choose();
  EXPECT_TRUE(TakeSteps().empty());
  asker->ok = true;
  asker->answer = "x>1";
  choose();
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Set Visibility Condition"});
  for (const auto& item : {first, second})
    EXPECT_EQ(item->GetDisplayProperties()->GetVisibilityCondition(item->GetDisplayCategory(), 0),
              "x>1");
  // The shared condition is offered; the same answer again stores nothing.
  choose();
  // Three choices over two selected items give three questions, so the question comes once for
  // each choice and not once for each item.
  ASSERT_EQ(asker->offered.size(), 3u);
  EXPECT_EQ(asker->offered.back(), "x>1");
  EXPECT_TRUE(TakeSteps().empty());
  // Puts the former asker back, so that later tests do not get the fake's answers.
  znVisibilityConditionAsker::Install(std::move(previous));
}

}  // namespace
