// A stand-in n-gon renderer for tool tests: the count drawn as a box beside the centre, the part
// its value editor opens on.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "document/items/znNgon.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemImage.h"
#include "render/renderers/znItemTarget.h"

// Draws a fixed box near the n-gon's centre and makes the target through which the count is
// edited. Draw sets the key just before the box, and CreateTarget puts the bounds it is given and
// the count's text into an edit request.
class CountBoxNgonImage final : public znItemImage {
 public:
  CountBoxNgonImage() : znItemImage(znRendererKind::Ngon, 2) {}
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override {
    const auto ngon = std::dynamic_pointer_cast<znNgon>(item.lock());
    if (!dc || !geometry || !ngon) return;
    dc->SetTargetKey(2);
    const wxPoint at = geometry->ModelToDevice(ngon->GetCentreObject()->position());
    // The offset is in pixels whatever the zoom: a centre at (100, 80) puts the box's corner at
    // (108, 88).
    dc->DrawRectangle(wxRect(at + wxPoint(8, 8), wxSize(24, 16)));
  }
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override {
    auto request = std::make_shared<znEditRequestSymbolic>();
    request->rect = bounds;
    // An item that is gone or no n-gon still gets a target, but no text is set.
    if (const auto ngon = std::dynamic_pointer_cast<znNgon>(item.lock()))
      request->SetText(ngon->GetCountText());
    target = std::make_shared<znItemTargetWithRequest>(item, index, request);
  }
};
