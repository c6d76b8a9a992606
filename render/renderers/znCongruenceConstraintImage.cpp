// The renderer of the congruence constraint: the group's tic count on every member segment,
// each member's tics under its own key (1 the first member), selected and highlighted apart.
#include "render/renderers/znCongruenceConstraintImage.h"

#include <vector>

#include "document/items/znCongruenceConstraint.h"
#include "document/items/znDisplayProperties.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znMemberItemTarget.h"

// Draws the same mark on every shown member of a group, taking the members as graph objects from
// the constraint and finding through the lookup whether each is shown. The member's place in the
// collected list plus one is its target key, so drawing order and hit indices hang together.
// MemberHighlight answers for the colour of a part by index, and CreateTarget passes the hit index
// on.
void znCongruenceConstraintImage::DrawWithLookup(tqDC* dc, const znViewGeometry* geometry,
                                                 const znItemHandle& item,
                                                 const znItemLookup* lookup) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto constraint = LockAs<znCongruenceConstraint>(item);
  if (!constraint) return;
  const PenScope saved(dc);
  dc->SetPen(
      MakeItemPen(*constraint->GetDisplayProperties(), constraint->GetDisplayCategory(), geometry));
  std::vector<gobject_ptr> members;
  constraint->CollectEndObjects(members, false);
  for (std::size_t k = 0; k < members.size(); ++k) {
    // A member left out keeps the keys of the ones after it.
    dc->SetTargetKey(static_cast<int>(k) + 1);
    // With three members and the second hidden, tics appear under keys 1 and 3.
    if (!FindShownMember(members[k].Get(), lookup)) continue;
    s_point centre(0, 0);
    s_vector direction(1, 0);
    if (!GetMarkFrame(members[k].Get(), centre, direction)) continue;
    // The count belongs to the constraint, not to its display properties, so all members of the
    // group carry the same number of tics.
    DrawTics(dc, geometry, *constraint, centre, direction, constraint->markNumber);
    DrawIcon(dc, constraint.get(), geometry->ModelToDevice(centre));
  }
}

bool znCongruenceConstraintImage::GetHighlightColour(const znItemHandle& item, int index,
                                                     int* width, wxColour* colour) {
  const auto constraint = LockAs<znCongruenceConstraint>(item);
  // A handle to another kind of item gives false before the constraint is dereferenced.
  return constraint && MemberHighlight(*constraint, index, width, colour);
}

void znCongruenceConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                               const znItemHandle& item, const wxRect&, int index) {
  target.reset();
  // The lock only tests the item's kind; the target gets the handle and the index.
  if (LockAs<znCongruenceConstraint>(item))
    target = std::make_shared<znCongruenceConstraintItemTarget>(item, index);
}
