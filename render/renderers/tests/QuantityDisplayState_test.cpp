// Tests of what the quantity renderers store on their items while painting (label sizes and
// clearances, the direction mark's crowded state): an opened figure painted three times stays
// unmodified with its undo history, and it writes the same text before and after the paints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znArcDistanceAnnotationImage.h"
#include "render/renderers/znArcDistanceMeasureImage.h"
#include "render/renderers/znCircleRadiusAnnotationImage.h"
#include "render/renderers/znCircleRadiusConstraintImage.h"
#include "render/renderers/znCircleRadiusMeasureImage.h"
#include "render/renderers/znCoordinateAnnotationImage.h"
#include "render/renderers/znCoordinateConstraintImage.h"
#include "render/renderers/znCoordinateMeasureImage.h"
#include "render/renderers/znDirectionAnnotationImage.h"
#include "render/renderers/znDirectionConstraintImage.h"
#include "render/renderers/znDirectionMeasureImage.h"
#include "render/renderers/znDistanceAnnotationImage.h"
#include "render/renderers/znDistanceConstraintImage.h"
#include "render/renderers/znDistanceMeasureImage.h"

namespace QuantityDisplayState_test {

// Builds a figure of distances, radii, arc lengths, directions and coordinates, and passes its
// items to a list of quantity renderers that draw into the fixture's context. The test writes that
// figure to bytes, reads them into a second document and compares that document's modified flag,
// undo record and text around the paints. The figure built by calls then goes through the same
// Paint helper, so both ways of coming by a document are covered.
class QuantityDisplayStateTest : public RendererFigure {
 protected:
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  static MUIObjectPtr Formula(const wchar_t* text) { return MUIObjectPtr(std::wstring(text)); }

  // Every member of the five families, made through the document's adds and solved: distances
  // on a side, radii and an arc on a circle, directions and slopes of the side, coordinates.
  void MakeFigure() {
    // The places already satisfy the constraints added below: a and b are 10 apart, and the circle
    // round b passes through (14, 3), at a distance of sqrt(16 + 9) = 5. Changing a point here
    // means changing the matching Number too, or the solver has to move the figure.
    const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto b = document.AddPoint(s_point(10, 0), 0, ZQReal(0));
    const auto c = document.AddPoint(s_point(3, 8), 0, ZQReal(0));
    const auto side = document.AddLineSegment(a, c);
    const auto circle = document.AddCircle(b, document.AddPoint(s_point(14, 3), 0, ZQReal(0)));
    const auto arc = document.AddArc(circle, ZQReal(0.2), ZQReal(2), nullptr, nullptr);
    ASSERT_TRUE(a && b && c && side && circle && arc);
    Settle();
    const std::vector<std::shared_ptr<znItem>> made = {
        document.AddDistanceConstraint(a, b, Number(10)),
        document.AddDistanceMeasure(a, c, 1, nullptr, nullptr, false),
        document.AddDistanceAnnotation(b, c, Formula(L"d")),
        document.AddCircleRadiusConstraint(circle, Number(5)),
        document.AddCircleRadiusMeasure(circle, 1, nullptr, nullptr, false),
        document.AddCircleRadiusAnnotation(circle, Formula(L"r")),
        document.AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false),
        document.AddArcDistanceAnnotation(arc, Formula(L"s")),
        document.AddDirectionMeasure(side, 1, 1, nullptr, nullptr, false),
        document.AddDirectionMeasure(side, 0, 1, nullptr, nullptr, false),
        document.AddDirectionAnnotation(side, 1, Formula(L"t")),
        document.AddCoordinateMeasure(c, 1, nullptr, nullptr, false),
        document.AddCoordinateAnnotation(a, Formula(L"p")),
    };
    // Checked before solving, so that a refused add is reported here and the loop below never
    // dereferences a null item.
    for (const auto& item : made) ASSERT_NE(item, nullptr);
    SolveAndUpdate();
    // Items that are not symbolic results fail the cast and are passed over; the others go to the
    // fixture's Finished once the solve has run.
    for (const auto& item : made)
      if (auto* quantity = dynamic_cast<znItemSymbolicResult*>(item.get())) Finished(*quantity);
  }

  // One paint of every item through every quantity renderer (each draws only its own kind).
  void Paint(znDoc& figure) {
    // Gathers the handles first and paints afterwards, so no renderer runs while the document is
    // still walking its items.
    struct Collect : znItemVisitor {
      void VisitItem(znItem&, const znItemHandle& self) override { items.push_back(self); }
      std::vector<znItemHandle> items;
    } collect;
    figure.Accept(collect, true);
    for (const znItemHandle& item : collect.items)
      for (znItemImage* image : images) {
        // Each pairing of an item with a renderer gets its own recording, opened and closed around
        // a single Draw.
        dc.BeginExtentRecording(0);
        image->Draw(&dc, &geometry, item);
        dc.EndExtentRecording();
      }
  }

  znDistanceConstraintImage distanceConstraint;
  znDistanceMeasureImage distanceMeasure;
  znDistanceAnnotationImage distanceAnnotation;
  znCircleRadiusConstraintImage radiusConstraint;
  znCircleRadiusMeasureImage radiusMeasure;
  znCircleRadiusAnnotationImage radiusAnnotation;
  znArcDistanceMeasureImage arcMeasure;
  znArcDistanceAnnotationImage arcAnnotation;
  znDirectionConstraintImage directionConstraint;
  znDirectionMeasureImage directionMeasure;
  znDirectionAnnotationImage directionAnnotation;
  znCoordinateConstraintImage coordinateConstraint;
  znCoordinateMeasureImage coordinateMeasure;
  znCoordinateAnnotationImage coordinateAnnotation;
  // Paint reaches the renderers only through this list, so a renderer added above must be entered
  // here as well. The list stays below them because members are initialised in order of
  // declaration, and an address may be converted to the base pointer only once construction of its
  // object has begun.
  std::vector<znItemImage*> images = {
      &distanceConstraint,  &distanceMeasure,     &distanceAnnotation,  &radiusConstraint,
      &radiusMeasure,       &radiusAnnotation,    &arcMeasure,          &arcAnnotation,
      &directionConstraint, &directionMeasure,    &directionAnnotation, &coordinateConstraint,
      &coordinateMeasure,   &coordinateAnnotation};
};

TEST_F(QuantityDisplayStateTest, PaintsOfAnOpenedFigureChangeNeitherItsStateNorItsText) {
  MakeFigure();
  const std::string saved = WriteItemsBytes(&document);
  round_trip::Document opened;
  // Read returns something that is empty on success, so anything in it stops the test.
  ASSERT_TRUE(round_trip::Read(opened.document, saved).empty());
  // Clears the flag after reading, so that a set flag at the end can only come from what follows.
  opened.document.Modify(false);
  // A copy, not a reference: comparing the live history with itself would always succeed.
  const auto steps = opened.document.storedSteps;
  const int level = opened.document.undoLevel;
  const std::wstring before = WriteItemsText(&opened.document);
  std::size_t drawn = 0;
  for (int i = 0; i < 3; ++i) {
    // Cleared before each paint, so drawn ends as the count of the third paint alone and not a sum
    // over all three.
    Calls().clear();
    Paint(opened.document);
    drawn = Calls().size();
  }
  // Guards the checks below, which would also hold if the renderers had drawn nothing.
  EXPECT_GT(drawn, 100u) << "the figure was drawn";
  EXPECT_FALSE(opened.document.IsModified());
  EXPECT_EQ(opened.document.storedSteps, steps);
  EXPECT_EQ(opened.document.undoLevel, level);
  EXPECT_EQ(WriteItemsText(&opened.document), before);
  // The figure made here too: its paints store sizes on the items and write nothing of them.
  Settle();
  // Taken after Settle, so whatever settling changes is already part of the text compared below.
  const std::wstring made = WriteItemsText(&document);
  Paint(document);
  // No Modify(false) comes before this paint, so the check also relies on Settle leaving the
  // document unmodified.
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(WriteItemsText(&document), made);
}

}  // namespace QuantityDisplayState_test
