// The size and kind a picture's encoded bytes declare, read from its header without decoding.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/gdicmn.h>

struct znPictureHeader {
  wxBitmapType type = wxBITMAP_TYPE_INVALID;
  // The largest image the bytes declare (for a GIF, over its screen and every frame).
  std::int64_t width = 0;
  std::int64_t height = 0;
  // What the decoder holds at once: every frame of a GIF, the one image of the others.
  std::uint64_t pixels = 0;

  // False for bytes that are no PNG, JPEG, GIF or BMP, or whose header ends too soon.
  static bool Read(const unsigned char* bytes, std::size_t count, znPictureHeader& out);
};
