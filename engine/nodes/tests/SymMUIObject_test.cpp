// Tests of symbolic text layouts, the handle, rows, grids and the naming of their quantities.
#include "engine/nodes/SymMUIObject.h"

#include <gtest/gtest.h>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/tests/support/RecordingSymMathDisplay.h"

namespace {

// Casts each wide character to a single char, so the result is readable only for ASCII text, which
// is all that these tests pass in.
std::string ToUtf8Narrow(const wchar_t* text) {
  std::string narrow;
  for (const wchar_t* c = text; *c; ++c) narrow += static_cast<char>(*c);
  return narrow;
}

// Gives null when the quantity's node is not an intermediate variable, so a caller has to check
// the result before using it. The pointer is borrowed from the quantity.
const RVIntermediateVariable* SymNamed(const SymScalar& quantity) {
  return dynamic_cast<const RVIntermediateVariable*>(quantity.Node());
}

// The odd text heights of the plain recording display show exact halvings.
class SymTextLayout : public ::testing::Test {
 protected:
  // The three members depend on their order: the display is built from the numeric one, and the
  // scope takes the address of the display. Destruction runs backwards, so the scope ends while
  // the display still exists.
  RecordingMathDisplay numeric;
  RecordingSymMathDisplay display{numeric, L"t"};
  ScopedSymMathDisplay scope{&display};
};

TEST_F(SymTextLayout, SizesAreNamedTextSizesAndTheAxisIsAnExactHalf) {
  SymMUIString text(L"x");
  text.Measure(0);
  const SymMUIBox& box = text.Box();
  ASSERT_EQ(display.texts.size(), 1u);
  const RVIntermediateVariable* width = SymNamed(box.width);
  const RVIntermediateVariable* height = SymNamed(box.height);
  const RVIntermediateVariable* axis = SymNamed(box.axis);
  ASSERT_TRUE(width && height && axis);
  // Comparing nodes, not values, shows that the box's name is defined as the very variable the
  // display handed out for this text.
  EXPECT_EQ(width->Definition().Node(), display.texts[0].width.Node());
  EXPECT_EQ(height->Definition().Node(), display.texts[0].height.Node());
  // The text sizes took t0 and t1; the box's names follow in the order width, height, axis.
  EXPECT_EQ(box.width.AsString(15), L"t2");
  EXPECT_EQ(box.height.AsString(15), L"t3");
  EXPECT_EQ(box.axis.AsString(15), L"t4");
  // The recorded height is 17, so the axis must be 8.5; an integer halving would give 8.
  EXPECT_DOUBLE_EQ(box.axis.Value().value, 17 / 2.0);
  // Giving the height another value, 20, must move the axis to 10, which a constant 8.5 could not
  // do.
  EXPECT_DOUBLE_EQ(axis->Definition().ValueAt(display.texts[0].height, ZQReal(20.0)).value, 10);
  for (const SymScalar* offset : {&box.offsetX, &box.offsetY}) {
    EXPECT_EQ(offset->Node()->TypeCode(), CodeOf(NodeKind::Integer));
    EXPECT_TRUE(offset->IsZero());
  }
}

// The layout escapes nothing: the canvas escapes each text once, for its own target.
TEST_F(SymTextLayout, TextsAreMeasuredAndDrawnAsTheyStand) {
  // Quotes and backslashes are the characters an escaping step would change; the third text is the
  // three characters a, backslash and apostrophe.
  for (const wchar_t* plain : {L"it's", L"it's one", L"a\\'", L"\"\\"}) {
    SCOPED_TRACE(ToUtf8Narrow(plain));
    // The display is shared by all passes of the loop, and the checks below expect exactly one
    // measured text and one drawing call.
    display.texts.clear();
    display.calls.clear();
    SymMUIString text(plain);
    const auto length = static_cast<std::int32_t>(CEString(plain).size());
    EXPECT_EQ(text.Length(), length);
    SymScalarList dependencies;
    text.Measure(0);
    text.Place(0, SymScalar(0), SymScalar(0));
    text.Draw(0, SymScalar(0), SymScalar(0), dependencies);
    ASSERT_EQ(display.texts.size(), 1u);
    EXPECT_EQ(display.texts[0].text, plain);
    EXPECT_EQ(text.Box().width.Value().value, RecordingMathDisplay::CharWidth(0) * length);
    EXPECT_EQ(display.calls, std::vector<std::string>{"text " + ToUtf8Narrow(plain) + " 0 0 0"});
    EXPECT_EQ(dependencies.Count(), 2);
  }
}

TEST_F(SymTextLayout, AnEmptyTextIsMeasuredAsAText) {
  // A default handle is not null: it holds a text node (kind 1) of length 0, so it can be
  // dereferenced and measured. It does not count as empty either.
  const SymMUIObjectPtr empty;
  EXPECT_EQ(empty->KindCode(), 1);
  EXPECT_EQ(empty->Length(), 0);
  EXPECT_FALSE(empty->IsEmpty());
  empty->Measure(0);
  ASSERT_EQ(display.texts.size(), 1u);
  EXPECT_EQ(display.texts[0].text, L"");
}

TEST_F(SymTextLayout, MeasuringAgainGivesTheSameValuesUnderNewNames) {
  SymMUIString text(L"ab");
  text.Measure(1);
  // This has to be a copy, because the second Measure overwrites the box inside the text; the
  // later one can be a reference.
  const SymMUIBox first = text.Box();
  text.Measure(1);
  const SymMUIBox& second = text.Box();
  for (const auto& [a, b] :
       {std::pair{&first.width, &second.width}, std::pair{&first.height, &second.height},
        std::pair{&first.axis, &second.axis}}) {
    EXPECT_DOUBLE_EQ(a->Value().value, b->Value().value);
    EXPECT_NE(a->AsString(15), b->AsString(15));
  }
}

TEST(SymMUILinearObject, LengthAndCopiesThatShareTheChildren) {
  // The handle below owns the row, while the raw pointer stays in use for the methods that only a
  // row has.
  auto* row = new SymMUILinearObject;
  const SymMUIObjectPtr held(row);
  EXPECT_EQ(row->Length(), 0);
  const SymMUIObjectPtr ab(new SymMUIString(L"ab"));
  const SymMUIObjectPtr c(new SymMUIString(L"c"));
  row->AddChild(ab);
  row->AddChildFront(c);
  // One for the row itself plus the lengths of its children: c gives 1 and ab gives 2, so 4 in
  // all.
  EXPECT_EQ(row->Length(), 1 + 1 + 2);
  EXPECT_EQ(row->Child(0), c);
  const SymMUIObjectPtr longer = row->WithAppended(SymMUIObjectPtr(new SymMUIString(L"def")));
  const SymMUIObjectPtr front = row->WithPrepended(c);
  // Both With calls return new rows, so the original must still have its two children.
  EXPECT_EQ(row->ChildCount(), 2);
  EXPECT_EQ(longer->Length(), 1 + 1 + 2 + 3);
  EXPECT_EQ(front->Length(), 1 + 1 + 1 + 2);
  const auto& copy = static_cast<const SymMUILinearObject&>(*longer);
  EXPECT_EQ(copy.Child(1), ab);
}

TEST(SymMUILinearObject, AnEmptyRowKeepsItsBox) {
  EvenRecordingMathDisplay numeric;
  RecordingSymMathDisplay display(numeric);
  const ScopedSymMathDisplay scope(&display);
  SymMUILinearObject row;
  row.Measure(0);
  EXPECT_TRUE(row.Box().width.IsZero());
  EXPECT_TRUE(row.Box().height.IsZero());
  // Measuring counts the row itself, giving 1, although a row that was just created reports 0.
  EXPECT_EQ(row.Length(), 1);
}

TEST(SymMUIArray, CellsStartAsEmptyTextsAndOutOfRangeGivesCellZero) {
  SymMUIArray grid(2, 3);
  for (std::int32_t r = 0; r < 2; ++r)
    for (std::int32_t c = 0; c < 3; ++c) {
      EXPECT_EQ(grid.Cell(r, c)->KindCode(), 1);
      EXPECT_EQ(grid.Cell(r, c)->Length(), 0);
    }
  // Row 2 is one past the end and column -1 is before the start; both fall back to cell (0, 0)
  // instead of failing.
  EXPECT_EQ(grid.Cell(2, 0), grid.Cell(0, 0));
  EXPECT_EQ(grid.Cell(0, -1), grid.Cell(0, 0));
  // Dimensions below one are raised to one, so even this grid has a cell to fall back on.
  const SymMUIArray degenerate(0, -4);
  EXPECT_EQ(degenerate.Rows(), 1);
  EXPECT_EQ(degenerate.Columns(), 1);
}

TEST(SymZQMUIObjectList, MinOffsetYOfNoneOneAndSeveralItems) {
  EvenRecordingMathDisplay numeric;
  RecordingSymMathDisplay display(numeric);
  const ScopedSymMathDisplay scope(&display);
  SymZQMUIObjectList list;
  const SymScalar none = list.MinOffsetY();
  EXPECT_EQ(none.Node()->TypeCode(), CodeOf(NodeKind::Integer));
  EXPECT_TRUE(none.IsZero());
  // The smallest offset sits in the middle, so taking the first or the last item would give a
  // wrong minimum.
  const double offsets[] = {4, -3, 7};
  for (const double offset : offsets) {
    const SymMUIObjectPtr item(new SymMUIString(L"x"));
    item->SetOffsetY(SymScalar(ZQReal(offset)));
    list.AppendObject(item);
    if (list.Count() == 1) {
      // With a single item the minimum is that item's own offset node, with no expression built
      // around it.
      EXPECT_EQ(list.MinOffsetY().Node(), item->Box().offsetY.Node());
    }
  }
  EXPECT_DOUBLE_EQ(list.MinOffsetY().Value().value, -3);
  // The first argument moves x and the second moves y: item 1 goes from -3 to 0 in y, and item 2
  // from 0 to 2 in x.
  list.ShiftAll(SymScalar(2), SymScalar(3));
  EXPECT_DOUBLE_EQ(list.At(1)->Box().offsetY.Value().value, 0);
  EXPECT_DOUBLE_EQ(list.At(2)->Box().offsetX.Value().value, 2);
}

}  // namespace
