// The first place of a new label or result box, chosen once its value, and so its drawn size, is
// known: kept when it is inside the canvas and covers no other label and no point, otherwise
// moved to the nearest place that is.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeindex>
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

// An exact result whose value has not come yet: its label has not the size it will have.
bool WaitsForValue(znItem& item) {
  auto* result = AsPtr<znItemSymbolicResult>(&item);
  if (!result || result->GetValueMode() != 0) return false;
  const std::int32_t state = result->GetValue().state;
  if (state == znResult::kComplete) return false;
  return result->stale || state == znResult::kEvaluating || state == znResult::kPartial;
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

// The label an undo or redo made anew for a waiting one whose item has gone: of its class, at
// the place it was stored at, and not another waiting label's; null when the figure has none.
std::shared_ptr<znItem> Rebuilt(znDoc& document, const znDrawView::WaitingPlace& gone,
                                const std::vector<znDrawView::WaitingPlace>& all) {
  struct Search : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle& self) override {
      // Through the reference, typeid names the item's own class.
      if (found || std::type_index(typeid(item)) != wanted->kind) return;
      const auto* attached = AsPtr<znAttachedItem>(&item);
      if (!attached) return;
      const s_point at = attached->GetStoredPosition();
      const double scale =
          std::max({1.0, std::abs(wanted->at.x.value), std::abs(wanted->at.y.value)});
      if (std::abs(at.x.value - wanted->at.x.value) > 1e-9 * scale ||
          std::abs(at.y.value - wanted->at.y.value) > 1e-9 * scale)
        return;
      const std::shared_ptr<znItem> candidate = self.lock();
      for (const znDrawView::WaitingPlace& other : *others)
        if (other.item.lock() == candidate) return;
      found = candidate;
    }
    const znDrawView::WaitingPlace* wanted = nullptr;
    const std::vector<znDrawView::WaitingPlace>* others = nullptr;
    std::shared_ptr<znItem> found;
  } search;
  search.wanted = &gone;
  search.others = &all;
  document.Accept(search, 0);
  return search.found;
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
  if (!Is<znAttachedItem>(item.get()) && !Is<znDifferentialEquation>(item.get())) return;
  const znItem& added = *item;
  WaitingPlace waiting{handle, typeid(added), s_point(0, 0)};
  if (const auto* attached = AsPtr<znAttachedItem>(item.get()))
    waiting.at = attached->GetStoredPosition();
  newPlaces.push_back(waiting);
  // One whose size is known already is placed inside the step that adds it.
  PlaceWaitingItems();
}

void znDrawView::DropGonePlaces() {
  goneCheckPosted = false;
  znDoc* document = GetDoc();
  wxCommandProcessor* history = document ? document->GetCommandProcessor() : nullptr;
  if (history && history->CanRedo()) return;
  std::vector<WaitingPlace> kept;
  for (const WaitingPlace& entry : newPlaces)
    if (!entry.item.expired() ||
        (document && znNewItemFreePlaceLocal::Rebuilt(*document, entry, newPlaces)))
      kept.push_back(entry);
  newPlaces = std::move(kept);
}

bool znDrawView::PlaceWaitingItems() {
  using namespace znNewItemFreePlaceLocal;
  znViewGeometry* geometry = GetGeometry();
  znDoc* document = GetDoc();
  if (placingNewItems || newPlaces.empty() || !canvas || !geometry || !document || geometryOverride)
    return false;
  std::vector<znItemHandle> ready;
  std::vector<WaitingPlace> waiting;
  bool gone = false;
  for (WaitingPlace& entry : newPlaces) {
    std::shared_ptr<znItem> item = entry.item.lock();
    if (!item) item = Rebuilt(*document, entry, newPlaces);
    if (!item) {
      // Undone with its step, or rebuilt by an undo or redo still under way: a redo may bring
      // it back, which is known once the history has moved.
      waiting.push_back(entry);
      gone = true;
      continue;
    }
    entry.item = item;
    if (WaitsForValue(*item))
      waiting.push_back(entry);
    else
      ready.push_back(entry.item);
  }
  if (gone && !goneCheckPosted) {
    goneCheckPosted = true;
    CallAfter(&znDrawView::DropGonePlaces);
  }
  newPlaces = std::move(waiting);
  if (ready.empty()) return false;
  placingNewItems = true;
  const wxRect area = wxRect(canvas->GetClientSize()).Deflate(kRoom);
  bool moved = false;
  canvas->MeasureFigure();
  for (const znItemHandle& handle : ready) {
    const std::shared_ptr<znItem> item = handle.lock();
    // One the user has in hand (selected, perhaps dragging it) stays where the user has it.
    if (!item || item->IsSelected()) continue;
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
  // A place chosen after the add's step was stored belongs in the snapshot the history would
  // restore now: written again when no open scope and no undone step stands in between, so a
  // roll back, an undo and its redo keep it.
  if (moved) document->Modify(true);
  wxCommandProcessor* history = document->GetCommandProcessor();
  if (moved && document->undoLevel == 0 && history && !history->GetCommands().IsEmpty() &&
      history->GetCurrentCommand() == history->GetCommands().GetLast()->GetData())
    if (auto* step = dynamic_cast<znDocXmlCommand*>(history->GetCurrentCommand()))
      step->WriteDocument(*document);
  placingNewItems = false;
  if (moved) canvas->Refresh(false);
  return moved;
}
