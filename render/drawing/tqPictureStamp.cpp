// A finished picture's promise that its pixels stay as they are.
#include "render/drawing/tqPictureStamp.h"

#include <cairo.h>

#include <atomic>

namespace tqPictureStamp_cpp {

// Its address is the key of the stamp among the surface's user data.
const cairo_user_data_key_t kStampKey = {};

std::atomic<std::uint64_t> lastStamp{0};

}  // namespace tqPictureStamp_cpp

void StampPicture(cairo_surface_t* surface) {
  using namespace tqPictureStamp_cpp;
  if (!surface) return;
  // The number is the user data itself, no allocation: never 0, so never "none".
  const std::uint64_t stamp = ++lastStamp;
  static_assert(sizeof(void*) >= sizeof(std::uint64_t));
  if (cairo_surface_set_user_data(surface, &kStampKey, reinterpret_cast<void*>(stamp), nullptr) !=
      CAIRO_STATUS_SUCCESS)
    UnstampPicture(surface);
}

void UnstampPicture(cairo_surface_t* surface) {
  using namespace tqPictureStamp_cpp;
  if (surface) cairo_surface_set_user_data(surface, &kStampKey, nullptr, nullptr);
}

std::uint64_t PictureStampOf(cairo_surface_t* surface) {
  using namespace tqPictureStamp_cpp;
  if (!surface) return 0;
  return reinterpret_cast<std::uint64_t>(cairo_surface_get_user_data(surface, &kStampKey));
}
