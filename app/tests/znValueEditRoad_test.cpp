// The main road's value edit in the program's own frame, with real undo snapshots and the real
// pointer and keyboard: a triangle's side |AB| = 5 is double-clicked, "7" typed and Enter
// pressed; the side becomes 7 as one step, and one undo gives 5 again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znFrame.h"
#include "document/items/znDistanceConstraint.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/FormulaEditor.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocFileStorage.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxDocManagerEx.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znValueEditRoad_test {

class ValueEditRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    Paint();
  }

  // The document's distance constraint, found afresh: an undo rebuilds every item.
  std::shared_ptr<znDistanceConstraint> Constraint() {
    struct Find : znItemVisitor {
      void VisitDistanceConstraint(znDistanceConstraint&, const znItemHandle& self) override {
        found = std::dynamic_pointer_cast<znDistanceConstraint>(self.lock());
      }
      std::shared_ptr<znDistanceConstraint> found;
    } find;
    document->Accept(find, false);
    return find.found;
  }
  // The side the constraint holds, measured between its two points.
  double Side() { return FrameFigureSession::Side(Constraint()); }
};

TEST_F(ValueEditRoadTest, DoubleClickTypeSevenAndEnterSetsTheSideAsOneUndoableStep) {
  RegisterSymbolicGeometryKinds();
  const auto a = PointAt({300, 450}), b = PointAt({420, 450}), c = PointAt({360, 350});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(document->AddLineSegment(b, c), nullptr);
  ASSERT_NE(document->AddLineSegment(c, a), nullptr);
  ASSERT_NE(
      document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(5))))),
      nullptr);
  ASSERT_NEAR(Side(), 5, 1e-9);
  Paint();
  Screenshot("triangle");
  const std::size_t before = Steps();
  ASSERT_GT(before, 0u);

  // The value label is the constraint's part 1.
  ASSERT_TRUE(OpenValueEditor(Constraint())) << "no editor opened";
  EXPECT_EQ(view->GetCurrentModeId(), kEditSymbolicModeId);
  Screenshot("editor-open");
  ASSERT_TRUE(TypeIntoEditor('7', "7"));
  Screenshot("typed-seven");
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("side-seven");

  EXPECT_NEAR(Side(), 7, 1e-9);
  ASSERT_EQ(Steps(), before + 1);
  EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Edit Symbolic Value");

  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_NEAR(Side(), 5, 1e-9);
  Paint();
  Screenshot("undone");
}

}  // namespace znValueEditRoad_test
