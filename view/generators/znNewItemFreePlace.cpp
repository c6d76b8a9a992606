// The first place of a new label or result box checked against the paint that first shows it
// with its value: kept when it is inside the canvas and covers no other label and no point,
// otherwise moved to the nearest place that is.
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
#include "render/geometry/znViewGeometry.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znNewItemFreePlaceLocal {

// How many paints a new label is watched for: a result still evaluating has not its final
// size, and a later value can change it again.
constexpr int kPaintsToWait = 40;
constexpr int kPaintsWhileEvaluating = 100000;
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

bool StillEvaluating(znItem& item) {
  auto* result = AsPtr<znItemSymbolicResult>(&item);
  if (!result) return false;
  const std::int32_t state = result->GetValue().state;
  return state == znResult::kEvaluating || state == znResult::kPartial;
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

}  // namespace znNewItemFreePlaceLocal

void znDrawView::AwaitFreePlace(const znItemHandle& handle) {
  const std::shared_ptr<znItem> item = handle.lock();
  if (Is<znAttachedItem>(item.get()) || Is<znDifferentialEquation>(item.get()))
    newPlaces.push_back({handle, 0});
}

bool znDrawView::SettleNewPlaces() {
  using namespace znNewItemFreePlaceLocal;
  znViewGeometry* geometry = GetGeometry();
  if (!canvas || !geometry || !GetDoc()) return false;
  const wxRect area = wxRect(canvas->GetClientSize()).Deflate(kRoom);
  bool moved = false;
  std::vector<NewPlace> waiting;
  for (NewPlace& place : newPlaces) {
    const std::shared_ptr<znItem> item = place.item.lock();
    if (!item) continue;
    const znItemExtentStore::Entry* entry = itemExtents.Find(place.item);
    const wxRect label = entry ? LabelRect(*entry, *item) : wxRect();
    // Until its value has come, however long that takes, the label is not yet what it will be.
    if (!label.IsEmpty() && StillEvaluating(*item)) {
      if (++place.waits < kPaintsWhileEvaluating) waiting.push_back(place);
      continue;
    }
    // Then watched for a while: a later value can change its size again.
    if (++place.paints < kPaintsToWait) waiting.push_back(place);
    if (label.IsEmpty()) continue;
    // One the user has in hand (selected, perhaps dragging it) is not moved meanwhile.
    if (item->IsSelected()) continue;
    // The other labels and boxes, and the points, as this paint drew them.
    std::vector<wxRect> obstacles;
    for (const znItemExtentStore::Entry* other :
         itemExtents.EntriesMeeting(wxRect(-kFarthest, -kFarthest, area.width + 2 * kFarthest,
                                           area.height + 2 * kFarthest),
                                    false)) {
      const std::shared_ptr<znItem> o = other->item.lock();
      if (!o || o == item) continue;
      const wxRect r = Is<znPoint>(o.get()) ? other->bounds : LabelRect(*other, *o);
      if (!r.IsEmpty()) obstacles.push_back(r);
    }
    wxPoint offset;
    if (!FreeOffset(label, area, obstacles, offset) || offset == wxPoint(0, 0)) continue;
    if (auto* box = AsPtr<znDifferentialEquation>(item.get())) {
      box->ShiftDevicePosition(s_vector(ZQReal(offset.x), ZQReal(offset.y)));
    } else if (auto* attached = AsPtr<znAttachedItem>(item.get())) {
      const s_vector by = geometry->DeviceToModelVector(wxSize(offset.x, offset.y));
      attached->SetPosition(attached->GetPosition(false) + by, false);
    }
    moved = true;
  }
  newPlaces = std::move(waiting);
  // The places belong to the step that made the items: its snapshot, the one a redo or a roll
  // back restores, is written again when no later step or open scope stands in between.
  znDoc* document = GetDoc();
  wxCommandProcessor* history = document->GetCommandProcessor();
  if (moved && document->undoLevel == 0 && history && !history->GetCommands().IsEmpty() &&
      history->GetCurrentCommand() == history->GetCommands().GetLast()->GetData())
    if (auto* step = dynamic_cast<znDocXmlCommand*>(history->GetCurrentCommand()))
      step->WriteDocument(*document);
  return moved;
}
