// The targets of marks drawn on other items' lines: one member of a group constraint (index
// 1 the first member), or an annotation's own selection.
#include "render/renderers/znMemberItemTarget.h"

#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znItemCast.h"
#include "document/items/znMultiConstraintBase.h"
#include "document/items/znParallelAnnotation.h"

bool znMemberItemTarget::IsSelected() const {
  const auto group = AsPtr<znMultiConstraintBase>(item.lock());
  return group && group->IsMemberSelected(index - 1);
}

void znMemberItemTarget::SetSelected(bool selected) {
  if (const auto group = AsPtr<znMultiConstraintBase>(item.lock()))
    group->SetMemberSelected(index - 1, selected);
}

template <class Annotation>
bool znMarkAnnotationTarget<Annotation>::IsSelected() const {
  const auto annotation = AsPtr<Annotation>(item.lock());
  return annotation && annotation->IsSelected();
}

template <class Annotation>
void znMarkAnnotationTarget<Annotation>::SetSelected(bool selected) {
  if (const auto annotation = AsPtr<Annotation>(item.lock())) annotation->SetSelected(selected);
}

template class znMarkAnnotationTarget<znCongruenceAnnotation>;
template class znMarkAnnotationTarget<znParallelAnnotation>;
