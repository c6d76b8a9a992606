// The selection's result settings: one selected result's, its exact flag, a change stored and
// shown, and nothing done when nothing changes.
#include <gtest/gtest.h>

#include "document/items/znDistanceMeasure.h"
#include "document/results/znResultSettings.h"
#include "document/tests/support/QuantityFigure.h"

namespace {

class SelectionResultSettingsTest : public QuantityFigure {};

TEST_F(SelectionResultSettingsTest, OneSelectedResultHasSettingsAndAChangeIsStoredAndShown) {
  const auto a = Fixed(0, 0), b = Fixed(3, 4), c = Fixed(1, 1);
  Settle();
  const auto exact = document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  const auto real = document.AddDistanceMeasure(a, c, 1, nullptr, nullptr, false);
  ASSERT_TRUE(exact && real);
  Finished(*std::dynamic_pointer_cast<znDistanceMeasure>(exact));
  znResultSettings settings;
  // None selected, two selected, or a point: no settings, and a change is refused.
  EXPECT_FALSE(document.GetSelectionResultSettings(settings));
  EXPECT_FALSE(document.ChangeSelectionResultSettings(settings));
  for (const std::list<znItemHandle>& selection :
       {std::list<znItemHandle>{exact, real}, std::list<znItemHandle>{a}}) {
    document.SetItemsSelected(selection, true, true);
    document.OnSelectionChanged();
    EXPECT_FALSE(document.GetSelectionResultSettings(settings));
  }
  document.SetItemsSelected({real}, true, true);
  document.OnSelectionChanged();
  ASSERT_TRUE(document.GetSelectionResultSettings(settings));
  EXPECT_FALSE(settings.symbolic);

  document.SetItemsSelected({exact}, true, true);
  document.OnSelectionChanged();
  ASSERT_TRUE(document.GetSelectionResultSettings(settings));
  EXPECT_TRUE(settings.symbolic);
  // The same settings: true, no evaluation, no update.
  view.updates = 0;
  EXPECT_TRUE(document.ChangeSelectionResultSettings(settings));
  EXPECT_EQ(view.updates, 0);
  // A display flag: stored and shown, not evaluated again.
  settings.output = 1;
  EXPECT_TRUE(document.ChangeSelectionResultSettings(settings));
  EXPECT_EQ(view.updates, 1);
  znResultSettings stored;
  ASSERT_TRUE(exact->GetResultSettings(stored));
  EXPECT_TRUE(stored.output);
  // Assumptions, and then substitution, are stored and the result taken again.
  for (auto change : {+[](znResultSettings& s) { s.assumptions = !s.assumptions; },
                      +[](znResultSettings& s) { s.substitute = !s.substitute; }}) {
    ASSERT_TRUE(document.GetSelectionResultSettings(settings));
    change(settings);
    view.updates = 0;
    EXPECT_TRUE(document.ChangeSelectionResultSettings(settings));
    EXPECT_GE(view.updates, 1);
    ASSERT_TRUE(exact->GetResultSettings(stored));
    EXPECT_TRUE(stored == settings);
    EXPECT_EQ(Text(Finished(*std::dynamic_pointer_cast<znDistanceMeasure>(exact))), L"5");
  }
}

}  // namespace
