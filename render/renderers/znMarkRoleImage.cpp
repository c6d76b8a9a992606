// The roles of the marks written once: what tells the congruence tics from the parallel
// chevrons, the roles' shared drawing, highlight and targets, and each mark's roles built here.
#include "render/renderers/znMarkRoleImage.h"

#include <vector>

#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCongruenceConstraint.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemLookup.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znParallelConstraint.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znMemberItemTarget.h"

namespace znMarkRoleImage_cpp {

// A mark's item classes and their targets.
template <class Constraint_, class ConstraintTarget_, class Annotation_, class AnnotationTarget_>
struct Types {
  using Constraint = Constraint_;
  using ConstraintTarget = ConstraintTarget_;
  using Annotation = Annotation_;
  using AnnotationTarget = AnnotationTarget_;
};

}  // namespace znMarkRoleImage_cpp

// How each mark marks a group's member and an annotation's item, the pen already set.
template <>
struct znMarkTraits<znCongruenceImage>
    : znMarkRoleImage_cpp::Types<znCongruenceConstraint, znCongruenceConstraintItemTarget,
                                 znCongruenceAnnotation, znCongruenceAnnotationItemTarget> {
  // The members' tics are independent of each other.
  struct Group {};

  static void MarkMember(znCongruenceImage& image, tqDC* dc, const znViewGeometry* geometry,
                         Constraint& constraint, const gobject* member, const znItemLookup* lookup,
                         Group&) {
    // A member that is hidden or not found gets neither tics nor icon. Without a lookup no member
    // is found, so the whole constraint draws no marks.
    if (!image.FindShownMember(member, lookup)) return;
    s_point centre(0, 0);
    s_vector direction(1, 0);
    // The starting centre and direction are placeholders that GetMarkFrame overwrites. It answers
    // false for an object that is not linear, and then nothing is drawn.
    if (!image.GetMarkFrame(member, centre, direction)) return;
    image.DrawTics(dc, geometry, constraint, centre, direction, constraint.markNumber);
    image.DrawIcon(dc, &constraint, geometry->ModelToDevice(centre));
  }
  static void MarkItem(znCongruenceImage& image, tqDC* dc, const znViewGeometry* geometry,
                       Annotation& annotation, int count, const znItemLookup* lookup) {
    const std::shared_ptr<znItem> marked = annotation.GetItem().lock();
    // The annotation may outlive the item it names, or that item may be hidden; in both cases
    // nothing is drawn.
    if (!marked || !marked->IsShown(lookup, false)) return;
    const gobject_ptr object = marked->GetGeometry();
    s_point centre(0, 0);
    s_vector direction(1, 0);
    if (!image.GetMarkFrame(object.Get(), centre, direction)) return;
    image.DrawIcon(dc, &annotation, geometry->ModelToDevice(centre));
    // The count comes from the annotation's display properties, where a constraint uses its own
    // markNumber.
    image.DrawTics(dc, geometry, annotation, centre, direction, count);
  }
};

template <>
struct znMarkTraits<znParallelImage>
    : znMarkRoleImage_cpp::Types<znParallelConstraint, znParallelConstraintItemTarget,
                                 znParallelAnnotation, znParallelAnnotationItemTarget> {
  // Every line of a group points its chevrons the way the first one does.
  struct Group {
    // Both vectors start at zero for each drawing pass, and the same Group goes to each member in
    // turn, so nothing carries over from one draw to the next.
    s_vector reference = s_vector(0, 0);
    s_vector direction = s_vector(0, 0);
  };

  static void MarkMember(znParallelImage& image, tqDC* dc, const znViewGeometry* geometry,
                         Constraint& constraint, const gobject* member, const znItemLookup* lookup,
                         Group& group) {
    // Without a lookup the line is an empty pointer, which is still handed on. Unlike the tics, no
    // visibility test is made here; DrawLineMarks receives the lookup as well.
    const std::shared_ptr<znItem> line =
        lookup ? lookup->Lookup(member).lock() : std::shared_ptr<znItem>();
    image.DrawLineMarks(dc, geometry, constraint, line, constraint.markNumber, group.reference,
                        group.direction, lookup);
  }
  static void MarkItem(znParallelImage& image, tqDC* dc, const znViewGeometry* geometry,
                       Annotation& annotation, int count, const znItemLookup* lookup) {
    // An annotation marks a single item, so it gets a fresh Group and takes no direction from
    // other lines.
    Group alone;
    image.DrawLineMarks(dc, geometry, annotation, annotation.GetItem().lock(), count,
                        alone.reference, alone.direction, lookup);
  }
};

template <class Image, znRendererKind kKind>
void znMarkRoleImage<Image, kKind>::DrawWithLookup(tqDC* dc, const znViewGeometry* geometry,
                                                   const znItemHandle& item,
                                                   const znItemLookup* lookup) {
  using Traits = znMarkTraits<Image>;
  using Edited =
      std::conditional_t<kGroup, typename Traits::Constraint, typename Traits::Annotation>;
  // These guards come first because the pen scope and the pen made below use the dc and the
  // geometry without testing them.
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto edited = this->template LockAs<Edited>(item);
  if (!edited) return;
  // Constructed before SetPen so that the pen and brush it covers are those the caller had set.
  const tqPenBrushScope saved(dc);
  const znDisplayProperties& properties = *edited->GetDisplayProperties();
  const int category = edited->GetDisplayCategory();
  // Set once for the whole item; MarkMember and MarkItem rely on it and do not choose a pen
  // themselves.
  dc->SetPen(MakeItemPen(properties, category, geometry));
  if constexpr (kGroup) {
    std::vector<gobject_ptr> members;
    edited->CollectEndObjects(members, false);
    // Declared outside the loop so that the members share it; one made per member would lose the
    // direction set by the first line.
    typename Traits::Group group;
    // With three members the keys are 1, 2 and 3. If the second is hidden, the third still draws
    // under 3, and its target selects member 3 - 1 = 2, counted from zero. The order of
    // CollectEndObjects must therefore agree with the order of the member selection flags.
    for (std::size_t k = 0; k < members.size(); ++k) {
      // A member left out keeps the keys of the ones after it.
      dc->SetTargetKey(static_cast<int>(k) + 1);
      Traits::MarkMember(*this, dc, geometry, *edited, members[k].Get(), lookup, group);
    }
  } else {
    // No key is set here, so the marks fall under whichever key the caller left on the dc.
    Traits::MarkItem(*this, dc, geometry, *edited, properties.GetTicCount(category), lookup);
  }
}

template <class Image, znRendererKind kKind>
bool znMarkRoleImage<Image, kKind>::GetHighlightColour(const znItemHandle& item, int index,
                                                       int* width, wxColour* colour) {
  // Since kGroup is fixed per instantiation, only the matching branch is compiled into each role.
  if constexpr (kGroup) {
    const auto constraint = this->template LockAs<typename znMarkTraits<Image>::Constraint>(item);
    // An item that is not this constraint answers false. Otherwise index 3 asks for the flag of
    // member 2, while index 0 names no member and takes the group's own highlight.
    return constraint && this->MemberHighlight(*constraint, index, width, colour);
  } else {
    // The qualified call runs the base renderer's version directly; without the Image:: prefix it
    // would call this override again without end.
    return Image::GetHighlightColour(item, index, width, colour);
  }
}

template <class Image, znRendererKind kKind>
void znMarkRoleImage<Image, kKind>::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                 const znItemHandle& item, const wxRect&,
                                                 int index) {
  using Traits = znMarkTraits<Image>;
  using Edited =
      std::conditional_t<kGroup, typename Traits::Constraint, typename Traits::Annotation>;
  using Target = std::conditional_t<kGroup, typename Traits::ConstraintTarget,
                                    typename Traits::AnnotationTarget>;
  // Cleared first, so a handle that is gone or of another class leaves the caller with an empty
  // target instead of an earlier one.
  target.reset();
  // For a constraint the index says which member the target selects; an annotation's target also
  // receives it but selects the annotation as a whole.
  if (this->template LockAs<Edited>(item)) target = std::make_shared<Target>(item, index);
}

// Each mark is instantiated in both roles. These lines must stay below the znMarkTraits
// specializations, which have to be declared before anything instantiates them. The list matches
// the extern declarations that the header's macro makes, so a new kind is added in both.
template class znMarkRoleImage<znCongruenceImage, znRendererKind::CongruenceConstraint>;
template class znMarkRoleImage<znCongruenceImage, znRendererKind::CongruenceAnnotation>;
template class znMarkRoleImage<znParallelImage, znRendererKind::ParallelConstraint>;
template class znMarkRoleImage<znParallelImage, znRendererKind::ParallelAnnotation>;
