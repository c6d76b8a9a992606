// The constraint, measure and annotation renderers of the quantities, each role written once over
// the quantity's base renderer; znQuantityRoleImage.cpp holds each quantity's differences.
#pragma once

#include <memory>
#include <string_view>

#include "render/renderers/znItemImage.h"
#include "render/renderers/znResultLabel.h"

class znItem;

enum class znRole { constraint, measure, annotation };

// The role a quantity's kind names: its row's name ends in it.
constexpr znRole RoleOfKind(znRendererKind kind) {
  std::string_view name;
  switch (kind) {
#define QUIRELLE_ROLE_KIND_NAME(kind, renderer, editIndex) \
  case znRendererKind::kind: name = #kind; break;
    QUIRELLE_RENDERER_ROWS(QUIRELLE_ROLE_KIND_NAME)
#undef QUIRELLE_ROLE_KIND_NAME
    case znRendererKind::none: break;
  }
  if (name.ends_with("Constraint")) return znRole::constraint;
  return name.ends_with("Measure") ? znRole::measure : znRole::annotation;
}

// What sets one quantity's roles apart, specialized per base renderer in the .cpp, where the
// roles are built for each quantity: a new quantity is one specialization there.
template <class Image>
struct znQuantityTraits;

// The renderer of the kind, a role of the quantity Image draws. A constraint's value is edited in
// place and checked as the quantity asks; a measure shows its named result, a click editing the
// output's name; an annotation shows the formula typed for it, a click opening the formula editor.
template <class Image, znRendererKind kKind>
class znQuantityRoleImage : public Image {
 public:
  static constexpr znRole kRole = RoleOfKind(kKind);

  explicit znQuantityRoleImage(int pixelMargin = 2) : Image(kKind, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override;

 protected:
  // An annotation's formula under the key, centred on or hanging from the model point; an empty
  // rectangle without a context, a geometry or a formula.
  wxRect DrawFormulaAt(tqDC* dc, const znViewGeometry* geometry, const znItem& annotation,
                       const s_point& at, tqMathStyle& style, int key);
  // The same at the item's own position; nothing when the item is gone.
  wxRect DrawFormulaAtItem(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                           tqMathStyle& style, int key);
  // The device size DrawFormulaAt draws in; false when it draws nothing.
  bool FormulaSize(tqDC* dc, const znViewGeometry* geometry, const znItem* annotation,
                   tqMathStyle& style, wxSize& size);
};

// An annotation of a quantity whose value label is drawn by the item: the formula under the key.
template <class Image, znRendererKind kKind, int kKey>
class znFormulaLabelImage : public znQuantityRoleImage<Image, kKind> {
 public:
  using znQuantityRoleImage<Image, kKind>::znQuantityRoleImage;

  // Empty, storing no size, without a formula.
  wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   tqMathStyle& style) override {
    return this->DrawFormulaAtItem(dc, geometry, item, style, kKey);
  }
  bool LabelSize(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                 tqMathStyle& style, wxSize& size) override {
    return this->FormulaSize(dc, geometry, this->LockItem(item).get(), style, size);
  }
};
