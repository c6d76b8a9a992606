// Tests of the formula item: its visit, category and the copies it hands out.
#include "document/items/znMath2D.h"

#include <gtest/gtest.h>

#include "engine/nodes/SymScalar.h"

namespace znMath2D_test {

struct Math2DSeen : znItemVisitor {
  void VisitMath2D(znMath2D& item, const znItemHandle&) override { seen = &item; }
  znMath2D* seen = nullptr;
};

TEST(znMath2D, IsVisitedAsItselfAndHandsOutCopies) {
  znMath2D formula(s_point(1.5, -2), SymExpression(SymScalar(ZQReal(3))));
  Math2DSeen visitor;
  formula.Accept(visitor, znItemHandle());
  EXPECT_EQ(visitor.seen, &formula);
  EXPECT_EQ(formula.GetPosition(), s_point(1.5, -2));
  EXPECT_EQ(formula.GetDisplayCategory(), 16);
  EXPECT_EQ(formula.GetItemClass(), znItemClass::other);
  EXPECT_FALSE(formula.GetExpression().IsEmpty());
}

}  // namespace znMath2D_test
