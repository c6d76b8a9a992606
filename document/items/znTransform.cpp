// The transform items: a rotation or dilation about a centre point, a reflection in a line and
// a translation by a vector, each over the engine's transformation and keeping the items it
// was applied to and the items made for their images.
#include "document/items/znTransform.h"

#include <wx/intl.h>

#include "document/items/znLine.h"
#include "document/items/znPointAttachment.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymGCentralTransform.h"

// Ties document items to engine transformations and refuses objects of the wrong kind.
// Constructors pass their object through ReplaceGeometry, then set parent 0 and the attachment
// that places the label. Rotations and dilations also keep a value taken from the transformation,
// which GetValueResult turns into the shown result according to the mode. Reflections and
// translations keep no value and only answer whether their parent stands on a given object.
znTransform::znTransform() = default;
znTransform::~znTransform() = default;

void znTransform::SelectObjects(const std::vector<znItemHandle>& items, bool selected) {
  if (selected) znSelectionSerial::Bump();
  // Expired handles and items without geometry are skipped, so a stale list does no harm.
  for (const znItemHandle& handle : items)
    if (const auto item = handle.lock())
      if (const gobject_ptr object = item->GetGeometry())
        object->set_c(gobject::c_flagged, selected);
}

znCentralTransform::znCentralTransform(const gobject_ptr& object, const znItemHandle& centre,
                                       const znValuePtr& given, std::int32_t kind, bool angle)
    : kind_(kind), angle_(angle) {
  // Needs kind_ and angle_, which the initialiser list has already set.
  ReplaceGeometry(object);
  SetParent(centre, 0);
  auto attachment = std::make_shared<znPointAttachment>();
  attachment->offset = s_vector(-0.2, 0.2);
  SetAttachment(attachment);
  // Comes after ReplaceGeometry, which may have set the value from the object, so that a given
  // value wins. For an angle the mode is 1 all the same, so the transformation's own number is
  // what GetValueResult shows.
  if (::HasValue(given)) {
    value = given;
    if (angle_) valueMode = 1;
  }
}

// Because a refused object also gives true, a caller must compare GetGeometry to learn whether it
// was taken.
bool znCentralTransform::ReplaceGeometry(const gobject_ptr& object) {
  if (!object || object->kind() != kind_) return true;
  object_ = object;
  if (const auto* central = dynamic_cast<const SymGCentralTransform*>(object.Get())) {
    value = MakeValueObject(SymExpression(central->ParameterScalar()));
    // Each accepted rotation returns to the numeric mode, whatever SetValueMode chose before; a
    // dilation keeps its mode.
    if (angle_) valueMode = 1;
  }
  return true;
}

znResult znCentralTransform::GetValueResult() const {
  znValuePtr shown = value;
  if (valueMode == 1) {
    const auto* central = dynamic_cast<const SymGCentralTransform*>(object_.Get());
    // The number is read from the current object, not from the stored value, so the two can differ
    // when a value was given at construction.
    shown = central ? MakeValueObject(SymExpression(SymScalar(central->NumericValue()))) : nullptr;
  }
  if (!::HasValue(shown)) return znResult();
  if (angle_) ::SetValueMode(shown, true);
  return znResult(shown, znResult::kComplete);
}

// Built on GetValueResult, so the text follows the mode.
wxString znCentralTransform::GetValueText() const {
  const SymExpression expression = ::GetValueExpression(GetValueResult().GetValue());
  return expression.IsEmpty() ? wxString() : wxString(expression.AsString(15));
}

znRotation::znRotation(const gobject_ptr& object, const znItemHandle& centre,
                       const znValuePtr& angle)
    : znCentralTransform(object, centre, angle, KindOf<grotation>, true) {}

wxString znRotation::GetTypeName() const {
  return wxGetTranslation("rotation");
}

znDilation::znDilation(const gobject_ptr& object, const znItemHandle& centre,
                       const znValuePtr& factor)
    : znCentralTransform(object, centre, factor, KindOf<gdilatation>, false) {}

wxString znDilation::GetTypeName() const {
  return wxGetTranslation("dilation");
}

znParentTransform::znParentTransform(const gobject_ptr& object, const znItemHandle& parent,
                                     std::int32_t kind)
    : kind_(kind) {
  ReplaceGeometry(object);
  SetParent(parent, 0);
  SetAttachment(std::make_shared<znPointAttachment>());
}

// Unlike the central transforms, a refusal is reported as false and the former object stays. The
// constructor ignores the answer, so an item built on a wrong object has no geometry.
bool znParentTransform::ReplaceGeometry(const gobject_ptr& object) {
  if (!object || object->kind() != kind_) return false;
  object_ = object;
  return true;
}

// Defined here rather than in the header, so it can be instantiated only from this file.
template <class Item>
bool znParentTransform::ParentUses(const gobject_ptr& object) const {
  const auto parent = std::dynamic_pointer_cast<Item>(GetParent(0).lock());
  // Compares identity, not shape: another line object in the same place does not match. An empty
  // object never matches, even if the parent has no geometry either.
  return parent && object && parent->GetGeometry().Get() == object.Get();
}

znReflection::znReflection(const gobject_ptr& object, const znItemHandle& mirror)
    : znParentTransform(object, mirror, KindOf<greflection>) {}

wxString znReflection::GetTypeName() const {
  return wxGetTranslation("reflection");
}

bool znReflection::UsesMirrorLine(const gobject_ptr& line) const {
  return ParentUses<znLine>(line);
}

znTranslation::znTranslation(const gobject_ptr& object, const znItemHandle& vector)
    : znParentTransform(object, vector, KindOf<gtranslation>) {}

wxString znTranslation::GetTypeName() const {
  return wxGetTranslation("translation");
}

bool znTranslation::UsesVector(const gobject_ptr& vector) const {
  return ParentUses<znVector>(vector);
}
