// The first place of a new label or result box, chosen once its value, and so its drawn size, is
// known, and so are those of the other labels on its shape: kept when it is inside the canvas
// and covers no other label and no point, otherwise moved to the nearest place that is.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <wx/cmdproc.h>

#include "document/items/znAttachedItem.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "fileformat/znDocXmlCommand.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeId.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znDrawVisitor.h"

namespace znNewItemFreePlaceLocal {

// Room kept around a label, and the rings of places tried around the first one, in pixels.
constexpr int kRoom = 3;
constexpr int kRing = 12;
constexpr int kFarthest = 600;

// What the label covers: the value label of an attached item, the whole box otherwise.
wxRect LabelRect(const znItemExtentStore::Entry& entry, const znItem& item) {
  if (Is<znAttachedItem>(&item)) return entry.shapes.GetKeyBounds(1);
  if (Is<znDifferentialEquation>(&item)) return entry.bounds;
  return wxRect();
}

// An exact result whose value has not come yet, or whose value the figure has outgrown (stale,
// its new evaluation not started): its label has not the size it will have.
bool WaitsForValue(znItem& item) {
  auto* result = AsPtr<znItemSymbolicResult>(&item);
  if (!result || result->GetValueMode() != 0) return false;
  if (result->stale) return true;
  const std::int32_t state = result->GetValue().state;
  return state == znResult::kEvaluating || state == znResult::kPartial;
}

// Another label on the same shape whose value is on its way: a new one, or one evaluated again
// (a step that changes the figure restarts every result's evaluation). Its drawn size is not
// final, so a place chosen against it now could end under it once its value comes.
bool SiblingWaitsForValue(znDoc& document, znItem& item) {
  auto* attached = AsPtr<znAttachedItem>(&item);
  const std::shared_ptr<znItem> parent = attached ? attached->GetParent(0).lock() : nullptr;
  if (!parent) return false;
  struct Siblings : znItemVisitor {
    void VisitItem(znItem& other, const znItemHandle&) override {
      if (waits || &other == self) return;
      auto* sibling = AsPtr<znAttachedItem>(&other);
      if (sibling && sibling->GetParent(0).lock() == parent && WaitsForValue(other)) waits = true;
    }
    const znItem* self = nullptr;
    std::shared_ptr<znItem> parent;
    bool waits = false;
  } siblings;
  siblings.self = &item;
  siblings.parent = parent;
  document.Accept(siblings, false);
  return siblings.waits;
}

// The first offset, ring by ring and clockwise from the right, at which the rectangle is inside
// the area and meets none of the obstacles; false when there is none within reach.
bool FreeOffset(const wxRect& label, const wxRect& area, const std::vector<wxRect>& obstacles,
                wxPoint& offset) {
  const auto fits = [&](const wxRect& at) {
    if (!area.Contains(at)) return false;
    const wxRect roomy = wxRect(at).Inflate(kRoom);
    for (const wxRect& o : obstacles)
      if (roomy.Intersects(o)) return false;
    return true;
  };
  if (fits(label)) {
    offset = wxPoint(0, 0);
    return true;
  }
  for (int radius = kRing; radius <= kFarthest; radius += kRing) {
    const int steps = std::max(8, static_cast<int>(2 * std::numbers::pi * radius / kRing));
    for (int i = 0; i < steps; ++i) {
      const double angle = 2 * std::numbers::pi * i / steps;
      const wxPoint d(static_cast<int>(std::lround(radius * std::cos(angle))),
                      static_cast<int>(std::lround(radius * std::sin(angle))));
      if (fits(wxRect(label.GetPosition() + d, label.GetSize()))) {
        offset = d;
        return true;
      }
    }
  }
  return false;
}

// The other labels and boxes, and the points, as the last measure recorded them.
std::vector<wxRect> Obstacles(const znItemExtentStore& store, const std::shared_ptr<znItem>& item,
                              const wxRect& area) {
  std::vector<wxRect> obstacles;
  const wxRect reach(area.x - kFarthest, area.y - kFarthest, area.width + 2 * kFarthest,
                     area.height + 2 * kFarthest);
  for (const znItemExtentStore::Entry* other : store.EntriesMeeting(reach, false)) {
    const std::shared_ptr<znItem> o = other->item.lock();
    if (!o || o == item) continue;
    const wxRect r = Is<znPoint>(o.get()) ? other->bounds : LabelRect(*other, *o);
    if (!r.IsEmpty()) obstacles.push_back(r);
  }
  return obstacles;
}

}  // namespace znNewItemFreePlaceLocal

void znDrawView::MeasureFigure(tqDC& dc) {
  znDoc* document = GetDoc();
  if (!document) return;
  itemExtents.Clear();
  const bool drawing = dc.IsDrawing;
  dc.IsDrawing = false;
  znDrawVisitor measure(this, &dc, znDrawVisitor::measuring, GetCurrentModeId() == kHideShowModeId);
  document->Accept(measure, 1);
  dc.IsDrawing = drawing;
}

void znDrawView::AwaitFreePlace(const znItemHandle& handle) {
  const std::shared_ptr<znItem> item = handle.lock();
  znDoc* document = GetDoc();
  if (!document) return;
  if (!Is<znAttachedItem>(item.get()) && !Is<znDifferentialEquation>(item.get())) return;
  document->AwaitFirstPlace(item);
  // One whose size is known already is placed inside the step that adds it.
  PlaceWaitingItems();
}

void znDrawView::PlaceWaitingItemsLater() {
  if (placingPosted) return;
  placingPosted = true;
  CallAfter([this] {
    placingPosted = false;
    PlaceWaitingItems();
  });
}

bool znDrawView::PlaceWaitingItems() {
  using namespace znNewItemFreePlaceLocal;
  znViewGeometry* geometry = GetGeometry();
  znDoc* document = GetDoc();
  if (placingNewItems || !document || document->firstPlaces.empty() || !canvas || !geometry ||
      geometryOverride)
    return false;
  std::vector<znItemHandle> ready, waiting;
  for (const znItemHandle& handle : document->firstPlaces) {
    const std::shared_ptr<znItem> item = handle.lock();
    if (!item || !item->firstPlacePending) continue;
    const bool waits = WaitsForValue(*item) || SiblingWaitsForValue(*document, *item);
    (waits ? waiting : ready).push_back(handle);
  }
  document->firstPlaces = std::move(waiting);
  if (ready.empty()) return false;
  placingNewItems = true;
  const wxRect area = wxRect(canvas->GetClientSize()).Deflate(kRoom);
  bool moved = false;
  // Measured after readiness was read, so a label found ready is measured with the value it
  // keeps; a value that comes meanwhile only changes a label still waiting.
  canvas->MeasureFigure();
  for (const znItemHandle& handle : ready) {
    const std::shared_ptr<znItem> item = handle.lock();
    if (!item) continue;
    item->firstPlacePending = false;
    // One the user has in hand (selected, perhaps dragging it) stays where the user has it.
    if (item->IsSelected()) continue;
    const znItemExtentStore::Entry* entry = itemExtents.Find(handle);
    const wxRect label = entry ? LabelRect(*entry, *item) : wxRect();
    if (label.IsEmpty()) continue;
    wxPoint offset;
    if (!FreeOffset(label, area, Obstacles(itemExtents, item, area), offset) ||
        offset == wxPoint(0, 0))
      continue;
    if (auto* box = AsPtr<znDifferentialEquation>(item.get())) {
      box->ShiftDevicePosition(s_vector(ZQReal(offset.x), ZQReal(offset.y)));
    } else if (auto* attached = AsPtr<znAttachedItem>(item.get())) {
      const s_vector by = geometry->DeviceToModelVector(wxSize(offset.x, offset.y));
      attached->SetPosition(attached->GetPosition(false) + by, false);
    }
    moved = true;
    // The next one keeps clear of this one where it now is.
    canvas->MeasureFigure();
  }
  // A label placed after the add's step was stored, moved or not, belongs so in the snapshot
  // the history would restore now: written again when no open scope and no undone step stands
  // in between, so a roll back, an undo and its redo keep it. Otherwise that snapshot keeps the
  // label waiting, and a restore of it places the label again.
  if (moved) document->Modify(true);
  wxCommandProcessor* history = document->GetCommandProcessor();
  if (document->undoLevel == 0 && history && !history->GetCommands().IsEmpty() &&
      history->GetCurrentCommand() == history->GetCommands().GetLast()->GetData())
    if (auto* step = dynamic_cast<znDocXmlCommand*>(history->GetCurrentCommand()))
      step->WriteDocument(*document);
  placingNewItems = false;
  if (moved) canvas->Refresh(false);
  return moved;
}
