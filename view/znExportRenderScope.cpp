// The export geometry's scope: the screen's state kept aside and put back.
#include "view/znExportRenderScope.h"

#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znSelectMode.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znExportRenderScopeFile {

// Takes every highlight off and keeps what it was.
class HighlightOffVisitor final : public znItemVisitor {
 public:
  explicit HighlightOffVisitor(std::vector<std::pair<znItemHandle, int>>& kept) : kept_(kept) {}
  void VisitItem(znItem& item, const znItemHandle& self) override {
    // Items already at -1 are not kept, so the destructor writes back only to those changed here.
    if (item.highlight == -1) return;
    kept_.emplace_back(self, item.highlight);
    item.highlight = -1;
  }

 private:
  std::vector<std::pair<znItemHandle, int>>& kept_;
};

}  // namespace znExportRenderScopeFile

znExportRenderScope::znExportRenderScope(znDrawView& view, bool endMode) : view_(view) {
  znCanvas* canvas = view.GetCanvas();
  // ok_ stays false on this return, which makes the destructor skip all of its restoring.
  if (!canvas || !canvas->GetGeometry()) return;
  ok_ = true;
  if (znDoc* document = view.GetDoc()) {
    // Copied before the mode ends or the selection is cleared, as either may empty the document's
    // own list.
    selection_ = document->GetSelection();
    // Kept before the mode ends, which may take its own highlights off.
    znExportRenderScopeFile::HighlightOffVisitor off(highlights_);
    document->Accept(off, false);
    if (endMode)
      view.EndCurrentMode();
    else
      document->ClearSelection();
  }
  // The select mode's overlay, not the region mode's marquee.
  if (!dynamic_cast<znSelectMode*>(view.CurrentMode().get())) {
    // The pointer is kept so that the destructor can take exactly this mode out of the list,
    // wherever it then stands.
    pushedSelect_ = std::make_shared<znSelectMode>(&view);
    view.modes.push_front(pushedSelect_);
  }
  // Drawing during the export may file other shapes in the view's store, so the destructor assigns
  // this one back.
  extents_ = view.itemExtents;
  previousOverride_ = view.geometryOverride;
  // The geometry's value is kept rather than its pointer: the object in the view stays the same
  // one, and only its contents change and return. If the view had none, the one made below stays
  // with the view afterwards.
  if (view.ownGeometry) previousGeometry_ = std::make_unique<znViewGeometry>(*view.ownGeometry);
  if (!view.ownGeometry) view.ownGeometry = std::make_unique<znViewGeometry>();
  *view.ownGeometry = *canvas->GetGeometry();
  view.geometryOverride = true;
}

znExportRenderScope::~znExportRenderScope() {
  if (!ok_) return;
  view_.geometryOverride = previousOverride_;
  if (previousGeometry_) *view_.ownGeometry = *previousGeometry_;
  view_.itemExtents = extents_;
  if (pushedSelect_) view_.modes.remove(pushedSelect_);
  // The handles do not own their items, so one deleted while the scope lived is skipped here, and
  // dropped from the selection below.
  for (const auto& [handle, value] : highlights_)
    if (const std::shared_ptr<znItem> item = handle.lock()) item->highlight = value;
  if (znDoc* document = view_.GetDoc()) {
    std::list<znItemHandle> alive;
    for (const znItemHandle& handle : selection_)
      if (!handle.expired()) alive.push_back(handle);
    // With nothing left to select, the document is not told of a selection change.
    if (!alive.empty()) {
      document->SetItemsSelected(alive, true, false);
      document->OnSelectionChanged();
    }
  }
}

// Call only when IsOk is true; otherwise the view may have no geometry of its own to refer to.
znViewGeometry& znExportRenderScope::Geometry() {
  return *view_.ownGeometry;
}
