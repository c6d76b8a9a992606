// Points made by the Construct menu in the frame are named like drawn ones: a midpoint and an
// intersection each come with their name label, drawn beside them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znPoint.h"
#include "view/tests/support/YieldUntil.h"

namespace znConstructionLabelRoad_test {

// Runs two construction commands through the frame and checks that each adds one undo step and one
// point, whose name label is then drawn. Each table row builds and selects its own figure; the
// shared loop clears the document, prepares the row, counts, sends the command and compares.
// Points() is called before and after the command, so the new point shows up as the difference.
class ConstructionLabelRoadTest : public FrameFigureSession {
 protected:
  std::vector<znItemHandle> Points() {
    struct Search : znItemVisitor {
      void VisitPoint(znPoint&, const znItemHandle& self) override { found.push_back(self); }
      std::vector<znItemHandle> found;
    } search;
    document->Accept(search, false);
    return search.found;
  }
};

TEST_F(ConstructionLabelRoadTest, AConstructedPointComesWithItsNameLabel) {
  struct Case {
    const char* name;
    const char* command;
    // Makes the figure and selects what the command takes.
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"midpoint", "CONSTRUCT_MIDPOINT",
       [this] {
         const auto a = PointAt({260, 420}), b = PointAt({460, 380});
         ASSERT_NE(document->AddLineSegment(a, b), nullptr);
         SelectOnly({a, b});
       }},
      {"intersection", "CONSTRUCT_INTERSECTION",
       [this] {
         // The diagonals of one square, crossing at canvas point (360, 400), so the segments do
         // have an intersection.
         const auto a = PointAt({260, 300}), b = PointAt({460, 500});
         const auto c = PointAt({260, 500}), d = PointAt({460, 300});
         const auto ab = document->AddLineSegment(a, b);
         const auto cd = document->AddLineSegment(c, d);
         ASSERT_NE(ab, nullptr);
         ASSERT_NE(cd, nullptr);
         SelectOnly({ab, cd});
       }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    document->SelectAll();
    document->RemoveSelectedItems();
    row.prepare();
    // A failed ASSERT in prepare leaves only that lambda, so the test has to stop here itself.
    if (HasFatalFailure()) return;
    // Counted after clearing and preparing, so the figure's own points and steps stay out of the
    // comparison.
    const std::size_t before = Points().size();
    const std::size_t steps = Steps();
    Command(row.command);
    YieldPending();
    ASSERT_EQ(Steps(), steps + 1) << "the command did nothing";
    const std::vector<znItemHandle> after = Points();
    ASSERT_EQ(after.size(), before + 1);
    // Relies on the visitor reaching the newest point last.
    const znItemHandle made = after.back();
    const auto label = document->FindLabelForPoint(made.lock()).lock();
    ASSERT_NE(label, nullptr) << "the new point has no name label";
    // Painting comes before the lookup below, which reads the label's drawn bounds.
    Paint();
    Screenshot(row.name);
    const znItemExtentStore::Entry* drawn = view->itemExtents.Find(label);
    ASSERT_NE(drawn, nullptr) << "the label did not draw";
    EXPECT_FALSE(drawn->bounds.IsEmpty());
  }
}

}  // namespace znConstructionLabelRoad_test
