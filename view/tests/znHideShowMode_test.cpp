// The hide/show mode over a real view: its command lays it over the select mode and takes it
// away, hidden items drawn faded can be clicked to show them with their hidden parents, shown
// ones to hide them, one step a click, and an item with a visibility condition goes to the
// condition dialog instead; and the transparency test of a figure.
#include <gtest/gtest.h>

#include <memory>

#include <wx/xrc/xmlres.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znEnvelope.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znHideShowMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znVisibilityConditionAsker.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znHasAlphaVisitor.h"

namespace znHideShowMode_test {

class AnsweringAsker : public znVisibilityConditionAsker {
 public:
  explicit AnsweringAsker(bool answers) : ok(answers) {}
  bool Ask(wxWindow*, bool& visible, wxString& condition) override {
    ++asked;
    if (ok) {
      visible = !visible;
      condition = "";
    }
    return ok;
  }
  bool ok;
  int asked = 0;
};

class HideShowModeTest : public FigureViewTest {
 protected:
  void TearDown() override {
    znVisibilityConditionAsker::Install(nullptr);
    FigureViewTest::TearDown();
  }
  void Toggle() {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("VIEW_TOGGLE_SHOW"));
    view->ProcessEvent(command);
  }
  bool ToggleChecked() {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID("VIEW_TOGGLE_SHOW"));
    view->ProcessEvent(update);
    return update.GetChecked();
  }
  bool Visible(const std::shared_ptr<znItem>& item) {
    const znDisplayProperties* own = item->GetDisplayProperties();
    return own ? own->GetVisible(item->GetDisplayCategory())
               : znDisplayProperties().GetVisible(item->GetDisplayCategory());
  }
  // A canvas point where a click picks the item, hidden or not, searched over its drawn bounds.
  bool PickPointOf(const std::shared_ptr<znItem>& item, wxPoint& at) {
    Paint();
    const znItemExtentStore::Entry* entry = view->itemExtents.Find(item);
    if (!entry) return false;
    for (int y = entry->bounds.y; y <= entry->bounds.GetBottom(); ++y)
      for (int x = entry->bounds.x; x <= entry->bounds.GetRight(); ++x) {
        const auto target = view->PickTarget({x, y}, 2, 2);
        if (target && target->item.lock() == item) {
          at = {x, y};
          return true;
        }
      }
    return false;
  }
  void Press(const wxPoint& at) {
    SendMouse(wxEVT_LEFT_DOWN, at, 1);
    SendMouse(wxEVT_LEFT_UP, at, 0);
  }
};

TEST_F(HideShowModeTest, TheCommandLaysTheModeOverTheCurrentOneAndTakesItAway) {
  EXPECT_FALSE(ToggleChecked());
  Toggle();
  EXPECT_EQ(view->GetCurrentModeId(), kHideShowModeId);
  EXPECT_EQ(view->modes.size(), 2u);
  EXPECT_TRUE(ToggleChecked());
  EXPECT_EQ(frame->prompts.back(), "Toggling Hidden");
  Toggle();
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(view->modes.size(), 1u);
  EXPECT_FALSE(ToggleChecked());
}

TEST_F(HideShowModeTest, AClickShowsAHiddenItemWithItsHiddenPartsAndHidesAShownOne) {
  const auto a = PointAt({300, 300}), b = PointAt({500, 300});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  const auto distance = document->AddDistanceConstraint(
      a, b,
      MakeValueObject(SymExpression(SymScalar(ZQReal(Model({500, 300}).x - Model({300, 300}).x)))));
  ASSERT_NE(distance, nullptr);
  ASSERT_EQ(document->SetItemHidden(b, true), 1);
  ASSERT_EQ(document->SetItemHidden(distance, true), 1);
  const std::size_t steps = document->storedSteps.size();
  Toggle();
  Paint();
  Screenshot("faded");
  // The hidden constraint is drawn and can be picked.
  wxPoint at;
  ASSERT_TRUE(PickPointOf(distance, at));
  Press(at);
  EXPECT_TRUE(Visible(distance));
  EXPECT_TRUE(Visible(b));
  ASSERT_EQ(document->storedSteps.size(), steps + 1);
  EXPECT_EQ(document->storedSteps.back(), "Show Item");
  ASSERT_TRUE(PickPointOf(distance, at));
  Press(at);
  EXPECT_FALSE(Visible(distance));
  // The parents shown with it stay shown.
  EXPECT_TRUE(Visible(b));
  ASSERT_EQ(document->storedSteps.size(), steps + 2);
  EXPECT_EQ(document->storedSteps.back(), "Hide Item");
  // An empty place changes nothing.
  Paint();
  Press({700, 550});
  EXPECT_EQ(document->storedSteps.size(), steps + 2);
}

// Toggling an envelope tells its listeners, whose cached pictures showed it as it was.
TEST_F(HideShowModeTest, AnEnvelopeToggledTellsItsListeners) {
  struct Listener : znEnvelopeListener {
    void OnEnvelopeChanged(const znItemHandle&) override { ++told; }
    int told = 0;
  };
  const auto envelope =
      std::make_shared<znEnvelope>(SymScalar(std::wstring(L"t"), ZQReal(0), false), ZQReal(0),
                                   ZQReal(1), ZQReal(5), std::list<znItemHandle>(), gobject_ptr());
  document->AddItem(envelope);
  const auto listener = std::make_shared<Listener>();
  envelope->AddListener(listener);
  Toggle();
  auto* mode = dynamic_cast<znHideShowMode*>(view->CurrentMode().get());
  ASSERT_NE(mode, nullptr);
  const int before = listener->told;
  mode->ToggleItem(envelope);
  EXPECT_FALSE(Visible(envelope));
  EXPECT_EQ(listener->told, before + 1);
  ASSERT_FALSE(document->storedSteps.empty());
  EXPECT_EQ(document->storedSteps.back(), "Hide Item");
  const std::size_t steps = document->storedSteps.size();
  mode->ToggleItem(envelope);
  EXPECT_TRUE(Visible(envelope));
  EXPECT_EQ(listener->told, before + 2);
  ASSERT_EQ(document->storedSteps.size(), steps + 1);
  EXPECT_EQ(document->storedSteps.back(), "Show Item");
}

TEST_F(HideShowModeTest, AnItemWithAConditionGoesToTheConditionDialogAndCancelChangesNothing) {
  const auto a = PointAt({300, 300});
  znDisplayProperties properties =
      a->GetDisplayProperties() ? *a->GetDisplayProperties() : znDisplayProperties();
  properties.SetVisibilityCondition("x>0", 0);
  a->SetDisplayProperties(properties);
  ASSERT_FALSE(properties.GetVisibilityCondition(a->GetDisplayCategory(), 0).empty());
  const std::size_t steps = document->storedSteps.size();
  Toggle();
  Paint();
  // Without a dialog, nothing.
  Press({300, 300});
  EXPECT_TRUE(Visible(a));
  auto* asker = new AnsweringAsker(false);
  znVisibilityConditionAsker::Install(std::unique_ptr<znVisibilityConditionAsker>(asker));
  Paint();
  Press({300, 300});
  EXPECT_EQ(asker->asked, 1);
  EXPECT_TRUE(Visible(a));
  EXPECT_EQ(document->storedSteps.size(), steps);
  // OK with the condition taken away and the flag turned: the item is hidden.
  asker->ok = true;
  Paint();
  Press({300, 300});
  EXPECT_EQ(asker->asked, 2);
  EXPECT_FALSE(Visible(a));
  EXPECT_TRUE(
      a->GetDisplayProperties()->GetVisibilityCondition(a->GetDisplayCategory(), 0).empty());
}

TEST_F(HideShowModeTest, OnlyAnItemDrawnWithTransparencyMakesTheFigureTransparent) {
  const auto a = PointAt({300, 300}), b = PointAt({400, 300});
  const auto circle = document->AddCircle(a, b);
  ASSERT_NE(circle, nullptr);
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  znDrawView::HasAlphaVisitor opaque;
  document->Accept(opaque, false);
  EXPECT_FALSE(opaque.HasAlpha());
  znDisplayProperties properties =
      circle->GetDisplayProperties() ? *circle->GetDisplayProperties() : znDisplayProperties();
  properties.SetTransparency(40);
  circle->SetDisplayProperties(properties);
  znDrawView::HasAlphaVisitor faded;
  document->Accept(faded, false);
  EXPECT_TRUE(faded.HasAlpha());
}

}  // namespace znHideShowMode_test
