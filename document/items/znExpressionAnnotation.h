// The free-standing formula on the figure: a typeset formula at a page position that can
// follow a point of the model as the view zooms and pans.
#pragma once

#include "document/items/znItem.h"
#include "document/items/znSelectionMark.h"
#include "engine/layout/MUIObject.h"

// The view's two mappings, which the view geometry supplies (the document sits below the view).
class znPageModelMap {
 public:
  virtual s_point PageToModel(const s_point& page) const = 0;
  virtual s_point ModelToPage(const s_point& model) const = 0;

 protected:
  ~znPageModelMap() = default;
};

class znExpressionAnnotation : public znItem {
 public:
  znExpressionAnnotation(double pageX, double pageY, const MUIObjectPtr& formula,
                         const gobject_ptr& object);
  ~znExpressionAnnotation() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 36; }
  znItemClass GetItemClass() const override { return znItemClass::annotation; }
  wxString GetTypeName() const override;
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  gobject_ptr GetGeometry() const override { return object_; }
  // Its own flag: the formula has no graph object to carry one.
  bool IsSelected() const override { return selectedOnPage; }
  void SetSelected(bool selected) override { selectedOnPage = selected; }
  // Moves the page position.
  void DragBy(const s_vector& delta, int movedCount, int reserved) override;
  // Another annotation of this class whose page position falls in the same cell of the 0.01
  // grid (truncated toward zero).
  bool IsEquivalentTo(const znItemHandle& other) const override;

  void MoveBy(const s_vector& offset);
  // The linear text of the formula; empty without one.
  wxString GetFormulaText() const;
  void SetFormula(const MUIObjectPtr& formula) { formula_ = formula; }
  const MUIObjectPtr& GetFormula() const { return formula_; }
  void SetModelAnchor(const s_point& anchor);
  // Pinned, or without a model anchor: the page position stays and the anchor follows it;
  // otherwise the page position follows the anchor.
  s_point GetPosition(const znPageModelMap& view);

  double pageX;
  double pageY;
  bool anchored = false;
  s_point modelAnchor = s_point(0, 0);
  // Cleared by every move.
  bool placedByView = false;
  znSelectionFlag selectedOnPage;

 private:
  MUIObjectPtr formula_;
  gobject_ptr object_;
};
