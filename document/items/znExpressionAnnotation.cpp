// The free-standing formula on the figure: a typeset formula at a page position that can
// follow a point of the model as the view zooms and pans.
#include "document/items/znExpressionAnnotation.h"

#include <cmath>

#include <wx/intl.h>

#include "document/items/znItemCast.h"

znExpressionAnnotation::znExpressionAnnotation(double x, double y, const MUIObjectPtr& formula,
                                               const gobject_ptr& object)
    : pageX(x), pageY(y), formula_(formula), object_(object) {}

znExpressionAnnotation::~znExpressionAnnotation() = default;

wxString znExpressionAnnotation::GetTypeName() const {
  return _("annotation expression");
}

void znExpressionAnnotation::GetPropertyMasks(znDisplayPropertyMask& extra,
                                              znDisplayPropertyMask& allowed) const {
  extra = znDisplayPropertyMask();
  allowed = znDisplayPropertyMask::All() & ~DP_LINE_GROUP & ~DP_NUMBER_FORMAT_GROUP;
}

void znExpressionAnnotation::DragBy(const s_vector& delta, int, int) {
  MoveBy(delta);
}

void znExpressionAnnotation::MoveBy(const s_vector& offset) {
  pageX += offset.x.value;
  pageY += offset.y.value;
  placedByView = false;
}

bool znExpressionAnnotation::IsEquivalentTo(const znItemHandle& other) const {
  const std::shared_ptr<znItem> item = other.lock();
  const auto* annotation = AsPtr<const znExpressionAnnotation>(item.get());
  if (!annotation || annotation == this) return false;
  const auto cell = [](double v) { return std::trunc(v / 0.01); };
  return cell(pageX) == cell(annotation->pageX) && cell(pageY) == cell(annotation->pageY);
}

wxString znExpressionAnnotation::GetFormulaText() const {
  return formula_.Get() ? wxString(formula_->LinearText().c_str()) : wxString();
}

void znExpressionAnnotation::SetModelAnchor(const s_point& anchor) {
  modelAnchor = anchor;
  anchored = true;
}

s_point znExpressionAnnotation::GetPosition(const znPageModelMap& view) {
  const bool pinned = displayProperties.GetPinned(GetDisplayCategory());
  if (pinned || !anchored) {
    SetModelAnchor(view.PageToModel(s_point(pageX, pageY)));
  } else if (!(view.PageToModel(s_point(pageX, pageY)) == modelAnchor)) {
    // Only a map that moved the anchor moves the place: the way to the model and back would
    // shift a place just read by rounding, and saving it again would write another number.
    const s_point page = view.ModelToPage(modelAnchor);
    pageX = page.x.value;
    pageY = page.y.value;
  }
  return s_point(pageX, pageY);
}
