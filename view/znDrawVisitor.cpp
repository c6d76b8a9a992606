// The measuring and drawing walks of a paint.
#include "view/znDrawVisitor.h"

#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "view/znDrawView.h"
#include "view/znExtentRecordingScope.h"
#include "view/znViewOutput.h"

// Without a view, geometry and lookup stay null, and without a document lookup does; Draw returns
// early on either, so such a visitor can walk the items but paints and records nothing.
znDrawVisitor::znDrawVisitor(znDrawView* drawView, tqDC* target, Pass drawPass, bool hideGhosts)
    : znImageVisitor(drawView), dc(target), pass(drawPass), ghostHidden(hideGhosts) {
  if (!drawView) return;
  geometry = drawView->GetGeometry();
  if (drawView->GetDoc()) lookup = drawView->GetDoc()->CreateItemLookup();
  showHidden = drawView->showHidden;
}

znDisplayProperties znDrawVisitor::Faded(const znDisplayProperties& properties, int category) {
  znDisplayProperties faded(properties);
  const int t = properties.GetTransparency(category);
  // The opacity is scaled, not the transparency: transparency 0 becomes 60, 50 becomes 80 and 100
  // stays 100.
  faded.SetTransparency(100 - (100 - t) * 40 / 100);
  // The same 40 % on the alpha channel, since 102 is 40 % of 255: alpha 255 becomes 102 and 128
  // becomes 51, rounded down.
  const auto fade = [](const wxColour& c) {
    return wxColour(c.Red(), c.Green(), c.Blue(), c.Alpha() * 102 / 255);
  };
  faded.SetFillColour(fade(properties.GetFillColour(category)));
  faded.SetTextColour(fade(properties.GetTextColour(category)));
  faded.SetLineColour(fade(properties.GetLineColour(category)));
  faded.SetPointColour(fade(properties.GetPointColour(category)));
  return faded;
}

void znDrawVisitor::VisitImage(const znItemHandle& item, znItemImage& renderer) {
  Draw(item, renderer, true);
}

void znDrawVisitor::VisitMark(znRendererKind kind, const znItemHandle& self) {
  if (!view || !view->GetDoc() || view->GetDoc()->documentType == 1) return;
  if (znItemImage* renderer = view->images.Get(kind))
    Draw(self, *renderer, kind != znRendererKind::Incidence);
}

void znDrawVisitor::VisitIncidence(znIncidence&, const znItemHandle& self) {
  VisitMark(znRendererKind::Incidence, self);
}

void znDrawVisitor::VisitPerpendicularConstraint(znPerpendicularConstraint&,
                                                 const znItemHandle& self) {
  VisitMark(znRendererKind::PerpendicularConstraint, self);
}

void znDrawVisitor::Draw(const znItemHandle& handle, znItemImage& renderer, bool mayGhost) {
  if (!view || !lookup || !geometry || !dc) return;
  // The locked pointer keeps the item alive until its own properties are back in place at the end.
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item) return;
  // A rendered copy of the selection shows nothing else.
  if (!view->renderedAlone.empty() && !view->renderedAlone.count(item.get())) return;
  const bool shown = item->IsShown(lookup.get(), showHidden);
  if (!shown && !(ghostHidden && mayGhost)) return;
  // Painted before the item so that it lies underneath, and before the scope below opens, so it is
  // never part of the item's recorded shapes.
  if (pass == drawing) view->DrawItemHighlight(*dc, handle, renderer, item.get());
  // Lives to the end of the function, so it spans whichever DrawWithLookup call runs; its
  // destructor files the shapes on every return path. In the drawing pass it does nothing.
  znExtentRecordingScope scope(dc, &view->itemExtents, handle, pass == measuring, 0,
                               renderer.PickRankFloor(item.get()));
  if (shown) {
    renderer.DrawWithLookup(dc, geometry, handle, lookup.get());
    // Each result chosen for the output window gets its page when the figure draws it.
    if (pass == drawing && view->output)
      for (int index = 0; index < item->GetResultCount(); ++index)
        view->output->ShowDrawnResult(handle, index);
    return;
  }
  znDisplayProperties* own = item->GetDisplayProperties();
  // With no properties of its own there is nothing to fade, so the hidden item is drawn as it is.
  if (!own) {
    renderer.DrawWithLookup(dc, geometry, handle, lookup.get());
    return;
  }
  // A copy, because the next line replaces the item's properties.
  const znDisplayProperties saved(*own);
  item->SetDisplayProperties(Faded(saved, item->GetDisplayCategory()));
  renderer.DrawWithLookup(dc, geometry, handle, lookup.get());
  // Without this the fade would add up from paint to paint: 40 % opacity, then 16 %, and so on.
  item->SetDisplayProperties(saved);
}
