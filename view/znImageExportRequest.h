// What an image rendering of the figure is asked for and what it gives back.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

struct znImageExportRequest {
  // Receives the rendering.
  wxImage image;
  int dpi = 72;
  // The type index of the export (0 BMP, 1 JPEG, 2 TIFF, 3 PNG, 4 XPM, 5 clipboard bitmap):
  // it chooses the options the image carries.
  int type = 0;
  // Whether the canvas is repainted afterwards.
  bool refreshCanvas = false;
  // Canvas device pixels; a width of 0 means the whole canvas.
  wxRect rect;
};
