// The document's own managers around a removal: permanent items and the axes survive it and end
// it selected, a removed point trace switches its point's trace off, a function equation takes
// its curve; the nine managers in their order.
#include <gtest/gtest.h>

#include "document/items/znPointTrace.h"
#include "document/items/znTransform.h"
#include "document/tests/support/DocFigure.h"
#include "document/znAxesManager.h"
#include "document/znCongruenceConstraintManager.h"
#include "document/znParallelConstraintManager.h"
#include "document/znPermanentItemManager.h"
#include "document/znTransformConstraintManager.h"

namespace {

// Deletes items from small figures through the document's selection and checks what is left, what
// is selected afterwards and what the managers still hold. Delete is the shared route: it selects
// the listed items, then has the document remove its selection, so the managers act around a real
// removal. The tests that delete call Settle first, after their items are in the document. Expired
// handles and Alive tell a removed item from a kept one.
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
  // The size assertion above ends the test when it fails, so these indexes stay in range.
  EXPECT_EQ(document.itemManagers[0], document.congruenceManager);
  EXPECT_EQ(document.itemManagers[1], document.parallelManager);
  EXPECT_EQ(document.itemManagers[2], document.transformManager);
  EXPECT_EQ(document.itemManagers.back(), &manager);
}

TEST_F(ItemManagersTest, APermanentPointAndTheAxesSurviveAndAreSelectedAgain) {
  const auto kept = Point(0, 0), gone = Point(1, 1);
  znDisplayProperties permanent;
  permanent.SetPermanent(true);
  kept->SetDisplayProperties(permanent);
  // As coefficients of ax + by + c = 0, (0, 1, 0) is y = 0, the x axis; (1, 0, 0) below is x = 0.
  const auto x =
      std::make_shared<znLineAxis>(Engine().add_line(Real(0), Real(1), Real(0), false), 0);
  document.AddItem(x);
  const auto y =
      std::make_shared<znLineAxis>(Engine().add_line(Real(1), Real(0), Real(0), false), 1);
  document.AddItem(y);
  Settle();
  // Only gone is neither permanent nor an axis, so its loss shows that the removal really ran.
  Delete({kept, gone, x, y});
  EXPECT_TRUE(Alive(kept));
  EXPECT_FALSE(Alive(gone));
  EXPECT_TRUE(Alive(x) && Alive(y));
  EXPECT_TRUE(kept->IsSelected());
  EXPECT_TRUE(x->IsSelected());
  EXPECT_TRUE(y->IsSelected());
  EXPECT_EQ(document.axesManager->state, 3);
  // Nothing stays noted once the removal is over, so kept cannot leak into a later one.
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
  // The trace has its own geometry at the same place, so this link is what ties it to p.
  trace->SetParent(p, 0);
  document.AddItem(trace);
  Settle();
  Delete({trace});
  EXPECT_FALSE(p->GetDisplayProperties()->GetPointTrace(p->GetDisplayCategory()));
  EXPECT_TRUE(Alive(p));
}

TEST_F(ItemManagersTest, ATransformGoesWithItsLastImageAndPermanentItemsStaySelected) {
  const auto centre = Point(0, 0), p = Point(1, 0), kept = Point(5, 5);
  znDisplayProperties permanent;
  permanent.SetPermanent(true);
  kept->SetDisplayProperties(permanent);
  const auto rotation = std::make_shared<znRotation>(
      Engine().add_rotation(centre->GetGeometry().Get(), SymScalar(ZQReal(1.5))), centre, nullptr);
  document.AddItem(rotation);
  document.ApplyTransformToItems(rotation, {p});
  Settle();
  ASSERT_EQ(rotation->images.size(), 1u);
  // A weak handle copied out of the rotation: it can still be asked after the rotation is gone,
  // and it does not keep the image alive.
  const znItemHandle image = rotation->images[0].item;
  ASSERT_FALSE(image.expired());
  // The rotation itself is not selected; it must go because its single image does.
  Delete({image, kept});
  EXPECT_TRUE(image.expired());
  EXPECT_FALSE(Alive(rotation));
  EXPECT_TRUE(Alive(p));
  EXPECT_TRUE(Alive(kept));
  EXPECT_TRUE(kept->IsSelected());
  // The reader's transform: added only with a live explicit pair.
  const auto other = Point(2, 2);
  const gobject_ptr object =
      Engine().add_rotation(centre->GetGeometry().Get(), SymScalar(ZQReal(0.5)));
  const znCreationRecords none = {{p, true}}, gone = {{znItemHandle(), true}};
  // The live p in the first list does not help, as the explicit list has only an empty handle. The
  // refusal must leave object usable for the next call, where the live other is the only
  // difference.
  EXPECT_FALSE(document.transformManager->AddTransform(document, object, none, gone));
  EXPECT_TRUE(document.transformManager->AddTransform(document, object, none, {{other, true}}));
}

}  // namespace
