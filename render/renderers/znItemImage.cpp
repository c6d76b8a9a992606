// The renderer interface: one stateless renderer per item kind draws the item, outlines it,
// makes its hit targets and checks edited values; the icon beside value labels.
#include "render/renderers/znItemImage.h"

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemIcons.h"

// Holds the defaults that concrete renderers inherit or override. A handle is locked and the
// item's kind compared with the renderer's own, so a vanished item or one of a foreign kind comes
// back as null and gets neither highlight nor target. Highlighting turns the item's state into a
// category of the default display record, while icons pass a gate, are looked up by file and are
// placed beside labels.
std::shared_ptr<znItem> znItemImage::LockItem(const znItemHandle& item) const {
  std::shared_ptr<znItem> locked = item.lock();
  if (!locked || !SharesRenderer(GetRendererKind(*locked), kind_)) return nullptr;
  return locked;
}

void znItemImage::DrawWithLookup(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                                 const znItemLookup*) {
  Draw(dc, geometry, item);
}

void znItemImage::DrawAtValue(tqDC*, const znViewGeometry*, const znItemHandle&,
                              const znItemLookup*, const SymScalar&, ZQReal) {}

bool znItemImage::GetHighlightColour(const znItemHandle& item, int, int* width, wxColour* colour) {
  const std::shared_ptr<znItem> locked = LockItem(item);
  if (!locked) return false;
  // Selection wins over the item's own highlight: a selected item with highlight 3 is outlined as
  // category 7. MayHighlight repeats this rule and must change with it, or a paint could skip an
  // item that has an outline.
  const int category = locked->IsSelected() ? 7 : locked->highlight;
  return CategoryHighlight(category, width, colour);
}

bool znItemImage::CategoryHighlight(int category, int* width, wxColour* colour) {
  // Checked before anything is written, so on false the caller's width and colour keep their
  // values. Either pointer may be null when only the other is wanted.
  if (category < 0 || category >= znDisplayProperties::kCategories) return false;
  const znDisplayProperties defaults;
  if (colour) {
    const wxColour line = defaults.GetLineColour(category);
    *colour =
        wxColour(line.Red(), line.Green(), line.Blue(),
                 znDisplayProperties::TransparencyToAlpha(defaults.GetTransparency(category)));
  }
  if (width) *width = defaults.GetLineWidth(category);
  return true;
}

bool znItemImage::MayHighlight(const znItem& item) const {
  const int category = item.IsSelected() ? 7 : item.highlight;
  return category >= 0 && category < znDisplayProperties::kCategories;
}

void znItemImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                               const wxRect&, int index) {
  target.reset();
  if (LockItem(item)) target = std::make_shared<znItemTarget>(item, index);
}

int znItemImage::EditTargetIndex() const {
  return GetRendererRow(kind_).editTargetIndex;
}

int znItemImage::ValidateEdit(znDoc*, const znItemHandle&, const SymExpression*, bool) {
  return 0;
}

int znItemImage::PickRank(znItem* item, const znViewGeometry*, const wxRect&) {
  return item ? static_cast<int>(item->GetItemClass()) : 99;
}

int znItemImage::PickRankFloor(const znItem* item) const {
  // PickRank above reads neither the geometry nor the box, so the floor is exactly the rank here.
  return item ? static_cast<int>(item->GetItemClass()) : 99;
}

void znItemImage::DrawIcon(tqDC* dc, znItem* item, const wxPoint& topLeft) {
  if (!dc || !item || !znItemIcons::IsIconShown(*item)) return;
  const wxBitmap bitmap = GetIconBitmap(*item);
  if (bitmap.IsOk()) dc->DrawBitmap(bitmap, topLeft, false);
}

void znItemImage::DrawIconBeside(tqDC* dc, znItem* item, wxRect& label) {
  if (!dc || !item || !znItemIcons::IsIconShown(*item)) return;
  const wxBitmap bitmap = GetIconBitmap(*item);
  // A bitmap that did not load counts as zero size; the label still grows by the two pixels of
  // spacing.
  const wxSize size = bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
  // Taken before the width grows, or the icon would land past its place. A label at x 10, 40 wide,
  // with a 16 pixel icon puts the icon at 51 and becomes 58 wide.
  const int left = label.x + label.width + 1;
  label.width += size.x + 2;
  int top = label.y;
  // A taller label centres the icon: y 5, height 20 and a 16 pixel icon give top 7. Otherwise the
  // rectangle grows downwards to the icon's height and its y stays.
  if (label.height > size.y)
    top = label.y + (label.height - size.y) / 2;
  else
    label.height = size.y;
  DrawIcon(dc, item, wxPoint(left, top));
}

wxBitmap znItemImage::GetIconBitmap(const znItem& item) {
  return znItemIcons::LoadIcon(znItemIcons::IconFileFor(item));
}

ZQReal znItemImage::MarginInModel(const znViewGeometry* geometry) const {
  return geometry ? geometry->PixelsToModel(margin) : ZQReal(0);
}
