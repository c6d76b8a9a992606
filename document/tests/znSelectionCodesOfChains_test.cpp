// The one-item selection codes of a curve approximation and of an envelope, and how each item
// counts among the rules that look at a whole selection.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <set>
#include <string>

#include "document/items/znCircle.h"
#include "document/items/znEnvelope.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/tests/support/DocFigure.h"

namespace {

using ChainSelectionCodes = DocFigure;

TEST_F(ChainSelectionCodes, ACurveApproximationAndAnEnvelopeHaveTheirOwnCodes) {
  const auto centre = Point(0, 0), through = Point(1, 0);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  Settle();
  const auto chain =
      document.AddCurveApproximation(circle, ZQReal(0), ZQReal(M_PI), Real(4), nullptr, nullptr);
  ASSERT_TRUE(chain);
  const auto envelope = document.AddItem(
      std::make_shared<znEnvelope>(SymScalar(std::wstring(L"t"), ZQReal(0), false), ZQReal(0),
                                   ZQReal(1), ZQReal(5), std::list<znItemHandle>{}, gobject_ptr()));
  const struct {
    const char* name;
    std::list<znItemHandle> items;
    std::set<int> codes;
  } cases[] = {
      // A chain of sides goes with the segments (25); it is neither a shape of code 30 nor one
      // of the kinds that keep 35 away.
      {"curve approximation", {chain}, {25, 33, 35}},
      // An envelope keeps both 30 and 35 away.
      {"envelope", {envelope}, {36}},
      // Two items: no one-item code, and no other rule holds.
      {"both", {chain, envelope}, {51}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    document.SetItemsSelected(c.items, true, true);
    document.OnSelectionChanged();
    EXPECT_EQ(document.GetSelectionType().codes, c.codes);
  }
}

}  // namespace
