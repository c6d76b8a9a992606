// Tests of cutting, inserting, deleting and flattening formula layouts and of the edit functionals.
#include "engine/layout/MUICursor.h"
#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIFunctional.h"
#include "engine/layout/MUIObject.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUISqrt.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

const MUILinearObject& Row(const MUIObjectPtr& p) {
  EXPECT_EQ(p->KindCode(), 8);
  return static_cast<const MUILinearObject&>(*p);
}

MUIObjectPtr Fraction(const wchar_t* numerator, const wchar_t* denominator) {
  return MUIObjectPtr(new MUIDivide(MUIObjectPtr(numerator), MUIObjectPtr(denominator)));
}

TEST(MUIObjectCut, TextsAndCompoundObjects) {
  MUIObjectPtr abc(L"abc");
  MUIObjectPtr frac = Fraction(L"1", L"2");
  for (const MUIObjectPtr& p : {abc, frac}) {
    EXPECT_TRUE(p.LeftPart(0)->IsEmpty());
    EXPECT_NE(p.LeftPart(0).Get(), p.Get()) << "a new empty text";
    EXPECT_EQ(p.RightPart(0).Get(), p.Get()) << "the object itself, shared";
  }
  EXPECT_EQ(abc.LeftPart(2)->LinearText(), L"ab");
  EXPECT_EQ(abc.LeftPart(3).Get(), abc.Get());
  EXPECT_TRUE(abc.RightPart(5)->IsEmpty());
  EXPECT_EQ(abc.RightPart(1)->LinearText(), L"bc");
  EXPECT_EQ(abc.SubRange(1, 2)->LinearText(), L"b");
  EXPECT_EQ(abc.LastPart(1)->LinearText(), L"c");
  EXPECT_EQ(frac.LeftPart(1).Get(), frac.Get());
  EXPECT_TRUE(frac.RightPart(1)->IsEmpty());
}

TEST(MUIObjectCut, RowAroundAFraction) {
  // [ab, 1/2, c]: positions 0..2 in ab, 2..3 around the fraction, 3..4 in c.
  MUIObjectPtr ab(L"ab"), frac = Fraction(L"1", L"2"), c(L"c");
  MUIObjectPtr row(new MUILinearObject(ab, frac));
  row.Append(c);
  ASSERT_EQ(row->Length(), 5);

  const MUIObjectPtr leftPart = row.LeftPart(3);
  const MUILinearObject& left = Row(leftPart);
  ASSERT_EQ(left.ChildCount(), 2);
  EXPECT_EQ(left.Child(0).Get(), ab.Get());
  EXPECT_EQ(left.Child(1).Get(), frac.Get());

  const MUIObjectPtr rightPart = row.RightPart(1);
  const MUILinearObject& right = Row(rightPart);
  ASSERT_EQ(right.ChildCount(), 3);
  EXPECT_EQ(right.Child(0)->LinearText(), L"b");
  EXPECT_EQ(right.Child(1).Get(), frac.Get());
  EXPECT_EQ(right.Child(2).Get(), c.Get());

  const MUIObjectPtr middlePart = row.SubRange(1, 3);
  const MUILinearObject& middle = Row(middlePart);
  ASSERT_EQ(middle.ChildCount(), 2);
  EXPECT_EQ(middle.Child(0)->LinearText(), L"b");
  EXPECT_EQ(middle.Child(1).Get(), frac.Get());

  EXPECT_EQ(row.RightPart(2)->LinearText(), L"(1)/(2)c");
  EXPECT_EQ(row.RightPart(3).Get(), c.Get());
  EXPECT_TRUE(row.RightPart(4)->IsEmpty());
  EXPECT_EQ(row.LeftPart(0)->Length(), 0);
  EXPECT_EQ(row.LeftPart(5).Get(), row.Get());
}

TEST(MUIObjectInsert, PositionsAndCursor) {
  struct Case {
    std::int32_t at;
    bool fraction;
    const wchar_t* text;
    std::int32_t caret;
  };
  const Case cases[] = {
      {1, false, L"axybc", 3},     {0, false, L"xyabc", 2},     {3, false, L"abcxy", 5},
      {0, true, L"(1)/(2)abc", 1}, {3, true, L"abc(1)/(2)", 4}, {2, true, L"ab(1)/(2)c", 3},
  };
  for (const Case& c : cases) {
    MUIObjectPtr abc(L"abc");
    MUICursor cursor(abc, c.at);
    MUIObjectPtr result =
        abc.InsertAt(c.at, c.fraction ? Fraction(L"1", L"2") : MUIObjectPtr(L"xy"), cursor);
    EXPECT_EQ(result->LinearText(), c.text) << c.at;
    EXPECT_EQ(cursor.position, c.caret) << c.at;
    EXPECT_EQ(cursor.object.Get(), result.Get());
    if (!c.fraction) {
      EXPECT_EQ(result->KindCode(), 1) << "texts merge into one";
    }
    EXPECT_EQ(abc->LinearText(), L"abc") << "the old layout is unchanged";
  }
}

TEST(MUIObjectDelete, RangesAndCursor) {
  MUIObjectPtr abcd(L"abcd");
  MUICursor cursor(abcd, 0);
  EXPECT_EQ(abcd.DeleteRange(1, 3, cursor)->LinearText(), L"ad");
  EXPECT_EQ(cursor.position, 1);
  EXPECT_EQ(abcd.DeleteRange(0, 2, cursor)->LinearText(), L"cd");
  EXPECT_EQ(cursor.position, 0);
  EXPECT_EQ(abcd.DeleteRange(2, 4, cursor)->LinearText(), L"ab");
  MUIObjectPtr all = abcd.DeleteRange(0, 4, cursor);
  EXPECT_TRUE(all->IsEmpty());
  EXPECT_EQ(cursor.position, 0);
  EXPECT_EQ(cursor.object.Get(), all.Get());
}

TEST(MUIObjectJoin, RowsSpliceAndTextsMergeOnlyWhenAsked) {
  MUIObjectPtr frac = Fraction(L"1", L"2");
  MUIObjectPtr a(L"a"), b(L"b");
  MUIObjectPtr row(new MUILinearObject(a, frac));

  const MUIObjectPtr spliced = b->AppendObject(row);
  ASSERT_EQ(Row(spliced).ChildCount(), 3);
  EXPECT_EQ(Row(spliced).Child(0).Get(), b.Get());
  EXPECT_EQ(Row(spliced).Child(1).Get(), a.Get()) << "texts are not merged";
  const MUIObjectPtr after = frac->PrependObject(row);
  ASSERT_EQ(Row(after).ChildCount(), 3);
  EXPECT_EQ(Row(after).Child(2).Get(), frac.Get());
  const MUIObjectPtr nested = row->AppendObject(row);
  EXPECT_EQ(Row(nested).ChildCount(), 3) << "a row appended to a row stays one child";

  EXPECT_EQ(a->AppendMerging(b)->LinearText(), L"ab");
  EXPECT_EQ(a->PrependMerging(b)->LinearText(), L"ba");
  const MUIObjectPtr mergedFront = row->PrependMerging(b);
  ASSERT_EQ(Row(mergedFront).ChildCount(), 2);
  EXPECT_EQ(Row(mergedFront).Child(0)->LinearText(), L"ba");
  const MUIObjectPtr addedBack = row->AppendMerging(b);
  ASSERT_EQ(Row(addedBack).ChildCount(), 3) << "the last child is no text";
  const MUIObjectPtr emptyRow(new MUILinearObject());
  const MUIObjectPtr only = emptyRow->AppendMerging(b);
  ASSERT_EQ(Row(only).ChildCount(), 1);
  EXPECT_EQ(Row(only).Child(0).Get(), b.Get());

  const MUIObjectPtr joined = Row(row).JoinRows(Row(row));
  EXPECT_EQ(Row(joined).ChildCount(), 4);
  EXPECT_EQ(Row(row).ChildCount(), 2) << "operands are unchanged";
}

TEST(MUILinearObjectFlattened, SplicesRowsAndDropsEmptyTexts) {
  MUIObjectPtr frac = Fraction(L"1", L"2");
  MUILinearObject* inner = new MUILinearObject(MUIObjectPtr(L"b"), frac);
  MUILinearObject* outer = new MUILinearObject(MUIObjectPtr(L"a"), MUIObjectPtr(inner));
  outer->AddChild(MUIObjectPtr());
  MUIObjectPtr row(outer);
  const MUIObjectPtr flatPart = outer->Flattened();
  const MUILinearObject& flat = Row(flatPart);
  ASSERT_EQ(flat.ChildCount(), 3);
  EXPECT_EQ(flat.Child(0)->LinearText(), L"a") << "no merging at the seam of a spliced row";
  EXPECT_EQ(flat.Child(1)->LinearText(), L"b");
  EXPECT_EQ(flat.Child(2).Get(), frac.Get());

  MUILinearObject* texts = new MUILinearObject(MUIObjectPtr(L"a"), MUIObjectPtr());
  texts->AddChild(MUIObjectPtr(L"b"));
  MUIObjectPtr textRow(texts);
  MUIObjectPtr merged = texts->Flattened();
  EXPECT_EQ(merged->KindCode(), 1);
  EXPECT_EQ(merged->LinearText(), L"ab");

  MUIObjectPtr empty(new MUILinearObject());
  EXPECT_EQ(static_cast<const MUILinearObject&>(*empty).Flattened().Get(), empty.Get());
}

// The same layout, child for child, as appending each child to a row of the first.
void ExpectSameLayout(const MUIObjectPtr& a, const MUIObjectPtr& b, const std::string& where) {
  ASSERT_EQ(a->KindCode(), b->KindCode()) << where;
  EXPECT_EQ(a->LinearText(), b->LinearText()) << where;
  if (a->KindCode() != 8) {
    if (a->KindCode() != 1) {
      EXPECT_EQ(a.Get(), b.Get()) << where << ": the object itself";
    }
    return;
  }
  const MUILinearObject& x = Row(a);
  const MUILinearObject& y = Row(b);
  ASSERT_EQ(x.ChildCount(), y.ChildCount()) << where;
  for (std::int32_t k = 0; k < x.ChildCount(); ++k)
    ExpectSameLayout(x.Child(k), y.Child(k), where + "/" + std::to_string(k));
}

// Rows of texts, empty texts, fractions and rows of those, long runs of texts among them.
TEST(MUILinearObjectFlattened, GivesTheRowOfAppendingEachChild) {
  std::mt19937 random(515);
  const auto below = [&random](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
  };
  const wchar_t* const texts[] = {L"", L"x", L"+", L"ab"};
  const std::function<MUIObjectPtr(int)> child = [&](int depth) -> MUIObjectPtr {
    switch (below(depth > 1 ? 5 : 6)) {
      case 0: return Fraction(L"1", L"2");
      case 5: {
        MUILinearObject* row = new MUILinearObject();
        for (int k = below(4); k >= 0; --k) row->AddChild(child(depth + 1));
        return MUIObjectPtr(row);
      }
      default: return MUIObjectPtr(texts[below(4)]);
    }
  };
  for (int trial = 0; trial < 300; ++trial) {
    MUILinearObject* row = new MUILinearObject();
    const int count = trial % 10 == 0 ? 300 : 1 + below(12);
    for (int k = 0; k < count; ++k) row->AddChild(child(0));
    const MUIObjectPtr whole(row);
    MUIObjectPtr appended(new MUILinearObject(row->Child(0)));
    for (std::int32_t k = 1; k < row->ChildCount(); ++k) appended.Append(row->Child(k));
    if (Row(appended).ChildCount() == 1) appended = Row(appended).Child(0);
    ExpectSameLayout(row->Flattened(), appended, "trial " + std::to_string(trial));
  }
}

TEST(MUIFunctionals, EditAtTheCursorObjectOnly) {
  MUIObjectPtr denominator(L"2");
  MUIObjectPtr frac(new MUIDivide(MUIObjectPtr(L"1"), denominator));
  MUIObjectPtr root(new MUILinearObject(MUIObjectPtr(L"a"), frac));

  MUICursor cursor(denominator, 1);
  MUIObjectPtr after = root.InsertAtCursor(MUIObjectPtr(L"x"), cursor);
  EXPECT_EQ(after.Get(), root.Get()) << "ancestors keep their identity";
  EXPECT_EQ(after->LinearText(), L"a(1)/(2x)");
  EXPECT_EQ(cursor.position, 2);
  EXPECT_EQ(cursor.object.Get(), static_cast<const MUIDivide&>(*frac).Denominator().Get());

  MUISelection selection(cursor.object, 0, 1);
  after = root.DeleteSelection(selection, cursor);
  EXPECT_EQ(after->LinearText(), L"a(1)/(x)");
  EXPECT_EQ(cursor.position, 0);

  MUIObjectPtr stranger(L"q");
  MUICursor outside(stranger, 0);
  EXPECT_EQ(root.InsertAtCursor(MUIObjectPtr(L"z"), outside)->LinearText(), L"a(1)/(x)");
  EXPECT_EQ(outside.object.Get(), stranger.Get());

  // The root itself holding the cursor is replaced.
  MUIObjectPtr text(L"ab");
  MUICursor atRoot(text, 1);
  EXPECT_EQ(text.InsertAtCursor(MUIObjectPtr(L"c"), atRoot)->LinearText(), L"acb");
}

TEST(MUIFunctionals, FindsTheOutermostPiecewiseHoldingTheCursor) {
  MUIArray* innerGrid = new MUIArray(2, 2);
  MUIObjectPtr cell(L"v");
  innerGrid->Cell(0, 0) = cell;
  MUIObjectPtr inner(new MUIPiecewise(MUIObjectPtr(innerGrid)));
  MUIArray* outerGrid = new MUIArray(2, 2);
  outerGrid->Cell(1, 0) = inner;
  MUIObjectPtr outer(new MUIPiecewise(MUIObjectPtr(outerGrid)));
  MUIObjectPtr root(new MUISqrt(outer));

  // The cell lies in both piecewise layouts; the search stops at the outer one.
  const MUICursor inCell(cell, 1);
  CursorInTypeFunctional onCell(inCell, 13);
  onCell.Visit(root);
  EXPECT_EQ(onCell.Found(), outer.Get());
  MUICursor elsewhere(MUIObjectPtr(L"z"), 0);
  CursorInTypeFunctional nowhere(elsewhere, 13);
  nowhere.Visit(root);
  EXPECT_EQ(nowhere.Found(), nullptr);

  static_cast<MUIPiecewise&>(*outer).AddPiece();
  EXPECT_EQ(outerGrid->Rows(), 3);
  EXPECT_EQ(outerGrid->Columns(), 2);
  EXPECT_TRUE(outerGrid->Cell(2, 0)->IsEmpty());
  EXPECT_TRUE(outerGrid->Cell(2, 1)->IsEmpty());
  EXPECT_EQ(outerGrid->Cell(1, 0).Get(), inner.Get()) << "existing cells keep their places";
}

TEST(MUIFunctionals, FlattensNestedRowsChildrenFirst) {
  MUIObjectPtr inner(new MUILinearObject(MUIObjectPtr(L"b"), MUIObjectPtr(L"c")));
  MUIObjectPtr root(new MUISqrt(MUIObjectPtr(new MUILinearObject(MUIObjectPtr(L"a"), inner))));
  FlattenLinearMathObjectsFunctional flatten;
  flatten.Visit(root);
  const MUIObjectPtr& radicand = static_cast<const MUISqrt&>(*root).Radicand();
  EXPECT_EQ(radicand->KindCode(), 1);
  EXPECT_EQ(radicand->LinearText(), L"abc");
}

}  // namespace
