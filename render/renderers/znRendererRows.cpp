// The renderer of each item kind, and the kind of an item's own class.
#include "render/renderers/znRendererRows.h"

#include <cstring>
#include <string_view>

#include "document/items/znItem.h"

namespace znRendererRows_cpp {

constexpr znRendererRow kRows[] = {
#define QUIRELLE_RENDERER_ROW(kind, renderer, editIndex) \
  {#kind, #renderer, editIndex, std::string_view(#renderer) != "none"},
    QUIRELLE_RENDERER_ROWS(QUIRELLE_RENDERER_ROW)
#undef QUIRELLE_RENDERER_ROW
};
constexpr znRendererRow kNoRow = {"none", "none", -1, false};

class KindVisitor : public znItemVisitor {
 public:
#define QUIRELLE_RENDERER_KIND_VISIT(kind, renderer, editIndex) \
  void Visit##kind(zn##kind&, const znItemHandle&) override {   \
    found = znRendererKind::kind;                               \
  }
  QUIRELLE_RENDERER_ROWS(QUIRELLE_RENDERER_KIND_VISIT)
#undef QUIRELLE_RENDERER_KIND_VISIT
  znRendererKind found = znRendererKind::none;
};

}  // namespace znRendererRows_cpp

const znRendererRow& GetRendererRow(znRendererKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < std::size(znRendererRows_cpp::kRows) ? znRendererRows_cpp::kRows[index]
                                                      : znRendererRows_cpp::kNoRow;
}

znRendererKind GetRendererKind(znItem& item) {
  znRendererRows_cpp::KindVisitor visitor;
  item.Accept(visitor, znItemHandle());
  return visitor.found;
}

bool SharesRenderer(znRendererKind first, znRendererKind second) {
  if (first == second) return first != znRendererKind::none;
  const char* a = GetRendererRow(first).renderer;
  const char* b = GetRendererRow(second).renderer;
  return std::strcmp(a, "none") != 0 && std::strcmp(a, b) == 0;
}
