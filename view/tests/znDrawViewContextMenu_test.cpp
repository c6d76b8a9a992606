// The canvas's context menu: which menu, its convert entries and their order, the properties
// entries' place, and the entries and submenus trimmed away by their update handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "document/edit/znFunctionRequest.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znPropertiesMenu.h"

namespace {

// Records where the properties entries were asked for.
class FakePropertiesMenu final : public znPropertiesMenu {
 public:
  // Adds nothing to the menu, so the entries a test reads are those the view itself arranged.
  void Insert(znDrawView&, wxMenu& menu, std::size_t position,
              const std::list<znItemHandle>& items) override {
    // Looks up which entry stands at the insertion place at the time of the call; -1 means there
    // was none.
    const wxMenuItem* there = menu.FindItemByPosition(position);
    calls.push_back({there ? there->GetId() : -1, items.size()});
  }
  // The id of the entry at the position given, and how many items.
  std::vector<std::pair<int, std::size_t>> calls;
};

// Catches the context menu just before it would open and keeps its top-level entries by name, so
// tests can compare menus as lists of strings.
class ContextMenuTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A failed assertion in the base class only leaves the base class's SetUp. Without this check
    // the code below would go on with a view that may not exist.
    if (HasFatalFailure()) return;
    // The resources are loaded once for the whole process. The outcome is remembered, so a failed
    // load stops each test of the fixture and not just the first.
    static const bool loaded = [] {
      wxXmlResource::Get()->InitAllHandlers();
      return wxXmlResource::Get()->Load(SourceResourceFolder() + "zn_context_menus.xrc");
    }();
    ASSERT_TRUE(loaded);
    auto fake = std::make_unique<FakePropertiesMenu>();
    // The raw pointer is taken before ownership moves to Install. It is valid until TearDown
    // installs the previous menu again.
    properties = fake.get();
    previous = znPropertiesMenu::Install(std::move(fake));
    // Stands in for the popup, so no menu waits for the user. The menu is read during the call and
    // only copies of its title and names are kept.
    view->contextMenuShower = [this](wxMenu& menu, const wxPoint&) {
      ++shown;
      title = menu.GetTitle();
      entries.clear();
      // A submenu appears as one entry under its own id; its contents are not listed.
      for (const wxMenuItem* item : menu.GetMenuItems())
        entries.push_back(item->IsSeparator() ? std::string("-") : Name(item->GetId()));
    };
  }
  void TearDown() override {
    znPropertiesMenu::Install(std::move(previous));
    FigureViewTest::TearDown();
  }
  static std::string Name(int id) {
    // The numbers behind resource names are assigned at run time, so the id is compared with that
    // of each known name. An id outside the list is returned as its number, which makes a surprise
    // entry visible in a failed comparison.
    for (const char* name : {"wxID_CUT",
                             "wxID_COPY",
                             "wxID_PASTE",
                             "EDIT_DELETE",
                             "VIEW_HIDE",
                             "CONSTRAIN_MENU",
                             "CONSTRUCT_MENU",
                             "CALCULATE_MENU",
                             "BRING_TO_FRONT",
                             "BRING_FORWARD",
                             "SEND_BACKWARD",
                             "SEND_TO_BACK",
                             "SEND_TO_MATHEMATICA",
                             "CONTEXT_MENU_COPY_AS",
                             "EDIT_CURVE_DOMAIN",
                             "EDIT_PROPERTIES",
                             "EDIT_SELECT_ALL",
                             "EDIT_COPY_DRAWING",
                             "EDIT_SETTINGS",
                             "EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT",
                             "EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT",
                             "EDIT_CONVERT_SYMBOLIC_TO_REAL",
                             "EDIT_CONVERT_REAL_TO_SYMBOLIC"})
      if (wxXmlResource::GetXRCID(name) == id) return name;
    return std::to_string(id);
  }
  // The context event the canvas sends for a right click at the device point.
  void RightClickMenu(const wxPoint& at) {
    // Context menu events carry screen coordinates, so the canvas point is converted first.
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, canvas->GetId(), canvas->ClientToScreen(at));
    event.SetEventObject(canvas);
    canvas->ProcessWindowEvent(event);
  }
  static std::size_t IndexOf(const std::vector<std::string>& list, const std::string& name) {
    // A missing name gives the size of the list, so a result below size() means present and one
    // equal to it means absent.
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == name) return i;
    return list.size();
  }
  void Select(const std::vector<std::shared_ptr<znItem>>& items) {
    document->SetItemsSelected(std::list<znItemHandle>(items.begin(), items.end()), true, true);
    document->OnSelectionChanged();
  }

  FakePropertiesMenu* properties = nullptr;
  // The menu installed before the fake; TearDown puts it back for whatever runs next.
  std::unique_ptr<znPropertiesMenu> previous;
  int shown = 0;
  wxString title;
  std::vector<std::string> entries;
};

TEST_F(ContextMenuTest, NothingSelectedShowsTheFiguresOwnMenuUnderItsTitle) {
  PointAt({300, 300});
  Paint();
  // The point is neither selected nor under the click, so the menu is the figure's own.
  RightClickMenu({500, 400});
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(title, view->GetTitle());
  EXPECT_EQ(entries,
            (std::vector<std::string>{"wxID_PASTE", "EDIT_SELECT_ALL", "-", "EDIT_COPY_DRAWING",
                                      "-", "EDIT_PROPERTIES", "EDIT_SETTINGS"}));
  // This menu has an EDIT_PROPERTIES entry too, but without a selection nobody is asked to fill in
  // more.
  EXPECT_TRUE(properties->calls.empty());
}

TEST_F(ContextMenuTest, AMeasurementsConversionsStandAboveItsPropertiesWhereTheEntriesGo) {
  const auto a = PointAt({200, 200}), b = PointAt({400, 300});
  const auto measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  ASSERT_TRUE(measure);
  // Both conversions must be possible for this measure, or the two entries checked below would
  // rightly be absent.
  ASSERT_TRUE(measure->CanConvertToReal() && measure->CanConvertToConstraint());
  Paint();
  Select({measure});
  RightClickMenu({300, 250});
  ASSERT_EQ(shown, 1);
  const std::size_t properties_at = IndexOf(entries, "EDIT_PROPERTIES");
  ASSERT_LT(properties_at, entries.size());
  // The slice below starts four entries before the properties entry and would otherwise begin
  // ahead of the list.
  ASSERT_GE(properties_at, 4u);
  // The new separator, real before constraint, then what stood before the properties entry.
  EXPECT_EQ(
      std::vector<std::string>(entries.begin() + properties_at - 4,
                               entries.begin() + properties_at + 1),
      (std::vector<std::string>{"-", "EDIT_CONVERT_SYMBOLIC_TO_REAL",
                                "EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT", "-", "EDIT_PROPERTIES"}));
  // The properties entries were asked for once, for the one item, where EDIT_PROPERTIES was.
  ASSERT_EQ(properties->calls.size(), 1u);
  // The place handed over is that of EDIT_PROPERTIES itself, so entries inserted there end up
  // above it and below the conversions.
  EXPECT_EQ(properties->calls[0].first, wxXmlResource::GetXRCID("EDIT_PROPERTIES"));
  EXPECT_EQ(properties->calls[0].second, 1u);
  // Neither Mathematica nor the curve domain enables itself here; nothing is doubled.
  EXPECT_EQ(IndexOf(entries, "SEND_TO_MATHEMATICA"), entries.size());
  EXPECT_EQ(IndexOf(entries, "EDIT_CURVE_DOMAIN"), entries.size());
  // Removing entries can leave their separators behind. Two in a row or one at the end would mean
  // that the trimming missed some.
  for (std::size_t i = 1; i < entries.size(); ++i)
    EXPECT_FALSE(entries[i] == "-" && entries[i - 1] == "-") << i;
  EXPECT_NE(entries.back(), "-");

  // The entry converts the measure in one step.
  const auto enabled = [&](const char* name) {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(name));
    view->ProcessEvent(update);
    return update.GetEnabled();
  };
  // Each conversion is offered in the direction that applies: this is a measurement and not a
  // constraint, and its value is symbolic and not yet real.
  EXPECT_TRUE(enabled("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"));
  EXPECT_FALSE(enabled("EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT"));
  EXPECT_TRUE(enabled("EDIT_CONVERT_SYMBOLIC_TO_REAL"));
  EXPECT_FALSE(enabled("EDIT_CONVERT_REAL_TO_SYMBOLIC"));
  view->SetResolvingConflict(true);
  EXPECT_FALSE(enabled("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"));
  view->SetResolvingConflict(false);
  ForgetSteps();
  SendCommand("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT");
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Convert Measurement to Constraint"}));
  // The document, its selection and the view have let go of the measure, so the test holds the
  // last reference.
  EXPECT_EQ(measure.use_count(), 1);
}

TEST_F(ContextMenuTest, ASelectedFunctionKeepsItsDomainEntry) {
  const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
  znFunctionRequest request;
  request.variable = x;
  // The curve is x times x over -1 to 1. A function has a domain to edit, so the entry that was
  // trimmed for the measurement stays here.
  request.first = x * x;
  request.start = ZQReal(-1);
  request.end = ZQReal(1);
  const auto curve = document->AddFunction(request);
  ASSERT_TRUE(curve);
  Paint();
  Select({curve});
  RightClickMenu({500, 100});
  ASSERT_EQ(shown, 1);
  const std::size_t domain = IndexOf(entries, "EDIT_CURVE_DOMAIN");
  ASSERT_LT(domain, entries.size());
  EXPECT_LT(domain, IndexOf(entries, "EDIT_PROPERTIES"));
}

TEST_F(ContextMenuTest, SubmenusWithoutAnEnabledEntryGo) {
  const auto a = PointAt({200, 200}), b = PointAt({400, 300});
  const auto measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  Paint();
  // An untrimmed copy of the menu, read afresh from the resources, tells which commands each
  // submenu would hold. The shown menu is compared with it.
  std::unique_ptr<wxMenu> source(wxXmlResource::Get()->LoadMenu("CONTEXT_MENU_SELECTION"));
  ASSERT_TRUE(source);
  // A submenu stays exactly when one of its commands is enabled for the selection.
  const auto offered = [&](const char* name) {
    const wxMenuItem* entry = source->FindItem(wxXmlResource::GetXRCID(name));
    if (!entry || !entry->GetSubMenu()) return false;
    for (const wxMenuItem* item : entry->GetSubMenu()->GetMenuItems()) {
      wxUpdateUIEvent update(item->GetId());
      // The event is set to disabled before it is sent, so a command that no handler answers does
      // not keep its submenu.
      update.Enable(false);
      view->ProcessEvent(update);
      if (update.GetEnabled()) return true;
    }
    return false;
  };
  int removed = 0, kept = 0;
  // Two points, one point, one measure and a mixed pair, each checked against four submenus:
  // sixteen comparisons in all.
  for (const auto& selection :
       std::vector<std::vector<std::shared_ptr<znItem>>>{{a, b}, {a}, {measure}, {a, measure}}) {
    SCOPED_TRACE(selection.size());
    Select(selection);
    RightClickMenu({300, 250});
    for (const char* name :
         {"CONSTRAIN_MENU", "CONSTRUCT_MENU", "CALCULATE_MENU", "CONTEXT_MENU_COPY_AS"}) {
      const bool present = IndexOf(entries, name) < entries.size();
      EXPECT_EQ(present, offered(name)) << name;
      // Counts both outcomes, since comparing alone would also pass if all submenus stayed or all
      // went.
      ++(present ? kept : removed);
    }
    for (std::size_t i = 1; i < entries.size(); ++i)
      EXPECT_FALSE(entries[i] == "-" && entries[i - 1] == "-") << i;
    EXPECT_NE(entries.back(), "-");
  }
  // Both outcomes were seen.
  EXPECT_GT(removed, 0);
  EXPECT_GT(kept, 0);
}

TEST_F(ContextMenuTest, NoMenuOutsideTheSelectModeOrDuringAConflict) {
  PointAt({300, 300});
  Paint();
  SetLoggingMode(kSelectModeId + 1, "draw");
  RightClickMenu({300, 300});
  EXPECT_EQ(shown, 0);
  view->SetSelectMode();
  view->conflictModeAlive = true;
  RightClickMenu({300, 300});
  EXPECT_EQ(shown, 0);
  view->conflictModeAlive = false;
  // The same click now opens the menu, which shows that the two refusals came from the mode and
  // the conflict and not from an event that went astray.
  RightClickMenu({300, 300});
  EXPECT_EQ(shown, 1);
}

TEST_F(ContextMenuTest, ARealRightClickOpensTheMenuOnReleaseAndARightDragDoesNot) {
  PointAt({300, 300});
  Paint();
  // The simulator moves the real pointer and presses real buttons, so the window has to be in
  // front to receive them.
  frame->Raise();
  wxUIActionSimulator simulator;
  // The pointer moves asynchronously. Waiting until it has arrived keeps a button press from
  // landing at the old place.
  const auto at = [&](const wxPoint& p) {
    simulator.MouseMove(canvas->ClientToScreen(p));
    return YieldUntil([&] { return canvas->ScreenToClient(wxGetMousePosition()) == p; });
  };
  ASSERT_TRUE(at({500, 400}));
  simulator.MouseDown(wxMOUSE_BTN_RIGHT);
  YieldPending();
  // The press has been handled by now and must not open the menu, as it may yet turn into a drag.
  EXPECT_EQ(shown, 0);
  simulator.MouseUp(wxMOUSE_BTN_RIGHT);
  EXPECT_TRUE(YieldUntil([&] { return shown == 1; }));
  // A drag with the right button pans the view and opens nothing.
  ASSERT_TRUE(at({500, 400}));
  simulator.MouseDown(wxMOUSE_BTN_RIGHT);
  YieldPending();
  // Six moves of ten pixels, each waited for, so the view sees a drag and not a single jump.
  for (int x = 510; x <= 560; x += 10) ASSERT_TRUE(at({x, 400}));
  simulator.MouseUp(wxMOUSE_BTN_RIGHT);
  YieldPending();
  // The pan ends some time after the release. One more yield then delivers a late context event,
  // if there is one, before the count is read.
  ASSERT_TRUE(YieldUntil([&] { return !view->temporaryPan; }));
  YieldPending();
  // Still the one menu from the plain click at the start.
  EXPECT_EQ(shown, 1);
}

}  // namespace
