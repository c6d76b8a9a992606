// An off-screen picture drawn once through a drawing context and copied many times.
#pragma once

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>

#include <memory>

#include "render/drawing/tqDC.h"

class wxGCDCEx;

class znImageBuffer {
 public:
  // The transparency rule of Finish and Draw.
  enum Mode { kPlain = 0, kMasked = 1, kTinted = 2, kComposed = 3 };

  znImageBuffer() = default;
  virtual ~znImageBuffer();
  znImageBuffer(const znImageBuffer&) = delete;
  znImageBuffer& operator=(const znImageBuffer&) = delete;

  // The context to draw the picture with; without a brush the background stays as it is.
  tqDC& Begin(const wxSize& size, const wxBrush* background = nullptr);
  // Drawn on the background, whose colour Finish turns fully transparent. On alpha rather than
  // on AND and OR copies, which cairo makes plain copies.
  tqDC& BeginMasked(const wxSize& size, const wxBrush* background = nullptr);
  // Drawn in black on white, then turned into the colour with alpha from each pixel's darkness.
  tqDC& BeginTinted(const wxSize& size, const wxColour& colour);
  // Drawn over full transparency and copied with the alpha it ends with: for pictures composed
  // of other pictures, which then look as the same copies made on the target would.
  tqDC& BeginComposed(const wxSize& size);
  tqDC& Prepare(const wxSize& size, const wxBrush* background);

  // Ends the drawing; the picture's surface is stamped as finished until it is drawn again, so
  // that a painter that kept a copy of it need not compare pixels.
  virtual void Finish();
  virtual bool IsEmpty() const { return !memory_; }
  virtual void Reset();
  virtual wxSize GetSize() const;
  // Copies the whole picture to (x, y) of the target, which records the rectangle.
  virtual void Draw(tqDC& target, int x, int y, wxRasterOperationMode rop);
  virtual void Draw(tqDC& target, int x, int y) { Draw(target, x, y, wxCOPY); }

  int GetMode() const { return mode_; }
  // A screen of fewer than 16 bits a pixel shows no alpha: pictures over transparency are masked
  // there, not tinted.
  static bool ScreenWantsMasks();
  const std::shared_ptr<wxBitmap>& GetBitmap() const { return bitmap_; }

 protected:
  int mode_ = kPlain;
  wxColour tint_;
  tqDC dc_;
  std::shared_ptr<wxBitmap> bitmap_;
  std::shared_ptr<wxMemoryDC> memory_;
  std::shared_ptr<wxGCDCEx> graphics_;

 private:
  // Stamps the surface under the memory context, or takes its stamp off.
  void SetStamped(bool stamped);
  // Ends the graphics context so that everything drawn is in the bitmap.
  void EndGraphics();
};
