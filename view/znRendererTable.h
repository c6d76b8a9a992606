// The view's renderers, one per renderer class, looked up by the kind of the item drawn.
#pragma once

#include <array>
#include <memory>

#include "render/renderers/znItemImage.h"
#include "render/renderers/znRendererRows.h"

class znItem;

class znRendererTable {
 public:
  // Every renderer that is built, shared by the kinds of its row's renderer class.
  znRendererTable();

  // Null for a kind without a renderer (or one not built yet).
  znItemImage* Get(znRendererKind kind) const;
  znItemImage* GetFor(znItem& item) const { return Get(GetRendererKind(item)); }
  // Installs the renderer for every kind its class draws.
  void Set(znRendererKind kind, const std::shared_ptr<znItemImage>& renderer);
  // Releases every renderer, the last row first.
  void Clear();

  // The view's renderers leave this much room around their drawing.
  static constexpr int kMargin = 2;

 private:
  std::array<std::shared_ptr<znItemImage>, static_cast<std::size_t>(znRendererKind::none)> rows_;
};
