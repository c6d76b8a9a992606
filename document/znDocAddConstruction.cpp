// The construction adds of the document: a free point or line placed near its place and tied
// down by ordinary constraints (midpoint, perpendicular and parallel lines, perpendicular
// bisector), and the transform entry points that choose a kind.
#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocConstructionScope.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/s_line.h"

namespace znDocAddConstructionLocal {

// The auxiliary object leaves the engine with everything tied to it; the engine's notices take
// its items out.
void RemoveAuxiliary(znDoc& document, const std::shared_ptr<znItem>& auxiliary) {
  const gobject_ptr object = auxiliary ? auxiliary->GetGeometry() : gobject_ptr();
  if (object && document.engine)
    document.engine->remove_object(object.Get(), document.engine->object_creation_handler(), false);
}

// The given line and point, when they are a line item and a point item.
bool LineAndPoint(const znItemHandle& line, const znItemHandle& point,
                  std::shared_ptr<znLine>& lineItem, std::shared_ptr<znPoint>& pointItem) {
  lineItem = AsPtr<znLine>(line.lock());
  pointItem = AsPtr<znPoint>(point.lock());
  return lineItem && pointItem && lineItem->GetGeometry() && pointItem->GetGeometry();
}

// The transform add in a step of its own, named as the transform tools name theirs (inside a
// tool's step it merges into that one); stored only when an image or a transform was made.
std::shared_ptr<znItem> TransformCommand(znDoc& document, const std::vector<znItemHandle>& items,
                                         const znItemHandle& definition, const znValuePtr& value,
                                         int kind, const char* name) {
  if (!document.itemSet || !document.GetEngine()) return nullptr;
  const std::size_t before = document.itemSet->Size();
  znDocUndo undo(&document, wxGetTranslation(name));
  znDocResolveConstraints lock(&document);
  std::shared_ptr<znItem> result = document.AddTransform(items, definition, value, kind);
  if (result || document.itemSet->Size() != before) {
    document.Modify(true);
    undo.discard = 0;
  }
  return result;
}

}  // namespace znDocAddConstructionLocal

std::shared_ptr<znItem> znDoc::AddMidpoint(const znItemHandle& a, const znItemHandle& b) {
  using namespace znDocAddConstructionLocal;
  if (!itemSet || !GetEngine()) return nullptr;
  znDocConstructionScope scope(this, wxGetTranslation("Add Midpoint"));
  // The middle of two points only.
  if (!Is<znPoint>(a.lock()) || !Is<znPoint>(b.lock())) return nullptr;
  // Started where it belongs: from anywhere else the solve may move a or b to suit it.
  const s_point from = a.lock()->GetAnchorPoint(), to = b.lock()->GetAnchorPoint();
  const s_point middle((from.x + to.x) / ZQReal(2), (from.y + to.y) / ZQReal(2));
  const std::shared_ptr<znItem> point = AddPoint(middle, 1, ZQReal(0));
  if (!point) return nullptr;
  std::shared_ptr<znItem> result = AddMidpointConstraint(a, b, point);
  if (result)
    scope.Keep();
  else
    RemoveAuxiliary(*this, point);
  return result;
}

std::shared_ptr<znItem> znDoc::AddPerpendicularLine(const znItemHandle& line,
                                                    const znItemHandle& point) {
  using namespace znDocAddConstructionLocal;
  if (!itemSet || !GetEngine()) return nullptr;
  znDocConstructionScope scope(this, wxGetTranslation("Add Perpendicular Line"));
  std::shared_ptr<znLine> lineItem;
  std::shared_ptr<znPoint> pointItem;
  if (!LineAndPoint(line, point, lineItem, pointItem)) return nullptr;
  // Through the point, its normal along the given line.
  const s_line given = lineItem->GetLineGeometry();
  const s_line start(s_vector(-given.normal.y, given.normal.x), pointItem->GetAnchorPoint());
  const std::shared_ptr<znItem> made = AddLineInfinite(start, {});
  if (!made) return nullptr;
  AddIncidence(pointItem, made);
  std::shared_ptr<znItem> result = AddPerpendicularConstraint(lineItem, made);
  if (result) {
    SetItemHidden(result, false);
    scope.Keep();
  } else {
    RemoveAuxiliary(*this, made);
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddPerpendicularBisector(const znItemHandle& a,
                                                        const znItemHandle& b) {
  using namespace znDocAddConstructionLocal;
  if (!itemSet || !GetEngine()) return nullptr;
  znDocConstructionScope scope(this, wxGetTranslation("Add Perpendicular Bisector"));
  // Started as the bisector itself, so that the solve moves neither point.
  s_line start;
  const auto first = a.lock(), second = b.lock();
  if (first && second) {
    const s_point from = first->GetAnchorPoint(), to = second->GetAnchorPoint();
    const s_vector along = to - from;
    if (along.length() > ZQReal(0))
      start = s_line(along, s_vector((from.x + to.x) / ZQReal(2), (from.y + to.y) / ZQReal(2)));
  }
  const std::shared_ptr<znItem> made = AddLineInfinite(start, {});
  if (!made) return nullptr;
  std::shared_ptr<znItem> result = AddPerpendicularBisectorConstraint(a, b, made);
  if (result)
    scope.Keep();
  else
    RemoveAuxiliary(*this, made);
  return result;
}

std::shared_ptr<znItem> znDoc::AddParallelLine(const znItemHandle& line,
                                               const znItemHandle& point) {
  using namespace znDocAddConstructionLocal;
  if (!itemSet || !GetEngine()) return nullptr;
  znDocConstructionScope scope(this, wxGetTranslation("Add Parallel Line"));
  std::shared_ptr<znLine> lineItem;
  std::shared_ptr<znPoint> pointItem;
  if (!LineAndPoint(line, point, lineItem, pointItem)) return nullptr;
  // Through the point, with the given line's normal.
  const s_line start(lineItem->GetLineGeometry().normal, pointItem->GetAnchorPoint());
  const std::shared_ptr<znItem> made = AddLineInfinite(start, {});
  if (!made) return nullptr;
  AddIncidence(pointItem, made);
  // The line is the result whatever the group does: it stays, so does its step.
  AddParallelConstraint(lineItem, made, true);
  scope.Keep();
  return made;
}

std::shared_ptr<znItem> znDoc::AddRotation(const std::vector<znItemHandle>& items,
                                           const znItemHandle& centre, const znValuePtr& angle) {
  if (angle) SetValueMode(angle, true);
  return znDocAddConstructionLocal::TransformCommand(*this, items, centre, angle, 0,
                                                     "Add Rotation");
}

std::shared_ptr<znItem> znDoc::AddDilation(const std::vector<znItemHandle>& items,
                                           const znItemHandle& centre, const znValuePtr& factor) {
  return znDocAddConstructionLocal::TransformCommand(*this, items, centre, factor, 1,
                                                     "Add Dilation");
}

std::shared_ptr<znItem> znDoc::AddTranslation(const std::vector<znItemHandle>& items,
                                              const znItemHandle& vector) {
  return znDocAddConstructionLocal::TransformCommand(*this, items, vector, znValuePtr(), 2,
                                                     "Add Translation");
}

std::shared_ptr<znItem> znDoc::AddReflection(const std::vector<znItemHandle>& items,
                                             const znItemHandle& mirror) {
  return znDocAddConstructionLocal::TransformCommand(*this, items, mirror, znValuePtr(), 3,
                                                     "Add Reflection");
}
