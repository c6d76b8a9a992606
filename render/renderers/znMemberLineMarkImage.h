// The base of the renderers that draw marks on other items' lines (congruence tics, parallel
// chevrons, right-angle and tangency squares): the members found through the item lookup, the
// frame a mark is laid along on a member, and the highlight of one member at a time.
#pragma once

#include <memory>

#include <wx/brush.h>
#include <wx/pen.h>

#include "render/drawing/tqPenBrushScope.h"
#include "render/renderers/znItemImage.h"

class gobject;
class znMultiConstraintBase;

class znMemberLineMarkImage : public znItemImage {
 public:
  // Where the marks go on a linear object: a segment's or vector's midpoint and its run from the
  // first end to the second, an infinite line's base point and its normal turned a quarter turn
  // anticlockwise. False for an object that is not linear.
  static bool GetMarkFrame(const gobject* object, s_point& start, s_vector& direction);
  // The item of the object when the lookup finds one that is shown.
  static std::shared_ptr<znItem> FindShownMember(const gobject* object, const znItemLookup* lookup);
  // The selection colour for member (index - 1) of a group when that member is selected, else
  // the group's highlight.
  static bool MemberHighlight(const znMultiConstraintBase& group, int index, int* width,
                              wxColour* colour);

 protected:
  znMemberLineMarkImage(znRendererKind kind, int pixelMargin) : znItemImage(kind, pixelMargin) {}

  using PenScope = tqPenBrushScope;
};
