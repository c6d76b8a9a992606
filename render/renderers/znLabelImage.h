// The renderer of the name label: the labelled item's name as text at the label's position, a
// click on it opening the name editor.
#pragma once

#include <memory>

#include <wx/font.h>

#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemImage.h"

class znItem;

// The label's text font for its category, its size scaled with the view (truncated, at least
// 1) when there is a geometry.
wxFont MakeLabelFont(znItem& item, const znViewGeometry* geometry);
// That font on the context's toolkit DC, so that what it measures next is measured in it;
// nothing without a context.
void SetLabelFont(znItem& item, const znViewGeometry* geometry, tqDC* dc);

class znLabelImage : public znItemImage {
 public:
  explicit znLabelImage(int pixelMargin = 2) : znItemImage(znRendererKind::Label, pixelMargin) {}

  // The name with its top-left at the label's position, under index 1.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // A label target whose request opens the name editor on the name, over the bounds.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

  // The item's text colour for its category as the context's text colour.
  static void SetTextColour(znItem& item, tqDC* dc);
};

// The whole label (index -1), handing out its name editor's request.
class znLabelTarget : public znItemTarget {
 public:
  znLabelTarget(znItemHandle itemHandle, std::shared_ptr<znEditRequestLabel> editRequest)
      : znItemTarget(std::move(itemHandle), -1), request(std::move(editRequest)) {}

  using znItemTarget::CreateEditRequest;
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;

  std::shared_ptr<znEditRequestLabel> request;
};
