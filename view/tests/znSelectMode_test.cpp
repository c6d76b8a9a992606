// The select mode in a real view: the click threshold and rules, the smart-board setting, the
// live marquee, nudges, the parents' highlight, the edits started by double click or typing and
// the clicked item's results sent to the output window and the selected measures' system
// variables drawn over the figure.
#include <gtest/gtest.h>

#include <wx/panel.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <wx/dcmemory.h>

#include "document/items/znDisplayDefaults.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znPoint.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemImage.h"
#include "render/renderers/znItemTarget.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znViewOutput.h"

namespace {

// Stands in for the distance constraint's renderer: a square at a place the test chooses, drawn
// as the part that holds the value, whose target carries a value editor's request.
class SelectModeConstraintImage : public znItemImage {
 public:
  SelectModeConstraintImage() : znItemImage(znRendererKind::DistanceConstraint, 2) {}
  void Draw(tqDC* dc, const znViewGeometry*, const znItemHandle&) override {
    dc->SetTargetKey(1);
    dc->DrawRectangle(where);
  }
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item, const wxRect&,
                    int index) override {
    auto request = std::make_shared<znEditRequestSymbolic>();
    request->SetItem(item);
    target = std::make_shared<znItemTargetWithRequest>(item, index, request);
  }
  wxRect where = wxRect(600, 100, 12, 12);
};

class SelectModeTest : public FigureViewTest {
 protected:
  std::set<znItem*> Selection() {
    std::set<znItem*> items;
    for (const znItemHandle& handle : document->GetSelection())
      if (auto item = handle.lock()) items.insert(item.get());
    return items;
  }
  // Two points 5 apart held by a distance constraint drawn at its renderer's square.
  std::shared_ptr<znItem> Constrained(std::shared_ptr<znItem>& a, std::shared_ptr<znItem>& b) {
    constraintImage = std::make_shared<SelectModeConstraintImage>();
    view->images.Set(znRendererKind::DistanceConstraint, constraintImage);
    a = PointAt({200, 300});
    b = PointAt({300, 300});
    return document->AddDistanceConstraint(a, b,
                                           MakeValueObject(SymExpression(SymScalar(ZQReal(5)))));
  }
  wxPoint ConstraintSpot() const { return constraintImage->where.GetTopLeft() + wxPoint(6, 6); }
  std::shared_ptr<SelectModeConstraintImage> constraintImage;
};

TEST_F(SelectModeTest, TwoPixelsAreAClickAndThreeStartAMarqueeOrADrag) {
  const auto a = PointAt({200, 200});
  Paint();
  const wxPoint at = DeviceOf(a);
  SendMouse(wxEVT_LEFT_DOWN, at, 1);
  SendMouse(wxEVT_MOTION, at + wxPoint(2, 0), 1);
  EXPECT_TRUE(Select()->clickPending);
  EXPECT_FALSE(Select()->marqueeActive);
  SendMouse(wxEVT_LEFT_UP, at + wxPoint(2, 0));
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get()}));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);

  // On empty canvas 3 pixels start a marquee; the press is no click any more.
  SendMouse(wxEVT_LEFT_DOWN, {500, 400}, 1);
  SendMouse(wxEVT_MOTION, {500, 403}, 1);
  EXPECT_TRUE(Select()->marqueeActive);
  EXPECT_FALSE(Select()->clickPending);
  SendMouse(wxEVT_LEFT_UP, {500, 403});
  EXPECT_TRUE(Selection().empty());

  // On an item they start the drag mode, which the release ends.
  SendMouse(wxEVT_LEFT_DOWN, at, 1);
  SendMouse(wxEVT_MOTION, at + wxPoint(0, 3), 1);
  EXPECT_EQ(view->GetCurrentModeId(), kDragModeId);
  SendMouse(wxEVT_LEFT_UP, at + wxPoint(0, 3));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

TEST_F(SelectModeTest, ClicksSelectWithTheModifierRules) {
  const auto a = PointAt({200, 200}), b = PointAt({300, 200}), c = PointAt({400, 200});
  Paint();
  const wxPoint empty(500, 500);
  struct Step {
    const std::shared_ptr<znItem>* item;  // null: empty canvas
    int modifiers;
    std::set<znItem*> want;
  };
  const Step steps[] = {
      {&a, 0, {a.get()}},
      {&b, wxMOD_SHIFT, {a.get(), b.get()}},
      {&a, wxMOD_CONTROL, {b.get()}},
      {&a, wxMOD_CONTROL, {a.get(), b.get()}},
      {nullptr, wxMOD_CONTROL, {a.get(), b.get()}},
      {nullptr, wxMOD_SHIFT, {a.get(), b.get()}},
      {&c, 0, {c.get()}},
      {nullptr, 0, {}},
  };
  int index = 0;
  for (const Step& step : steps) {
    Click(step.item ? DeviceOf(*step.item) : empty, step.modifiers);
    EXPECT_EQ(Selection(), step.want) << "step " << index;
    ++index;
  }

  // Shift on a selected item runs no selection update: a highlight mark survives it.
  Click(DeviceOf(a));
  c->highlight = 5;
  Click(DeviceOf(a), wxMOD_SHIFT);
  EXPECT_EQ(c->highlight, 5);
  Click(DeviceOf(b), wxMOD_SHIFT);
  EXPECT_EQ(c->highlight, -1);
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get(), b.get()}));
}

TEST_F(SelectModeTest, TheSmartBoardSettingIsReadWhenTheModeBecomesCurrent) {
  // The table of defaults made here goes again, so that no later test reads it.
  const bool madeDefaults = !znDisplayDefaults::Exists();
  if (madeDefaults) {
    znDisplayDefaults::Create();
    znDisplayDefaults::Init();
  }
  const auto a = PointAt({200, 200}), b = PointAt({300, 200});
  Paint();
  EXPECT_FALSE(Select()->smartBoard);
  znDisplayProperties::SetDefaultSmartBoardMode(true, znSelectMode::kSmartBoardCategory);
  EXPECT_FALSE(Select()->smartBoard);
  // Another mode on top and gone again: the select mode is current again and reads it.
  view->PushMode(MakeMode(kDrawPointModeId));
  view->PopMode();
  EXPECT_TRUE(Select()->smartBoard);

  // A click toggles as Control does, and an empty click keeps the selection.
  Click(DeviceOf(a));
  Click(DeviceOf(b));
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get(), b.get()}));
  Click(DeviceOf(a));
  EXPECT_EQ(Selection(), (std::set<znItem*>{b.get()}));
  Click({500, 500});
  EXPECT_EQ(Selection(), (std::set<znItem*>{b.get()}));
  znDisplayProperties::SetDefaultSmartBoardMode(false, znSelectMode::kSmartBoardCategory);
  view->SetSelectMode();
  EXPECT_FALSE(Select()->smartBoard);
  if (madeDefaults) znDisplayDefaults::Free();
}

TEST_F(SelectModeTest, TheLiveMarqueeSelectsWhatItTouchesOrWithControlWhatItHolds) {
  const auto a = PointAt({200, 200}), b = PointAt({260, 220}), c = PointAt({400, 400});
  Paint();
  const std::size_t recorded = view->itemExtents.GetCount();
  const wxPoint start(180, 180), corner(261, 221);
  SendMouse(wxEVT_LEFT_DOWN, start, 1);
  SendMouse(wxEVT_MOTION, {230, 230}, 1);
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get()}));
  // The corner cuts through b: touched, not held.
  SendMouse(wxEVT_MOTION, corner, 1);
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get(), b.get()}));
  SendKeyDown(WXK_CONTROL, wxMOD_CONTROL);
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get()}));
  SendKeyUp(WXK_CONTROL, wxMOD_CONTROL);
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get(), b.get()}));

  // Drawn as the mode's overlay, the marquee adds nothing to what the items recorded.
  Paint();
  EXPECT_EQ(view->itemExtents.GetCount(), recorded);
  EXPECT_FALSE(view->itemExtents.GetTotal().Contains(start));
  Screenshot("marquee");

  SendMouse(wxEVT_LEFT_UP, corner);
  EXPECT_EQ(Selection(), (std::set<znItem*>{a.get(), b.get()}));
  EXPECT_FALSE(Select()->marqueeActive);
  // Each selected item took the rectangle's centre as its click position.
  const s_point centre = Model(wxPoint((2 * 180 + 82 - 1) / 2, (2 * 180 + 42 - 1) / 2));
  for (const auto& item : {a, b}) {
    ASSERT_TRUE(item->hasClickPosition);
    EXPECT_EQ(item->clickPosition.x.value, centre.x.value);
    EXPECT_EQ(item->clickPosition.y.value, centre.y.value);
  }
  EXPECT_FALSE(c->hasClickPosition);
}

TEST_F(SelectModeTest, ArrowKeysNudgeTheSelectionAsOneStepPerKeyRelease) {
  const auto a = PointAt({200, 200}), b = PointAt({300, 300});
  Paint();
  ForgetSteps();
  // Nothing selected: nothing moves and nothing is stored.
  SendKeyDown(WXK_RIGHT);
  SendKeyUp(WXK_RIGHT);
  EXPECT_TRUE(TakeSteps().empty());

  Click(DeviceOf(a));
  struct Nudge {
    int code;
    int modifiers;
    wxPoint by;
  };
  const Nudge nudges[] = {{WXK_RIGHT, 0, {1, 0}},
                          {WXK_LEFT, wxMOD_SHIFT, {-5, 0}},
                          {WXK_UP, wxMOD_CONTROL, {0, -2}},
                          {WXK_NUMPAD_DOWN, 0, {0, 1}}};
  for (const Nudge& nudge : nudges) {
    const s_point before = Position(a), other = Position(b);
    // Held down: three repeats, one step when the key comes up.
    for (int repeat = 0; repeat < 3; ++repeat) SendKeyDown(nudge.code, nudge.modifiers);
    SendKeyUp(nudge.code, nudge.modifiers);
    const s_vector want = ModelOffset(nudge.by * 3);
    EXPECT_NEAR((Position(a) - before).x.value, want.x.value, 1e-9) << nudge.code;
    EXPECT_NEAR((Position(a) - before).y.value, want.y.value, 1e-9) << nudge.code;
    EXPECT_EQ(Position(b).x.value, other.x.value);
    EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Drag Selection"})) << nudge.code;
  }
}

TEST_F(SelectModeTest, SelectingAConstraintHighlightsItsParentsUntilTheTimer) {
  std::shared_ptr<znItem> a, b;
  const auto constraint = Constrained(a, b);
  ASSERT_NE(constraint, nullptr);
  const auto c = PointAt({500, 500});
  Paint();
  Click(ConstraintSpot());
  ASSERT_EQ(Selection(), (std::set<znItem*>{constraint.get()}));
  EXPECT_EQ(a->highlight, znSelectMode::kParentHighlight);
  EXPECT_EQ(b->highlight, znSelectMode::kParentHighlight);
  EXPECT_EQ(c->highlight, -1);
  EXPECT_TRUE(Select()->parentHighlightTimer.IsRunning());
  EXPECT_TRUE(Select()->parentHighlightTimer.IsOneShot());
  EXPECT_EQ(Select()->parentHighlightTimer.GetInterval(), 3000);
  Screenshot("parents-highlighted");
  Select()->parentHighlightTimer.Notify();
  EXPECT_EQ(a->highlight, -1);
  EXPECT_EQ(b->highlight, -1);

  // Selecting something else restarts it for the new item's parents (a point has none).
  Click(ConstraintSpot());
  Click(DeviceOf(c));
  EXPECT_EQ(a->highlight, -1);
  EXPECT_TRUE(Select()->parentHighlightTimer.IsRunning());
}

TEST_F(SelectModeTest, ADoubleClickOrTypingStartsTheEditor) {
  std::vector<znDrawView::EditStart> starts;
  bool accept = true;
  view->editStarter = [&](const znDrawView::EditStart& start) {
    starts.push_back(start);
    return accept;
  };
  std::shared_ptr<znItem> a, b;
  const auto constraint = Constrained(a, b);
  ASSERT_NE(constraint, nullptr);
  Paint();

  // The constraint's target carries its value editor's request.
  SendMouse(wxEVT_LEFT_DCLICK, ConstraintSpot(), 1);
  SendMouse(wxEVT_LEFT_UP, ConstraintSpot());
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_NE(starts[0].request, nullptr);
  EXPECT_EQ(starts[0].request->GetKind(), znEditKind::symbolic);
  EXPECT_EQ(starts[0].request->item.lock(), constraint);
  EXPECT_EQ(starts[0].typed, 0);

  // With Control the double click only selects.
  starts.clear();
  SendMouse(wxEVT_LEFT_DCLICK, DeviceOf(a), 1, wxMOD_CONTROL);
  SendMouse(wxEVT_LEFT_UP, DeviceOf(a), 0, wxMOD_CONTROL);
  EXPECT_TRUE(starts.empty());
  // No editor started: the double click selects instead (a point has no value editor; the
  // constraint's refused).
  SendMouse(wxEVT_LEFT_DCLICK, DeviceOf(b), 1);
  SendMouse(wxEVT_LEFT_UP, DeviceOf(b));
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(Selection(), (std::set<znItem*>{b.get()}));
  accept = false;
  SendMouse(wxEVT_LEFT_DCLICK, ConstraintSpot(), 1);
  SendMouse(wxEVT_LEFT_UP, ConstraintSpot());
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(Selection(), (std::set<znItem*>{constraint.get()}));
  Click(DeviceOf(b));

  // Typing with one item selected opens its value editor with the character; a point has no
  // value to edit, and the character goes nowhere else.
  accept = true;
  starts.clear();
  EXPECT_FALSE(SendChar('7'));
  EXPECT_TRUE(starts.empty());
  Click(ConstraintSpot());
  EXPECT_FALSE(SendChar('7'));
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_NE(starts[0].request, nullptr);
  EXPECT_EQ(starts[0].request->item.lock(), constraint);
  EXPECT_EQ(starts[0].request->GetKind(), znEditKind::symbolic);
  EXPECT_EQ(starts[0].typed, wxChar('7'));
  EXPECT_EQ(starts[0].undo, nullptr);
  EXPECT_FALSE(starts[0].resetToSelect);
  // With two selected, or with a modifier, the character is passed on.
  Click(DeviceOf(a), wxMOD_SHIFT);
  starts.clear();
  EXPECT_TRUE(SendChar('7'));
  Click(DeviceOf(a));
  EXPECT_TRUE(SendChar('7', wxMOD_ALT));
  EXPECT_TRUE(starts.empty());
}

// An output window that records each (item, result index) it is asked to list.
class ListingOutput : public znViewOutput {
 public:
  ListingOutput(wxWindow* parent, int id) : panel_(new wxPanel(parent, id)) {}
  wxWindow* GetPanel() override { return panel_; }
  void RefreshPages() override {}
  bool IsEmpty() const override { return listed.empty(); }
  bool ShowItemResult(const std::weak_ptr<znItem>& item, int index) override {
    listed.emplace_back(item.lock().get(), index);
    return false;
  }
  static inline std::vector<std::pair<const znItem*, int>> listed;

 private:
  wxPanel* panel_;
};

// An item with as many results as told, shown symbolically (mode 0) or as reals (mode 1).
class ResultsItem final : public znItem {
 public:
  ResultsItem(int count, int mode) : count_(count), mode_(mode) {}
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override {
    visitor.VisitItem(*this, self);
  }
  int GetDisplayCategory() const override { return 0; }
  wxString GetTypeName() const override { return "results"; }
  int GetResultCount() const override { return count_; }
  int GetResultMode() const override { return mode_; }

 private:
  int count_;
  int mode_;
};

class SelectModeOutputTest : public SelectModeTest {
 protected:
  void SetUp() override {
    ListingOutput::listed.clear();
    znViewOutput::SetFactory([](znDoc*, wxWindow* parent, int id) {
      return std::make_unique<ListingOutput>(parent, id);
    });
    SelectModeTest::SetUp();
  }
  void TearDown() override {
    SelectModeTest::TearDown();
    znViewOutput::SetFactory(nullptr);
  }
};

// Every result of an item shown symbolically is listed, index by index; an item of real results,
// one without results and one gone list nothing.
TEST_F(SelectModeOutputTest, AnItemsSymbolicResultsGoToTheOutputOneByOne) {
  const struct {
    int count;
    int mode;
    std::vector<int> listed;
  } kCases[] = {
      {0, 0, {}}, {1, 0, {0}}, {2, 0, {0, 1}}, {3, 0, {0, 1, 2}}, {1, 1, {}}, {2, 1, {}},
  };
  for (const auto& c : kCases) {
    ListingOutput::listed.clear();
    const auto item = std::make_shared<ResultsItem>(c.count, c.mode);
    view->AddItemResultsToOutput(item);
    std::vector<std::pair<const znItem*, int>> expected;
    for (int index : c.listed) expected.emplace_back(item.get(), index);
    EXPECT_EQ(ListingOutput::listed, expected) << c.count << " results, mode " << c.mode;
  }
  ListingOutput::listed.clear();
  std::weak_ptr<znItem> gone = std::make_shared<ResultsItem>(2, 0);
  view->AddItemResultsToOutput(gone);
  EXPECT_TRUE(ListingOutput::listed.empty());
}

// A click that selects one measure lists its result; a click on a point, which has none, or on
// empty canvas lists nothing.
TEST_F(SelectModeOutputTest, AClickOnAMeasureListsItsResult) {
  const auto a = PointAt({200, 300}), b = PointAt({500, 300});
  const auto measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  Paint();
  const znItemExtentStore::Entry* drawn = view->itemExtents.Find(measure);
  ASSERT_NE(drawn, nullptr);
  Click(DeviceOf(a));
  Click(wxPoint(700, 550));
  ASSERT_TRUE(ListingOutput::listed.empty());
  const wxPoint label(drawn->bounds.x + drawn->bounds.width / 2,
                      drawn->bounds.y + drawn->bounds.height / 2);
  Click(label);
  znItemHandle single;
  ASSERT_TRUE(document->GetSingleSelected(single));
  ASSERT_EQ(single.lock(), measure);
  EXPECT_EQ(ListingOutput::listed,
            (std::vector<std::pair<const znItem*, int>>{{measure.get(), 0}}));
}

// With only the stand-in output window, or with none, listing is safely nothing.
TEST_F(SelectModeTest, WithoutAnOutputWindowListingDoesNothing) {
  const auto item = std::make_shared<ResultsItem>(2, 0);
  view->AddItemResultsToOutput(item);
  view->output.reset();
  view->AddItemResultsToOutput(item);
  const auto a = PointAt({200, 300}), b = PointAt({500, 300});
  const auto measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  view->AddItemResultsToOutput(measure);
}

// A selected distance measure whose exact result is written in the solver's own symbols for a
// point's coordinates: that hidden coordinate is drawn over the figure at its point while the
// result settings show system variables, and nothing once they do not or the selection is gone.
TEST_F(SelectModeTest, TheSystemVariablesOfASelectedMeasureAreDrawnOverTheFigure) {
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  RegisterSymbolicGeometryKinds();
  const znResultSettings saved = znResultSettings::GetDefaults();
  document->GetEngine();
  SymFigureEngine& engine = *document->engine;
  const auto point = [&](double x, double y) {
    auto made = std::make_shared<znPoint>(
        engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false));
    document->AddItem(made);
    return made;
  };
  const auto a = point(0, 0), b = point(3, 4), c = point(6, 0);
  engine.add_coordinate(a->GetGeometry().Get(), SymScalar(ZQReal(0)), SymScalar(ZQReal(0)));
  engine.add_distance(a->GetGeometry().Get(), b->GetGeometry().Get(),
                      SymScalar(std::wstring(L"d"), ZQReal(5), true));
  const auto measure = std::make_shared<znDistanceMeasure>(
      znResultSettings::BuiltIn(), document->resultManager, document->evaluateHandler,
      znItemHandle(b), znItemHandle(c), 0);
  document->AddItem(measure);
  { znDocResolveConstraints lock(document); }
  document->UpdateSymbolicResults(false);
  for (int i = 0; i < 3000 && measure->GetValue().state != znResult::kComplete; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(measure->GetValue().state, znResult::kComplete);

  // What the overlay draws, and the bounds of what it recorded.
  const auto overlay = [&](wxRect& bounds) {
    wxBitmap bitmap(800, 600, 24);
    wxMemoryDC memory(bitmap);
    wxGCDCEx context(memory);
    tqDC dc(&context);
    dc.visibleRect = wxRect(0, 0, 800, 600);
    dc.BeginExtentRecording(0);
    const bool drawn = Select()->DrawSystemVariableOverlay(&dc, view->GetGeometry());
    dc.EndExtentRecording();
    bounds = dc.GetExtentRecorder().GetBounds();
    return drawn;
  };
  znResultSettings shown = saved;
  shown.system = 1;
  znResultSettings::SetDefaults(shown);
  measure->SetSelected(true);
  Select()->AfterSelectionChange(document, nullptr, false);
  wxRect bounds;
  EXPECT_TRUE(overlay(bounds));
  // The result is sqrt(u[0]^2 + (v[0] - d)^2): C's coordinates in the solver's frame, drawn
  // where C stands, away from A and B.
  const wxPoint pc = DeviceOf(c);
  EXPECT_TRUE(wxRect(pc, wxSize(1, 1)).Inflate(60).Contains(bounds))
      << bounds.x << "," << bounds.y << " " << bounds.width << "x" << bounds.height << " for C at "
      << pc.x << "," << pc.y;
  for (const wxPoint other : {DeviceOf(a), DeviceOf(b)})
    EXPECT_FALSE(bounds.Contains(other)) << other.x << "," << other.y;

  shown.system = 0;
  znResultSettings::SetDefaults(shown);
  EXPECT_FALSE(overlay(bounds));
  znResultSettings::SetDefaults(saved);
  shown.system = 1;
  znResultSettings::SetDefaults(shown);
  document->ClearSelection();
  Select()->AfterSelectionChange(document, nullptr, false);
  EXPECT_FALSE(overlay(bounds));
  znResultSettings::SetDefaults(saved);
  AlgebraCancel::ClearCanceller();
}

}  // namespace
