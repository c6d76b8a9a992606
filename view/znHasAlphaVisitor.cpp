// The transparency test of a figure's items.
#include "view/znHasAlphaVisitor.h"

#include "document/items/znDisplayProperties.h"
#include "document/items/znDisplayPropertyMask.h"
#include "document/items/znItem.h"
#include "document/items/znPicture.h"
#include "toolkit/wxImageEx.h"

void znHasAlphaVisitor::VisitItem(znItem& item, const znItemHandle&) {
  // One hit settles the answer, and nothing here resets it, so each new question needs a fresh
  // visitor.
  if (hasAlpha) return;
  const int category = item.GetDisplayCategory();
  // A category without the fill group is skipped whatever its transparency value.
  if (!znDisplayProperties::GetApplicableProperties(category).Intersects(DP_FILL_GROUP)) return;
  const znDisplayProperties* own = item.GetDisplayProperties();
  // An item without properties of its own is judged by default-constructed ones.
  const int transparency =
      own ? own->GetTransparency(category) : znDisplayProperties().GetTransparency(category);
  if (transparency > 0) hasAlpha = true;
}

void znHasAlphaVisitor::VisitPicture(znPicture& picture, const znItemHandle&) {
  if (hasAlpha) return;
  const int category = picture.GetDisplayCategory();
  const znDisplayProperties* own = picture.GetDisplayProperties();
  const int transparency =
      own ? own->GetTransparency(category) : znDisplayProperties().GetTransparency(category);
  const std::shared_ptr<wxImageEx> image = picture.GetImage();
  // Unlike VisitItem, no fill group is required: at transparency 0 a valid image with a mask still
  // counts. The null and IsOk tests must come before the image is asked.
  if (transparency > 0 || (image && image->IsOk() && (image->HasAlpha() || image->HasMask())))
    hasAlpha = true;
}
