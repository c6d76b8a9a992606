// The renderer interface: one stateless renderer per item kind draws the item, outlines it,
// makes its hit targets and checks edited values; the icon beside value labels.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "document/items/znItemVisitor.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQReal.h"
#include "engine/layout/MUIObject.h"
#include "geometry/numeric/s_vector.h"
#include "render/drawing/tqMathStyle.h"
#include "render/renderers/znItemTarget.h"
#include "render/renderers/znRendererRows.h"

class SymExpression;
class SymScalar;
class tqDC;
class znDoc;
class znItem;
class znItemLookup;
class znViewGeometry;

class znItemImage {
 public:
  // The renderer of the kind's row (and of every kind that shares its renderer); the view
  // passes 2 as the margin.
  znItemImage(znRendererKind kind, int pixelMargin) : margin(pixelMargin), kind_(kind) {}
  virtual ~znItemImage() = default;
  znItemImage(const znItemImage&) = delete;
  znItemImage& operator=(const znItemImage&) = delete;

  virtual void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) = 0;
  // What the item keeps of its drawing for its placement and picking (a value label's model
  // size), for this context's metrics and this geometry; nothing here. The view lays out the
  // items before it paints them, so that drawing only reads the item.
  virtual void LayOut(tqDC*, const znViewGeometry*, const znItemHandle&) {}
  // The draw pass's call; draws what Draw draws.
  virtual void DrawWithLookup(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                              const znItemLookup* lookup);
  // The item as it is when the variable takes the value (envelopes and traces); nothing here.
  virtual void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                           const znItemLookup* lookup, const SymScalar& variable, ZQReal value);
  // The outline of a selected or highlighted item: its category's line width and colour.
  virtual bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                                  wxColour* colour);
  // The category's outline as the default display record gives it; false for no category.
  static bool CategoryHighlight(int category, int* width, wxColour* colour);
  // Whether GetHighlightColour may light some key of the item, so that a paint looks up the
  // item's shapes only then: here only a selected or highlighted item. A renderer with its own
  // rule for the colour overrides this with it (or with true).
  virtual bool MayHighlight(const znItem& item) const;
  // A plain target of the item and index; empty when the item is gone or of another kind.
  virtual void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                            const wxRect& bounds, int index);
  // The index of the part holding the in-place editable value (-1: none), from the row.
  virtual int EditTargetIndex() const;
  // 0 accepted, 1 refused with the editor kept open, 2 refused and the edit ended.
  virtual int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                           bool report);
  // Lower wins: the item's class code.
  virtual int PickRank(znItem* item, const znViewGeometry* geometry, const wxRect& testRect);
  // No box and no geometry give the item a lower PickRank: a picker holding a hit that ranks
  // no higher need not look at the item. A renderer that overrides PickRank overrides this too.
  virtual int PickRankFloor(const znItem* item) const;
  // The item's icon with its top-left at the point, when the gate lets it show.
  virtual void DrawIcon(tqDC* dc, znItem* item, const wxPoint& topLeft);
  // The icon right of a label, the label's rectangle grown to hold it.
  virtual void DrawIconBeside(tqDC* dc, znItem* item, wxRect& label);

  // The item's icon by the icon table; empty when it has none or its file does not load.
  static wxBitmap GetIconBitmap(const znItem& item);
  // The model length of `margin` device pixels; 0 without a geometry.
  ZQReal MarginInModel(const znViewGeometry* geometry) const;

  // Formula labels (znItemImageFormulaLabels.cpp): the layout at the device point, centred on it
  // with flag 2, else hanging from it (its top-left there, up to truncated halves). The style's
  // mode becomes 0 and its digits 15. The rectangle is all zeros without a context or with an
  // empty layout; measuring paints and records nothing.
  static void LayoutFormulaLabel(wxRect& rect, tqDC* dc, const MUIObjectPtr& layout,
                                 const wxPoint& point, tqMathStyle& style, int flags, bool draw);
  static void DrawFormulaLabel(wxRect& rect, tqDC* dc, const MUIObjectPtr& layout,
                               const wxPoint& point, tqMathStyle& style, int flags);
  static void MeasureFormulaLabel(wxRect& rect, tqDC* dc, const MUIObjectPtr& layout,
                                  const wxPoint& point, tqMathStyle& style, int flags);
  // The size at (0, 0) with flags 0.
  static void FormulaLabelSize(wxSize& size, tqDC* dc, const MUIObjectPtr& layout,
                               tqMathStyle& style);
  // The point rounded half away from zero.
  static void DrawFormulaLabelAtPoint(wxRect& rect, tqDC* dc, const MUIObjectPtr& layout,
                                      const s_point& point, tqMathStyle& style, int flags);

  znRendererKind GetKind() const { return kind_; }

  int margin;

 protected:
  // The locked item when it is of a kind this renderer draws, else empty.
  std::shared_ptr<znItem> LockItem(const znItemHandle& item) const;
  // The same, cast to the renderer's class: the row vouches for the class.
  template <class Item>
  std::shared_ptr<Item> LockAs(const znItemHandle& item) const {
    std::shared_ptr<Item> cast = std::dynamic_pointer_cast<Item>(LockItem(item));
    QUIRELLE_ASSERT(cast || !LockItem(item));
    return cast;
  }

 private:
  znRendererKind kind_;
};
