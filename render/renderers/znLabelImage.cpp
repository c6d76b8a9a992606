// The renderer of the name label: the labelled item's name as text at the label's position, a
// click on it opening the name editor.
#include "render/renderers/znLabelImage.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znLabel.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

// Draws a label as the text of its parent's name and makes the target through which that name is
// edited. Draw takes the font and text colour from the item, converts the label's position to
// device coordinates and puts the caller's pen and brush back afterwards. The target carries an
// edit request prepared with the item, bounds and name.
wxFont MakeLabelFont(znItem& item, const znViewGeometry* geometry) {
  return MakeItemFont(item, geometry);
}

void SetLabelFont(znItem& item, const znViewGeometry* geometry, tqDC* dc) {
  if (!dc || !dc->GetDC()) return;
  dc->SetFont(MakeLabelFont(item, geometry));
}

void znLabelImage::SetTextColour(znItem& item, tqDC* dc) {
  if (!dc || !dc->GetDC()) return;
  dc->SetTextForeground(item.GetDisplayProperties()->GetTextColour(item.GetDisplayCategory()));
}

void znLabelImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znLabel> label = LockAs<znLabel>(item);
  if (!label) return;
  // Both are read before the calls below replace them; the font and text colour are not kept this
  // way.
  const wxPen pen = dc->GetPen();
  const wxBrush brush = dc->GetBrush();
  dc->SetTargetKey(1);
  const s_point at = geometry->ModelToDeviceReal(label->GetPosition(false));
  SetLabelFont(*label, geometry, dc);
  SetTextColour(*label, dc);
  dc->SetPen(*wxGREEN_PEN);
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  dc->DrawText(label->GetParentName(), at);
  // A context that had no valid pen or brush at the start gets the null object instead of an
  // invalid copy.
  dc->SetPen(pen.IsOk() ? pen : wxNullPen);
  dc->SetBrush(brush.IsOk() ? brush : wxNullBrush);
}

void znLabelImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                                const wxRect& bounds, int) {
  target.reset();
  const std::shared_ptr<znLabel> label = LockAs<znLabel>(item);
  if (!label) return;
  auto request = std::make_shared<znEditRequestLabel>();
  request->SetItem(item);
  request->rect = bounds;
  // The name is read when the target is made, not when its editor is asked for.
  request->SetText(label->GetParentName());
  target = std::make_shared<znLabelTarget>(item, std::move(request));
}

void znLabelTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc*) {
  out = request;
}
