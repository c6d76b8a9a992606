// The base of every figure item: its display record, its classification codes and the
// operations the document, the views, the writer and the exporters ask of every item.
#include "document/items/znItem.h"

#include "geometry/solver/gobject_cast.h"

znItem::znItem() = default;
// Copies member by member, so highlight, click position and firstPlacePending go over along with
// the display record.
znItem::znItem(const znItem& other) = default;
znItem::~znItem() = default;

void znItem::SetDisplayProperties(const znDisplayProperties& properties) {
  displayProperties = properties;
}

void znItem::RememberDisplayProperties(const znDisplayProperties&) {}

// Hands out the item's own record, not a copy: a write through the pointer changes the item
// without passing SetDisplayProperties.
znDisplayProperties* znItem::GetDisplayProperties() {
  return &displayProperties;
}

int znItem::GetDisplayMenuFlags() const {
  return 0;
}

void znItem::GetPropertyMasks(znDisplayPropertyMask& extra, znDisplayPropertyMask& allowed) const {
  extra = znDisplayPropertyMask();
  allowed = znDisplayPropertyMask::All();
}

void znItem::Translate(const s_vector&, int, int) {}

// Reduces to Translate by the difference, so a class that overrides Translate alone answers both
// calls. From (1, 2) to (4, 6) the delta is (3, 4).
void znItem::TranslateFromTo(const s_point& from, const s_point& to, int movedCount, int reserved) {
  Translate(to - from, movedCount, reserved);
}

void znItem::DragBy(const s_vector&, int, int) {}

void znItem::DragFromTo(const s_point& from, const s_point& to, int movedCount, int reserved) {
  DragBy(to - from, movedCount, reserved);
}

void znItem::Notify(int) {}

znItemClass znItem::GetItemClass() const {
  return znItemClass::other;
}

int znItem::GetItemClassVariant() const {
  return static_cast<int>(GetItemClass());
}

bool znItem::IsSelected() const {
  const gobject_ptr object = GetGeometry();
  return object && object->has_c(gobject::c_flagged);
}

// The list is an output: whatever the caller had in it is dropped.
void znItem::GetParents(std::list<znItemHandle>& parents, const znItemLookup*) const {
  parents.clear();
}

bool znItem::IsShownOnlyWhenSelected() const {
  return false;
}

bool znItem::IsShown(const znItemLookup* lookup, bool includeHidden) const {
  // includeHidden waives only this property. The checks of the graph object, the parents and the
  // selection below still apply.
  if (!displayProperties.GetVisible(GetDisplayCategory()) && !includeHidden) return false;
  if (const gobject_ptr object = GetGeometry())
    if (!object->is_known() || object->is_removed() || !object->IsVisible()) return false;
  // Fetched once for two uses: the parents' rule here and the selection rule at the end.
  std::list<znItemHandle> parents;
  GetParents(parents, lookup);
  if (!IsShownWithoutParents()) {
    if (IsShownWithAnyParent()) {
      bool any = false;
      // One shown parent is enough. An expired handle counts as not shown, and with an empty list
      // the item is hidden.
      for (const auto& handle : parents) {
        const auto parent = handle.lock();
        if (parent && parent->IsShown(lookup, includeHidden)) {
          any = true;
          break;
        }
      }
      if (!any) return false;
    } else {
      // Here an empty list passes, while one expired or hidden parent hides the item. Each parent
      // applies its own full rule, so the test climbs through all ancestors and the parent links
      // must form no cycle.
      for (const auto& handle : parents) {
        const auto parent = handle.lock();
        if (!parent || !parent->IsShown(lookup, includeHidden)) return false;
      }
    }
  }
  // An item such as an incidence, shown only when selected, also appears while a direct parent is
  // selected; a selected grandparent does not count.
  if (!IsShownOnlyWhenSelected() || force_shown || IsSelected()) return true;
  for (const auto& handle : parents)
    if (const auto parent = handle.lock(); parent && parent->IsSelected()) return true;
  return false;
}

bool znItem::IsShownWithAnyParent() const {
  return false;
}

bool znItem::IsShownWithoutParents() const {
  return false;
}

bool znItem::IsOrphaned() const {
  return false;
}

void znItem::SetSelected(bool selected) {
  // Only selecting moves the serial, and it does so even when the item has no graph object to
  // flag.
  if (selected) znSelectionSerial::Bump();
  if (const gobject_ptr object = GetGeometry()) object->set_c(gobject::c_flagged, selected);
}

bool znItem::ReplaceGeometry(const gobject_ptr&) {
  return false;
}

gobject_ptr znItem::GetGeometry() const {
  return gobject_ptr();
}

bool znItem::GetNumericPosition(s_vector&) const {
  return false;
}

bool znItem::GetNumericCircle(s_vector&, s_vector&, s_vector&) const {
  return false;
}

bool znItem::GetRange(ZQReal&, ZQReal&) const {
  return false;
}

int znItem::GetResultCount() const {
  return 0;
}

bool znItem::GetResultSettings(znResultSettings&) {
  return false;
}

bool znItem::SetResultSettings(const znResultSettings&) {
  return false;
}

znResult znItem::GetResult(int) {
  return znResult();
}

bool znItem::CanConvertToConstraint() const {
  return GetResultMode() == 0 && GetResultCount() >= 1;
}

int znItem::GetResultMode() const {
  return 0;
}

znConstraintKind znItem::GetConstraintKind() const {
  return znConstraintKind::none;
}

bool znItem::IsListedInFormulas() const {
  return false;
}

void znItem::SetListedInFormulas(bool) {}

bool znItem::IsAnnotation() const {
  return GetItemClass() == znItemClass::annotation;
}

bool znItem::IsMeasure() const {
  return GetItemClass() == znItemClass::measure;
}

bool znItem::IsUnlocked() const {
  return false;
}

bool znItem::HasSymbolicResults() const {
  return GetResultMode() == 0 && GetResultCount() > 0;
}

bool znItem::CanConvertToMeasurement() const {
  return GetConstraintKind() == znConstraintKind::valued;
}

bool znItem::CanConvertToReal() const {
  return GetResultMode() == 0 && GetResultCount() >= 1;
}

bool znItem::CanConvertToSymbolic() const {
  return GetResultMode() == 1 && GetResultCount() >= 1;
}

void znItem::CopyDisplayPropertiesFrom(const std::shared_ptr<znItem>& source) {
  if (source) SetDisplayProperties(*source->GetDisplayProperties());
}

bool znItem::HasValue() const {
  return false;
}

SymExpression znItem::GetValueExpression(int) const {
  return SymExpression();
}

bool znItem::IsEquivalentTo(const znItemHandle&) const {
  return false;
}

bool znItem::FindAnchorPoint(s_point&) const {
  return false;
}

bool znItem::IsFreed() const {
  return false;
}

void znItem::SetFreed(bool) {}

// The result of FindAnchorPoint is ignored on purpose: the base leaves the point untouched, so the
// origin set first is what remains.
s_point znItem::GetAnchorPoint() const {
  s_point anchor(0, 0);
  FindAnchorPoint(anchor);
  return anchor;
}

// The first match wins, so the order matters: the general curve test comes last, and an object
// that would pass it too is still reported as circle, line or conic. An expired handle, or an item
// without a graph object, gives none.
znGeometryKind znItem::GetGeometryKind(const znItemHandle& handle) {
  const std::shared_ptr<znItem> item = handle.lock();
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  if (!object) return znGeometryKind::none;
  if (Is<gcircle>(*object)) return znGeometryKind::circle;
  if (InFamily(*object, graph_family::straight)) return znGeometryKind::line;
  if (Is<gcentral_conic>(*object)) return znGeometryKind::conic;
  if (InFamily(*object, graph_family::curve)) return znGeometryKind::curve;
  return znGeometryKind::none;
}
