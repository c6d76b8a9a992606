// The renderer of the parallel constraint: the group's count of chevrons on every member line,
// each member's marks under its own key (1 the first member), selected and highlighted apart.
#include "render/renderers/znParallelConstraintImage.h"

#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemLookup.h"
#include "document/items/znParallelConstraint.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znMemberItemTarget.h"

// Walks the constraint's member objects in order, finds the item behind each through the lookup,
// and lets DrawLineMarks put the chevrons on it. The position in that list, counted from 1, is the
// target key, and GetHighlightColour and CreateTarget receive an index for the part concerned.
void znParallelConstraintImage::DrawWithLookup(tqDC* dc, const znViewGeometry* geometry,
                                               const znItemHandle& item,
                                               const znItemLookup* lookup) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto constraint = LockAs<znParallelConstraint>(item);
  if (!constraint) return;
  const PenScope saved(dc);
  dc->SetPen(
      MakeItemPen(*constraint->GetDisplayProperties(), constraint->GetDisplayCategory(), geometry));
  std::vector<gobject_ptr> members;
  constraint->CollectEndObjects(members, false);
  // Declared outside the loop because DrawLineMarks writes each line's direction back into
  // reference, and the next member is turned to agree with it.
  s_vector reference(0, 0), direction(0, 0);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // The key follows the list position, not the number of lines drawn: if the second member is
    // hidden, the third still gets key 3.
    dc->SetTargetKey(static_cast<int>(i) + 1);
    // Without a lookup each line is null, so DrawLineMarks draws nothing.
    const std::shared_ptr<znItem> line =
        lookup ? lookup->Lookup(members[i].Get()).lock() : std::shared_ptr<znItem>();
    DrawLineMarks(dc, geometry, *constraint, line, constraint->markNumber, reference, direction,
                  lookup);
  }
}

bool znParallelConstraintImage::GetHighlightColour(const znItemHandle& item, int index, int* width,
                                                   wxColour* colour) {
  const auto constraint = LockAs<znParallelConstraint>(item);
  return constraint && MemberHighlight(*constraint, index, width, colour);
}

void znParallelConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                             const znItemHandle& item, const wxRect&, int index) {
  target.reset();
  if (LockAs<znParallelConstraint>(item))
    target = std::make_shared<znParallelConstraintItemTarget>(item, index);
}
