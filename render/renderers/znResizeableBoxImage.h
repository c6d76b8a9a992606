// The base of the box renderers (pictures, plot boxes, table boxes, texts): the box's page
// rectangle on the device, the content inside it, and while selected the frame, the eight resize
// handles and the pin, each under its own target index.
#pragma once

#include <wx/bitmap.h>

#include "render/renderers/znItemImage.h"

class znResizeableBox;

// A box part whose selection means: this handle (or the body) is the one being dragged.
class znResizeableBoxItemTarget : public znItemTarget {
 public:
  using znItemTarget::znItemTarget;
  bool IsSelected() const override;
  void SetSelected(bool selected) override;
};

// The target of a box whose content has its own editor: any part but the pin opens it, and
// nothing is edited in place. Each box defines its edit in its renderer's file.
template <class Box>
class znBoxContentTarget : public znResizeableBoxItemTarget {
 public:
  using znResizeableBoxItemTarget::CreateEditRequest;
  using znResizeableBoxItemTarget::znResizeableBoxItemTarget;
  void CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document,
                         const znViewGeometry* geometry) override;
  bool AllowsValueEdit() const override { return false; }
};

// Its click pins a free box or unpins a pinned one: one step.
class znResizeableBoxPinTarget : public znItemTarget {
 public:
  explicit znResizeableBoxPinTarget(znItemHandle itemHandle)
      : znItemTarget(std::move(itemHandle), -1) {}
  void Activate(znDoc* document) override;
};

class znResizeableBoxImage : public znItemImage {
 public:
  // Target indexes: the body, the handles (16 plus their grip code) and the pin.
  static constexpr int kBodyIndex = 16;
  static constexpr int kPinIndex = 32;
  // The handle's half size: a handle is 7 by 7 pixels.
  static constexpr int kHandleHalf = 3;

  // The kind's display category goes into the renderer's number.
  znResizeableBoxImage(znRendererKind kind, int category);

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // Selected or highlighted: the highlight's category, or selection's; true for the body and for
  // the handle being dragged (the pin while none is).
  bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                          wxColour* colour) override;
  // The pin's target for index 32, else none: the kinds make their content targets.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  // The content inside the device rectangle, before the frame; nothing here.
  virtual void DrawContent(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item);

  // The edges a handle moves (left 1, right 2, top 4, bottom 8; the body all four); 0 for any
  // other index.
  static int GripCode(int index);
  // The box's rectangle on the device, its corners inclusive; the page corners' device points.
  static wxRect DeviceRect(znResizeableBox& box, const znViewGeometry& geometry, wxPoint* first,
                           wxPoint* second);
  // The box's display category (the renderer's number).
  int GetCategory() const { return margin; }

  wxBitmap bitmaps[2];
};
