// The figure's extent: each shown item's recorded shapes, stopping ten window widths out.
#include "view/znExtentVisitor.h"

#include "document/znDoc.h"
#include "document/znItem.h"
#include "render/drawing/tqShapeSet.h"
#include "toolkit/wxRectEx.h"
#include "view/znDrawView.h"

znExtentVisitor::znExtentVisitor(znDrawView* view, znDoc* document, bool clip, bool selectedOnly)
    : view(view), document(document), clip(clip), selectedOnly(selectedOnly) {
  if (view && view->GetCanvas()) window = wxRect(wxPoint(0, 0), view->GetCanvas()->GetClientSize());
  if (document) lookup = document->CreateItemLookup();
}

void znExtentVisitor::Run() {
  if (document) document->Accept(*this, 0);
}

void znExtentVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  if (!view || !lookup) return;
  if (!item.GetDisplayProperties() ||
      !item.GetDisplayProperties()->GetVisible(item.GetDisplayCategory()))
    return;
  if (selectedOnly && !item.IsSelected()) return;
  if (!item.IsShown(lookup.get(), view->showHidden)) return;
  const znItemExtentStore::Entry* entry = view->itemExtents.Find(self);
  if (!entry || entry->bounds.IsEmpty()) return;
  const int far = 10 * window.width;
  wxRect part = entry->bounds.Intersect(tqShapeSet::Grown(window, far));
  if (clip) part = part.Intersect(window);
  wxRectEx grown(extent);
  grown.UnionWith(part);
  extent = grown;
}
