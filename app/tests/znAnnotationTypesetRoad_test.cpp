// An expression annotation typed in the program's own frame is kept and drawn as a typeset
// formula, its power raised and its fraction stacked, not as the line of characters typed.
#include <gtest/gtest.h>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znItemVisitor.h"
#include "engine/layout/MUIObject.h"
#include "view/tests/support/YieldUntil.h"

namespace znAnnotationTypesetRoad_test {

class AnnotationTypesetRoadTest : public FrameFigureSession {
 protected:
};

TEST_F(AnnotationTypesetRoadTest, ATypedFormulaIsKeptAndDrawnTypeset) {
  struct Case {
    const char* name;
    const char* typed;
    // The drawn formula is at least this many text lines high.
    double lines;
  };
  const Case cases[] = {{"power-over-two", "x^2/2", 1.8}, {"sum", "a+b", 0.5}};
  wxPoint at(250, 200);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.typed);
    Command("DRAW_EXPRESSION_ANNOTATION_MODE");
    ASSERT_TRUE(SingleClick(canvas->ClientToScreen(at)));
    ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; })) << "no editor opened";
    ASSERT_TRUE(YieldUntilKeysReach(canvas));
    simulator.Text(row.typed);
    YieldPending();
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return Edit() == nullptr; })) << "the editor stayed open";
    YieldPending();
    Screenshot(row.name);
    ScreenScreenshot(row.name);
    std::shared_ptr<znExpressionAnnotation> made;
    struct Search : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle& self) override {
        if (dynamic_cast<znExpressionAnnotation*>(&item))
          found = std::dynamic_pointer_cast<znExpressionAnnotation>(self.lock());
      }
      std::shared_ptr<znExpressionAnnotation> found;
    } search;
    document->Accept(search, false);
    made = search.found;
    ASSERT_NE(made, nullptr);
    const MUIObjectPtr& formula = made->GetFormula();
    if (row.lines > 1)
      EXPECT_NE(formula->KindCode(), 1) << "kept as plain text";
    else
      EXPECT_EQ(wxString(formula->LinearText()), wxString(row.typed));
    Paint();
    const znItemExtentStore::Entry* drawn = view->itemExtents.Find(made);
    ASSERT_NE(drawn, nullptr);
    const int line = canvas->GetCharHeight();
    EXPECT_GE(drawn->bounds.height, row.lines * line)
        << drawn->bounds.height << " high, a line is " << line;
    at.y += 200;
  }
}

}  // namespace znAnnotationTypesetRoad_test
