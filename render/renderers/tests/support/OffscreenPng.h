// A paint on an 800 x 600 white bitmap through the drawing context, saved as a PNG for the
// offscreen tests that read the ink back.
#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include "render/drawing/tqDC.h"
#include "render/renderers/znItemImage.h"
#include "toolkit/wxGCDCEx.h"

// Runs paint(dc) over the whole bitmap, in the font when one is given; false when the PNG is not
// written.
template <class Paint>
bool PaintToPng(const std::string& path, Paint&& paint, const wxFont& font = wxNullFont) {
  wxBitmap bitmap(800, 600, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  {
    wxGCDCEx gc(memory);
    if (font.IsOk()) gc.SetFont(font);
    tqDC dc(&gc);
    dc.visibleRect = wxRect(0, 0, 800, 600);
    paint(dc);
  }
  memory.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
}

// The item drawn by the renderer with its extent recorded; the device bounds of all it drew.
inline wxRect DrawRecorded(tqDC& dc, znItemImage& image, const znViewGeometry* geometry,
                           const znItemHandle& item) {
  dc.BeginExtentRecording(0);
  image.Draw(&dc, geometry, item);
  dc.EndExtentRecording();
  return dc.GetExtentRecorder().GetBounds();
}
