// Bytes as an icon file: the parse, the orientations and the bounds; a bad icon may only raise
// the reader's own error.
#include <cstddef>
#include <cstdint>

#include "render/drawing/svg_error.h"
#include "render/drawing/svg_icon_reader.h"
#include "render/drawing/svg_path_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  svg_path_store store;
  svg_icon_reader reader(store);
  try {
    reader.parse(reinterpret_cast<const char*>(data), size);
    store.arrange_orientations();
    store.bounding_rect();
  } catch (const svg_error&) {
  }
  return 0;
}
