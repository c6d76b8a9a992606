// The construction adds: a free point or line placed near its place and tied down by ordinary
// constraints (midpoint, perpendicular and parallel lines, perpendicular bisector), and the
// transform entry points that choose a kind.
#include "document/edit/znDocAddConstruction.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddPoint.h"
#include "document/edit/znDocAddPointOnObjects.h"
#include "document/edit/znDocAddRelation.h"
#include "document/edit/znDocAddShape.h"
#include "document/edit/znDocAddTransform.h"
#include "document/edit/znDocConstructionScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "geometry/numeric/s_line.h"

namespace {

using znDocAddParts::RemoveAuxiliary;

// The given line and point, when they are a line item and a point item.
bool LineAndPoint(const znItemHandle& line, const znItemHandle& point,
                  std::shared_ptr<znLine>& lineItem, std::shared_ptr<znPoint>& pointItem) {
  lineItem = AsPtr<znLine>(line.lock());
  pointItem = AsPtr<znPoint>(point.lock());
  return lineItem && pointItem && lineItem->GetGeometry() && pointItem->GetGeometry();
}

}  // namespace

std::shared_ptr<znItem> znDocAddConstruction::AddMidpoint(const znItemHandle& a,
                                                          const znItemHandle& b) {
  if (!context_.HasItemSet() || !context_.FigureEngine()) return nullptr;
  znDocConstructionScope scope(context_, wxGetTranslation("Add Midpoint"));
  // The middle of two points only.
  if (!Is<znPoint>(a.lock()) || !Is<znPoint>(b.lock())) return nullptr;
  // Started where it belongs: from anywhere else the solve may move a or b to suit it.
  const s_point from = a.lock()->GetAnchorPoint(), to = b.lock()->GetAnchorPoint();
  const s_point middle((from.x + to.x) / ZQReal(2), (from.y + to.y) / ZQReal(2));
  const std::shared_ptr<znItem> point = znDocAddPoint(context_).Add(middle, 1, ZQReal(0));
  if (!point) return nullptr;
  std::shared_ptr<znItem> result = znDocAddRelation(context_).AddMidpointConstraint(a, b, point);
  if (result) {
    // Named like every other new point.
    znDocAddPointOnObjects(context_).AddLabel(point);
    scope.Keep();
  } else
    RemoveAuxiliary(context_, point);
  return result;
}

std::shared_ptr<znItem> znDocAddConstruction::AddPerpendicularLine(const znItemHandle& line,
                                                                   const znItemHandle& point) {
  if (!context_.HasItemSet() || !context_.FigureEngine()) return nullptr;
  znDocConstructionScope scope(context_, wxGetTranslation("Add Perpendicular Line"));
  std::shared_ptr<znLine> lineItem;
  std::shared_ptr<znPoint> pointItem;
  if (!LineAndPoint(line, point, lineItem, pointItem)) return nullptr;
  // Through the point, its normal along the given line.
  const s_line given = lineItem->GetLineGeometry();
  const s_line start(s_vector(-given.normal.y, given.normal.x), pointItem->GetAnchorPoint());
  const std::shared_ptr<znItem> made = znDocAddShape(context_).AddLineInfinite(start, {});
  if (!made) return nullptr;
  znDocAddRelation relations(context_);
  relations.AddIncidence(pointItem, made);
  std::shared_ptr<znItem> result = relations.AddPerpendicularConstraint(lineItem, made);
  if (result) {
    context_.SetItemHidden(result, false);
    scope.Keep();
  } else {
    RemoveAuxiliary(context_, made);
  }
  return result;
}

std::shared_ptr<znItem> znDocAddConstruction::AddPerpendicularBisector(const znItemHandle& a,
                                                                       const znItemHandle& b) {
  if (!context_.HasItemSet() || !context_.FigureEngine()) return nullptr;
  znDocConstructionScope scope(context_, wxGetTranslation("Add Perpendicular Bisector"));
  // Started as the bisector itself, so that the solve moves neither point.
  s_line start;
  const auto first = a.lock(), second = b.lock();
  if (first && second) {
    const s_point from = first->GetAnchorPoint(), to = second->GetAnchorPoint();
    const s_vector along = to - from;
    if (along.length() > ZQReal(0))
      start = s_line(along, s_vector((from.x + to.x) / ZQReal(2), (from.y + to.y) / ZQReal(2)));
  }
  const std::shared_ptr<znItem> made = znDocAddShape(context_).AddLineInfinite(start, {});
  if (!made) return nullptr;
  std::shared_ptr<znItem> result =
      znDocAddRelation(context_).AddPerpendicularBisectorConstraint(a, b, made);
  if (result)
    scope.Keep();
  else
    RemoveAuxiliary(context_, made);
  return result;
}

std::shared_ptr<znItem> znDocAddConstruction::AddParallelLine(const znItemHandle& line,
                                                              const znItemHandle& point) {
  if (!context_.HasItemSet() || !context_.FigureEngine()) return nullptr;
  znDocConstructionScope scope(context_, wxGetTranslation("Add Parallel Line"));
  std::shared_ptr<znLine> lineItem;
  std::shared_ptr<znPoint> pointItem;
  if (!LineAndPoint(line, point, lineItem, pointItem)) return nullptr;
  // Through the point, with the given line's normal.
  const s_line start(lineItem->GetLineGeometry().normal, pointItem->GetAnchorPoint());
  const std::shared_ptr<znItem> made = znDocAddShape(context_).AddLineInfinite(start, {});
  if (!made) return nullptr;
  znDocAddRelation relations(context_);
  relations.AddIncidence(pointItem, made);
  // The line is the result whatever the group does: it stays, so does its step.
  relations.AddParallelConstraint(lineItem, made, znItemHandle(), true);
  scope.Keep();
  return made;
}

std::shared_ptr<znItem> znDocAddConstruction::AddRotation(const std::vector<znItemHandle>& items,
                                                          const znItemHandle& centre,
                                                          const znValuePtr& angle) {
  if (angle) SetValueMode(angle, true);
  return TransformCommand(items, centre, angle, 0, "Add Rotation");
}

std::shared_ptr<znItem> znDocAddConstruction::AddDilation(const std::vector<znItemHandle>& items,
                                                          const znItemHandle& centre,
                                                          const znValuePtr& factor) {
  return TransformCommand(items, centre, factor, 1, "Add Dilation");
}

std::shared_ptr<znItem> znDocAddConstruction::AddTranslation(const std::vector<znItemHandle>& items,
                                                             const znItemHandle& vector) {
  return TransformCommand(items, vector, znValuePtr(), 2, "Add Translation");
}

std::shared_ptr<znItem> znDocAddConstruction::AddReflection(const std::vector<znItemHandle>& items,
                                                            const znItemHandle& mirror) {
  return TransformCommand(items, mirror, znValuePtr(), 3, "Add Reflection");
}

// Inside a tool's step the transform's own merges into that one; it is stored only when an
// image or a transform was made.
std::shared_ptr<znItem> znDocAddConstruction::TransformCommand(
    const std::vector<znItemHandle>& items, const znItemHandle& definition, const znValuePtr& value,
    int kind, const char* name) {
  if (!context_.HasItemSet() || !context_.FigureEngine()) return nullptr;
  const std::size_t before = context_.ItemCount();
  znDocUndo undo(context_.StepDocument(), wxGetTranslation(name));
  znEditSolveLock lock(&context_);
  std::shared_ptr<znItem> result = znDocAddTransform(context_).Add(items, definition, value, kind);
  if (result || context_.ItemCount() != before) {
    context_.MarkModified();
    undo.discard = 0;
  }
  return result;
}
