// The transparency test of a figure's items.
#include "view/znHasAlphaVisitor.h"

#include "document/znDisplayProperties.h"
#include "document/znDisplayPropertyMask.h"
#include "document/znItem.h"

void znHasAlphaVisitor::VisitItem(znItem& item, const znItemHandle&) {
  if (hasAlpha) return;
  const int category = item.GetDisplayCategory();
  if (!znDisplayProperties::GetApplicableProperties(category).Intersects(DP_FILL_GROUP)) return;
  const znDisplayProperties* own = item.GetDisplayProperties();
  const int transparency =
      own ? own->GetTransparency(category) : znDisplayProperties().GetTransparency(category);
  if (transparency > 0) hasAlpha = true;
}
