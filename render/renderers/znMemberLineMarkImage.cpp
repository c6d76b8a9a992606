// The base of the renderers that draw marks on other items' lines (congruence tics, parallel
// chevrons, right-angle and tangency squares): the members found through the item lookup, the
// frame a mark is laid along on a member, and the highlight of one member at a time.
#include "render/renderers/znMemberLineMarkImage.h"

#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemLookup.h"
#include "document/items/znMultiConstraintBase.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gsegment.h"
#include "render/drawing/tqDC.h"

namespace znMemberLineMarkImage_cpp {
constexpr int kSelectionCategory = 7;
}  // namespace znMemberLineMarkImage_cpp

bool znMemberLineMarkImage::GetMarkFrame(const gobject* object, s_point& start,
                                         s_vector& direction) {
  if (!object || !object->is_linear()) return false;
  const gline* line = as_gline(object);
  if (!line) return false;
  start = line->anchor_point();
  if (dynamic_cast<const gsegment*>(line)) {
    direction = line->direction_vector();
    return true;
  }
  const s_vector normal = line->as_line().normal;
  const double length = std::hypot(normal.x.value, normal.y.value);
  direction = length > 0
                  ? s_vector(ZQReal(-normal.y.value / length), ZQReal(normal.x.value / length))
                  : s_vector(1, 0);
  return true;
}

std::shared_ptr<znItem> znMemberLineMarkImage::FindShownMember(const gobject* object,
                                                               const znItemLookup* lookup) {
  if (!object || !lookup) return nullptr;
  std::shared_ptr<znItem> member = lookup->Lookup(object).lock();
  if (!member || !member->IsShown(lookup, false)) return nullptr;
  return member;
}

bool znMemberLineMarkImage::MemberHighlight(const znMultiConstraintBase& group, int index,
                                            int* width, wxColour* colour) {
  const int category = index >= 1 && group.IsMemberSelected(index - 1)
                           ? znMemberLineMarkImage_cpp::kSelectionCategory
                           : group.highlight;
  return CategoryHighlight(category, width, colour);
}
