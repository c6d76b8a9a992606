// The angle, parallel and equation bits of the selection capabilities against their adds: a set
// bit's add makes a new item in one step, and a refused add fails its row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/PendulumFigure.h"

namespace znDocCapabilityAngleParallelEquation_test {

// Checks that whatever the selection capabilities offer can really be added. Each row selects its
// items, expects its bit to be set, runs the matching add and expects one new item and one stored
// step. Rows work on the same document one after another, so each add is solved along with the
// constraints of the rows before it.
class AngleParallelEquationBits : public PendulumFigure {
 protected:
  // With a tolerance of 0 the add makes a new point and does not look for a hidden one to reuse.
  std::shared_ptr<znItem> At(double x, double y) {
    return document.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
  }
  // The selection is replaced and its change announced before the capabilities are read, so the
  // answer belongs to these items and not to the previous row's.
  bool Offers(const std::vector<std::shared_ptr<znItem>>& items, int bit) {
    document.SetItemsSelected(std::list<znItemHandle>(items.begin(), items.end()), true, true);
    document.OnSelectionChanged();
    return document.GetSelectionCapabilities().Has(bit);
  }
  static znValuePtr Typed(const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return value;
  }
};

TEST_F(AngleParallelEquationBits, EachBitsAddMakesOneItemInOneStep) {
  // Every row has items of its own, because an equal relation from an earlier row would be
  // returned as it is and the count of new items would stay the same. ab and cd start about 0.68
  // radians apart, so the requested 0.9 makes the solver move them.
  const auto ab = document.AddLineSegment(At(0, 0), At(4, 1));
  const auto cd = document.AddLineSegment(At(0, 3), At(3, 7));
  const auto ef = document.AddLineSegment(At(-5, -5), At(-1, -4));
  const auto gh = document.AddLineSegment(At(-5, 5), At(-1, 7));
  const auto segment = document.AddLineSegment(At(10, 0), At(12, 3));
  // The segment has slope 1/3 and lies on y = x/3 + 20/3. The equation typed for it below ends in
  // 22/3, so the line has to shift by 2/3.
  const auto other = document.AddLineSegment(At(10, 10), At(13, 11));
  const auto third = document.AddLineSegment(At(30, 0), At(31, 2));
  const auto circle = document.AddCircle(At(20, 0), At(22, 0));
  ASSERT_TRUE(ab && cd && ef && gh && segment && other && third && circle);
  const tqAngleQuadrant quadrant(true, true, false);
  const struct {
    int bit;
    const char* name;
    std::vector<std::shared_ptr<znItem>> selection;
    std::function<std::shared_ptr<znItem>()> add;
  } rows[] = {
      {3,
       "angle constraint",
       {ab, cd},
       [&] { return document.AddAngleConstraint(Number(0.9), ab, cd, quadrant); }},
      {45,
       "parallel constraint",
       {ef, gh},
       [&] { return document.AddParallelConstraint(ef, gh, true); }},
      {24,
       "implicit equation measure",
       {segment},
       [&] { return document.AddEquationMeasure(segment, 1, 1, nullptr, nullptr, 1, false); }},
      {24,
       "parametric equation measure",
       {circle},
       [&] { return document.AddEquationMeasure(circle, 0, 1, nullptr, nullptr, 1, false); }},
      {23,
       "line equation constraint",
       {other},
       [&] { return document.AddEquationConstraint(other, 1, Typed(L"y = x/3 + 22/3")); }},
      // A segment of its own: the implicit equation measure above is the equal item of its segment.
      {23,
       "line equation constraint from its template",
       {third},
       [&] {
         // Here the equation comes from the document's template for this very segment and is
         // wrapped as a value, where the row before parses typed text.
         return document.AddEquationConstraint(
             third, 1, MakeValueObject(SymExpression(document.GetEquationTemplate(2, third))));
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ", bit " + std::to_string(row.bit));
    ASSERT_TRUE(Offers(row.selection, row.bit));
    // The size is taken and the steps cleared after selecting, just before the add, so the
    // differences below are the add's alone.
    const std::size_t before = document.itemSet->Size();
    document.storedSteps.clear();
    const std::shared_ptr<znItem> made = row.add();
    // A refused add is a failure of the row, never a quiet pass.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(document.itemSet->Size(), before + 1);
    EXPECT_EQ(document.storedSteps.size(), 1u);
    // Lets go of a conflict the view may hold from this add before the next row begins.
    view.ReleaseConflict();
  }
}

}  // namespace znDocCapabilityAngleParallelEquation_test
