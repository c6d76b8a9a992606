// The part of a drawn item that a click hit: the base of every renderer's targets.
#pragma once

#include <cstdint>
#include <memory>

#include "document/items/znItemVisitor.h"
#include "render/renderers/znEditRequest.h"

class znDoc;
class znViewGeometry;

class znItemTarget {
 public:
  znItemTarget(znItemHandle itemHandle, std::int32_t targetIndex)
      : item(std::move(itemHandle)), index(targetIndex) {}
  virtual ~znItemTarget() = default;

  // What a click on the target does; nothing by default.
  virtual void Activate(znDoc* document);
  // The item's selection; false and nothing once it is gone.
  virtual bool IsSelected() const;
  virtual void SetSelected(bool selected);
  // The editor a click opens: the form with the view asks the one without it.
  virtual void CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document,
                                 const znViewGeometry* geometry);
  virtual void CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document);
  // The item's class code; 99 once it is gone.
  virtual int GetItemClass() const;
  // Whether the select mode may open the renderer's value editor when the target has none.
  virtual bool AllowsValueEdit() const { return true; }

  znItemHandle item;
  // -1 stands for the whole item.
  std::int32_t index;
};

// A target made with its edit request, which it hands out on every ask.
class znItemTargetWithRequest : public znItemTarget {
 public:
  znItemTargetWithRequest(znItemHandle itemHandle, std::int32_t targetIndex,
                          std::shared_ptr<znEditRequest> editRequest)
      : znItemTarget(std::move(itemHandle), targetIndex), request(std::move(editRequest)) {}

  using znItemTarget::CreateEditRequest;
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;

  std::shared_ptr<znEditRequest> request;
};
