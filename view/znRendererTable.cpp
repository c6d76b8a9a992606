// The view's renderers by item kind.
#include "view/znRendererTable.h"

#include "render/renderers/znMath2DImage.h"

znRendererTable::znRendererTable() {
  Set(znRendererKind::Math2D, std::make_shared<znMath2DImage>(kMargin));
}

znItemImage* znRendererTable::Get(znRendererKind kind) const {
  const auto index = static_cast<std::size_t>(kind);
  return index < rows_.size() ? rows_[index].get() : nullptr;
}

void znRendererTable::Set(znRendererKind kind, const std::shared_ptr<znItemImage>& renderer) {
  if (static_cast<std::size_t>(kind) >= rows_.size()) return;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const auto other = static_cast<znRendererKind>(i);
    if (other == kind || SharesRenderer(kind, other)) rows_[i] = renderer;
  }
}
