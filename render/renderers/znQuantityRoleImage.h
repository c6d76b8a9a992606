// The constraint, measure and annotation renderers of the quantities, each role written once over
// the quantity's base renderer; znQuantityRoleImage.cpp holds each quantity's differences.
#pragma once

#include <memory>

#include "render/renderers/znItemImage.h"
#include "render/renderers/znResultLabel.h"

class znItem;

// What sets one quantity's roles apart, specialized per base renderer in the .cpp, where the
// roles are instantiated for each quantity: a new quantity is one specialization there.
template <class Image>
struct znQuantityTraits;

// The constraint: its value edited in place, typed values checked as the quantity asks.
template <class Image>
class znConstraintRoleImage : public Image {
 public:
  explicit znConstraintRoleImage(int pixelMargin = 2);

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // A value editor holding the value's text.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override;
};

// The measure: its named result as the label, a click on it editing the output's name.
template <class Image>
class znMeasureRoleImage : public Image {
 public:
  explicit znMeasureRoleImage(int pixelMargin = 2);

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override;
};

// The annotation: its typed formula as the label, a click opening the formula editor.
template <class Image>
class znAnnotationRoleImage : public Image {
 public:
  explicit znAnnotationRoleImage(int pixelMargin = 2);

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override;

 protected:
  // The formula under the key, centred on or hanging from the model point; an empty rectangle
  // without a context, a geometry or a formula.
  wxRect DrawFormulaAt(tqDC* dc, const znViewGeometry* geometry, const znItem& annotation,
                       const s_point& at, tqMathStyle& style, int key);
  // The same at the item's own position; nothing when the item is gone.
  wxRect DrawFormulaAtItem(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                           tqMathStyle& style, int key);
  // The device size DrawFormulaAt draws in; false when it draws nothing.
  bool FormulaSize(tqDC* dc, const znViewGeometry* geometry, const znItem* annotation,
                   tqMathStyle& style, wxSize& size);
};
