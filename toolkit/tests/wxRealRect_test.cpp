// Tests of the rectangle in doubles.
#include "toolkit/wxRealRect.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

namespace wxRealRect_test {

// Rectangles in doubles are built, extended, scaled and compared with exact expected values, which
// works because the inputs give results without rounding error.
TEST(wxRealRect, FromTwoPointsIsNonNegative) {
  EXPECT_EQ(wxRealRect(wxRealPoint(3, 5), wxRealPoint(1, 9)), wxRealRect(1, 5, 2, 4));
  EXPECT_EQ(wxRealRect(wxRealPoint(1, 9), wxRealPoint(3, 5)), wxRealRect(1, 5, 2, 4));
}

TEST(wxRealRect, ContainsExcludesFarEdges) {
  const wxRealRect r(0, 0, 2, 1);
  EXPECT_TRUE(r.Contains(0, 0));
  EXPECT_TRUE(r.Contains(1.999, 0.999));
  EXPECT_FALSE(r.Contains(2, 0.5));
  EXPECT_FALSE(r.Contains(1, 1));
  EXPECT_FALSE(r.Contains(-0.001, 0.5));
}

TEST(wxRealRect, UnionExtendAndScale) {
  wxRealRect a(0, 0, 1, 1);
  EXPECT_EQ(a.Union(wxRealRect(2, -1, 1, 1)), wxRealRect(0, -1, 3, 2));
  a.Extend(-2, 3);
  EXPECT_EQ(a, wxRealRect(-2, 0, 3, 3));
  a.Extend(4, -1);
  EXPECT_EQ(a, wxRealRect(-2, -1, 6, 4));
  wxRealRect s(10, 10, 4, 2);
  // The centre (12, 11) stays put while 4 by 2 doubles to 8 by 4, so the corner moves to (8, 9).
  s.ScaleAboutCentre(2);
  EXPECT_EQ(s, wxRealRect(8, 9, 8, 4));
  EXPECT_EQ(wxRealRect(1, 1, 2.9, 3).CentreRounded(), wxRealPoint(2, 2));
  // At scale 10 both sides fall into the same whole steps: 10 and 19 give 1, 20 and 29 give 2, 5
  // and 9 give 0. An x of 20 gives 2 and differs.
  EXPECT_TRUE(wxRealRect(10, 20, 5, 5).EqualsAtScale(wxRealRect(19, 29, 9, 9), 10));
  EXPECT_FALSE(wxRealRect(10, 20, 5, 5).EqualsAtScale(wxRealRect(20, 29, 9, 9), 10));
}

}  // namespace wxRealRect_test
