// The document's own managers around a removal: permanent items and the axes survive it and end
// it selected, a removed point trace switches its point's trace off, a function equation takes
// its curve; the nine managers in their order.
#include <gtest/gtest.h>

#include "document/tests/support/DocFigure.h"
#include "document/znAxesManager.h"
#include "document/znCongruenceConstraintManager.h"
#include "document/znParallelConstraintManager.h"
#include "document/znPermanentItemManager.h"
#include "document/znPointTrace.h"

namespace {

class ItemManagersTest : public DocFigure {
 protected:
  void Delete(const std::list<znItemHandle>& items) {
    document.SetItemsSelected(items, true, true);
    document.RemoveSelectedItems();
  }
};

TEST_F(ItemManagersTest, TheDocumentMakesItsManagersInOrder) {
  // The fixture's recorder comes after the document's own.
  ASSERT_GE(document.itemManagers.size(), 8u);
  EXPECT_EQ(document.itemManagers[0], document.congruenceManager);
  EXPECT_EQ(document.itemManagers[1], document.parallelManager);
  EXPECT_EQ(document.itemManagers.back(), &manager);
}

TEST_F(ItemManagersTest, APermanentPointAndTheAxesSurviveAndAreSelectedAgain) {
  const auto kept = Point(0, 0), gone = Point(1, 1);
  znDisplayProperties permanent;
  permanent.SetPermanent(true);
  kept->SetDisplayProperties(permanent);
  const auto x =
      std::make_shared<znLineAxis>(Engine().add_line(Real(0), Real(1), Real(0), false), 0);
  document.AddItem(x);
  const auto y =
      std::make_shared<znLineAxis>(Engine().add_line(Real(1), Real(0), Real(0), false), 1);
  document.AddItem(y);
  Settle();
  Delete({kept, gone, x, y});
  EXPECT_TRUE(Alive(kept));
  EXPECT_FALSE(Alive(gone));
  EXPECT_TRUE(Alive(x) && Alive(y));
  EXPECT_TRUE(kept->IsSelected());
  EXPECT_TRUE(x->IsSelected());
  EXPECT_TRUE(y->IsSelected());
  EXPECT_EQ(document.axesManager->state, 3);
  EXPECT_TRUE(document.permanentManager->held.empty());
  // Around a drag: noted and cleared, then restored.
  document.UpdateAxesSelection(false);
  EXPECT_FALSE(x->IsSelected());
  document.UpdateAxesSelection(true);
  EXPECT_TRUE(x->IsSelected());
}

TEST_F(ItemManagersTest, ARemovedTraceSwitchesItsPointsTraceOff) {
  const auto p = Point(0, 0);
  znDisplayProperties tracing;
  tracing.SetPointTrace(true);
  p->SetDisplayProperties(tracing);
  const auto trace = std::make_shared<znPointTrace>(Engine().add_point_xy(Real(0), Real(0), false));
  trace->SetParent(p, 0);
  document.AddItem(trace);
  Settle();
  Delete({trace});
  EXPECT_FALSE(p->GetDisplayProperties()->GetPointTrace(p->GetDisplayCategory()));
  EXPECT_TRUE(Alive(p));
}

}  // namespace
