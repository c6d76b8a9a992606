// The area under an arc of a graph y = f(x): the arc's ends dropped onto the x axis, joined to
// it at right angles, and the region the arc, the two drops and the stretch of axis close, put
// behind the figure as one step.
#include <list>
#include <memory>

#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znArc.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "view/znDrawView.h"

namespace znDrawViewAreaUnderArcLocal {

// The first selected item as an arc of an untransformed Cartesian graph; null otherwise.
std::shared_ptr<znArc> ArcOfAGraph(znDoc& document) {
  auto arc = AsPtr<znArc>(document.GetFirstSelectedItem().lock());
  if (!arc) return nullptr;
  auto graph = AsPtr<znCartesianFunction>(arc->GetCurve().lock());
  if (!graph || graph->transformFlag) return nullptr;
  return arc;
}

}  // namespace znDrawViewAreaUnderArcLocal

bool znDrawView::ConstructAreaUnderArc(bool checkOnly) {
  using namespace znDrawViewAreaUnderArcLocal;
  znDoc* document = GetDoc();
  if (!document) return false;
  const std::shared_ptr<znArc> arc = ArcOfAGraph(*document);
  if (!arc) return false;
  if (checkOnly) return true;
  const auto p1 = AsPtr<znPoint>(arc->GetStartPoint().lock());
  const auto p2 = AsPtr<znPoint>(arc->GetEndPoint().lock());
  if (!p1 || !p2) return true;
  s_point at1, at2;
  p1->GetNumericPosition(at1);
  p2->GetNumericPosition(at2);

  const std::shared_ptr<znItem> axis = document->GetXAxis();
  const auto f1 = document->AddPoint(s_point(at1.x, ZQReal(0)), true, ZQReal(0));
  const auto f2 = document->AddPoint(s_point(at2.x, ZQReal(0)), true, ZQReal(0));
  document->AddIncidence(axis, f1);
  document->AddIncidence(axis, f2);
  const auto s1 = document->AddLineSegment(p1, f1);
  const auto s2 = document->AddLineSegment(p2, f2);
  document->AddPerpendicularConstraint(axis, s1);
  document->AddPerpendicularConstraint(axis, s2);
  const auto s3 = document->AddLineSegment(f1, f2);

  std::list<znItemHandle> sides{arc};
  for (const auto& side : {s1, s2, s3})
    if (side) sides.push_back(side);
  document->SetItemsSelected(sides, true, true);
  // The engine's polygon path follows the selection.
  document->OnSelectionChanged();
  const auto region = document->AddPolygon({});
  document->ClearSelection();
  if (region) {
    document->ArrangeItem(region, 2, 1);
    document->SetItemsSelected({region}, true, true);
  }
  document->OnSelectionChanged();
  return true;
}

void znDrawView::OnConstructAreaUnderArc(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  znDocUndo undo(document, wxGetTranslation("Construct Area Under Arc"));
  if (ConstructAreaUnderArc(false)) undo.discard = 0;
}

void znDrawView::OnUpdateConstructAreaUnderArc(wxUpdateUIEvent& event) {
  // The conflict lock does not hold this command back.
  event.Enable(ConstructAreaUnderArc(true));
}
