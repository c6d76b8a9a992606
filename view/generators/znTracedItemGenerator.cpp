// The generators of the trace tools.
#include "view/generators/znTracedItemGenerator.h"

#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/figure_engine.h"
#include "view/generators/znGeneratorRow.h"

namespace znTracedItemGeneratorFile {

// Not selection commands: the trace tools arm them.
const znGeneratorRow kArcRow{.command = "DRAW_ARC", .name = "Add Arc", .valueEdit = true};
// As in the arc's row, valueEdit is on; the value here is the point count that Generate creates as
// a new variable.
const znGeneratorRow kCurveApproximationRow{
    .command = "DRAW_CURVE_APPROXIMATION", .name = "Add Curve Approximation", .valueEdit = true};

// A document without an item set counts as 0 both before and after an add, so nothing is then
// reported as created.
std::size_t ItemCount(const znDoc& document) {
  return document.itemSet ? document.itemSet->Size() : 0;
}

}  // namespace znTracedItemGeneratorFile

// Keeps the traced stretch until Generate runs. The flag becomes a byte, 1 or 0, which the arc's
// Generate turns back into a bool.
znDrawView::TracedItemGenerator::TracedItemGenerator(
    const znGeneratorRow& r, const znItemHandle& traced, const ZQReal& start, const ZQReal& end,
    bool wholeCurve, const std::shared_ptr<znItem>& startAt, const std::shared_ptr<znItem>& endAt)
    : ItemGenerator(r),
      startParameter(start),
      endParameter(end),
      curve(traced),
      whole(wholeCurve ? 1 : 0),
      startPoint(startAt),
      endPoint(endAt) {}

// Tells a new item from an equal one found by the growth of the item set: from 7 to 8 sets
// created, while 7 staying 7 leaves it alone. The caller must take the earlier count before its
// add. An empty item is stored and returned as it is.
znItemHandle znDrawView::TracedItemGenerator::Counted(znDoc& document,
                                                      const std::shared_ptr<znItem>& item,
                                                      std::size_t before) {
  if (item && znTracedItemGeneratorFile::ItemCount(document) > before) created = 1;
  made = item;
  return item;
}

znDrawView::ArcGenerator::ArcGenerator(const znItemHandle& traced, const ZQReal& start,
                                       const ZQReal& end, bool wholeCurve,
                                       const std::shared_ptr<znItem>& startAt,
                                       const std::shared_ptr<znItem>& endAt)
    : TracedItemGenerator(znTracedItemGeneratorFile::kArcRow, traced, start, end, wholeCurve,
                          startAt, endAt) {}

znItemHandle znDrawView::ArcGenerator::Generate(znDoc& document) {
  // Taken in a statement of its own, because the order in which a call's arguments are evaluated
  // is not fixed: read inside the call below, it could already include the new arc.
  const std::size_t before = znTracedItemGeneratorFile::ItemCount(document);
  return Counted(
      document,
      document.AddArc(curve, startParameter, endParameter, startPoint, endPoint, whole != 0),
      before);
}

znDrawView::CurveApproximationGenerator::CurveApproximationGenerator(
    const znItemHandle& traced, const ZQReal& start, const ZQReal& end, bool wholeCurve,
    const std::shared_ptr<znItem>& startAt, const std::shared_ptr<znItem>& endAt)
    : TracedItemGenerator(znTracedItemGeneratorFile::kCurveApproximationRow, traced, start, end,
                          wholeCurve, startAt, endAt) {}

znItemHandle znDrawView::CurveApproximationGenerator::Generate(znDoc& document) {
  figure_engine* engine = document.GetEngine();
  // Without an engine there is no name or variable to make, so it leaves before made and created
  // are touched.
  if (!engine) return znItemHandle();
  const std::size_t before = znTracedItemGeneratorFile::ItemCount(document);
  // The count is a variable of its own, so that editing it is editing the approximation.
  SymScalar count(engine->next_name(11, false), ZQReal(kStartPoints), true);
  // Registered before the add, so that the figure already knows the variable when the
  // approximation is built on it.
  engine->variables().variables().Add(count);
  return Counted(document,
                 document.AddCurveApproximation(curve, startParameter, endParameter, count,
                                                startPoint, endPoint),
                 before);
}
