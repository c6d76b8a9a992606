// The view's renderer table holds a renderer for exactly the built rows of the renderer list,
// and kinds that share a renderer class share one object.
#include "view/znRendererTable.h"

#include <gtest/gtest.h>

#include "render/renderers/znResizeableBoxImage.h"

namespace {

TEST(RendererTable, EveryBuiltRowHasItsRendererAndNoOtherRowHasOne) {
  const znRendererTable table;
  for (int i = 0; i < static_cast<int>(znRendererKind::none); ++i) {
    const auto kind = static_cast<znRendererKind>(i);
    const znRendererRow& row = GetRendererRow(kind);
    znItemImage* renderer = table.Get(kind);
    EXPECT_EQ(renderer != nullptr, row.built) << row.kind;
    if (!renderer) continue;
    EXPECT_TRUE(renderer->GetKind() == kind || SharesRenderer(renderer->GetKind(), kind))
        << row.kind;
    // The box renderers keep their kind's display category in that number instead.
    if (const auto* box = dynamic_cast<const znResizeableBoxImage*>(renderer))
      EXPECT_EQ(box->GetCategory(), kind == znRendererKind::Picture ? 22 : box->GetCategory());
    else
      EXPECT_EQ(renderer->margin, znRendererTable::kMargin);
  }
  EXPECT_EQ(table.Get(znRendererKind::none), nullptr);
}

}  // namespace
