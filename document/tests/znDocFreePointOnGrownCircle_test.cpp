// A point the drawing tool put on a circle stays on it when a user variable grows the circle,
// through the program's own roads: the variables' new values, a drag of the point and a drag of
// the circle's radius point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "document/tests/support/QuantityFigure.h"
#include "geometry/symbolic/SymPoint.h"

namespace {

class FreePointOnGrownCircleTest : public QuantityFigure {
 protected:
  static s_point At(const std::shared_ptr<znItem>& item) {
    s_vector v(0, 0);
    item->GetNumericPosition(v);
    return v;
  }
  static double Apart(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
    return (At(p) - At(q)).length().value;
  }
  void Drag(const std::shared_ptr<znItem>& item, const s_point& to) {
    document.ClearSelection();
    document.SetItemsSelected({item}, true, false);
    document.DragSelection(At(item), to, s_point(0, 0), s_point(0, 0), 0);
    document.DragSelectedItems();
    document.ClearSelection();
  }
  void SetA(double value) {
    variable_array values;
    document.GetVariableValues(values);
    for (std::int32_t i = 0; i < values.count(); ++i)
      if (values.name_at(i).ToString() == L"a") values.set_value(i, ZQReal(value));
    document.SetVariables(values);
  }
};

// The circle about A through B; a is B's x coordinate, or the circle's radius.
struct GrownCircle {
  const char* name;
  bool radiusConstraint;
};
const GrownCircle kGrownCircles[] = {{"B at (a, 0)", false}, {"radius a", true}};

TEST_F(FreePointOnGrownCircleTest, ThePointStaysOnTheCircleAsTheVariableChangesAndAsItIsDragged) {
  for (const GrownCircle& c : kGrownCircles) {
    SCOPED_TRACE(c.name);
    document.ClearContents();
    document.GetEngine();
    const SymScalar a = UserVariable(L"a", 2);
    const auto A = document.AddPoint(s_point(0, 0), 1, ZQReal(0));
    const auto B = document.AddPoint(s_point(2, 0.1), 1, ZQReal(0));
    ASSERT_TRUE(A && B);
    ASSERT_TRUE(document.AddCoordinateConstraint(
        A, MakeValueObject(SymExpression(SymPoint(SymScalar(0), SymScalar(0))))));
    if (!c.radiusConstraint) {
      ASSERT_TRUE(document.AddCoordinateConstraint(
          B, MakeValueObject(SymExpression(SymPoint(a, SymScalar(0))))));
    }
    const auto circle = document.AddCircle(A, B);
    ASSERT_TRUE(circle);
    if (c.radiusConstraint) {
      ASSERT_TRUE(document.AddCircleRadiusConstraint(circle, MakeValueObject(SymExpression(a))));
    }
    bool made = false;
    const auto P = document.AddPointOnObjects(s_point(1.2, 1.6), circle->GetGeometry(),
                                              gobject_ptr(), ZQReal(0), &made);
    ASSERT_TRUE(P && made);
    ASSERT_NEAR(Apart(P, A), 2, 1e-9);
    for (const double value : {3.0, 0.5, 2.5}) {
      SetA(value);
      EXPECT_NEAR(Apart(B, A), value, 1e-9) << value;
      EXPECT_NEAR(Apart(P, A), value, 1e-9) << value;
    }
    // Dragged, the point slides round the circle and stays on it.
    Drag(P, s_point(-2, 1));
    EXPECT_NEAR(Apart(P, A), 2.5, 1e-9);
    EXPECT_LT(At(P).x.value, 0);
    // Dragging the radius point changes the circle: the point follows whatever radius it takes.
    Drag(B, s_point(4, 0));
    EXPECT_NEAR(Apart(P, A), Apart(B, A), 1e-9);
    SetA(3);
    EXPECT_NEAR(Apart(P, A), Apart(B, A), 1e-9);
    EXPECT_NEAR(Apart(P, A), 3, 1e-9);
  }
}

}  // namespace
