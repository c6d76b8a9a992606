// What an in-place editor needs of the item part it edits, and the five kinds of editor.
#include "render/renderers/znEditRequest.h"

#include "document/items/znItem.h"
#include "render/renderers/ItemStyle.h"

wxFont znEditRequest::GetFont(const znViewGeometry* geometry) const {
  if (const std::shared_ptr<znItem> locked = item.lock()) return MakeItemFont(*locked, geometry);
  return *wxNORMAL_FONT;
}
