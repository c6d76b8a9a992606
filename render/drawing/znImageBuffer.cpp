// An off-screen picture drawn once through a drawing context and copied many times.
#include "render/drawing/znImageBuffer.h"

#include <cairo.h>
#include <wx/image.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/QuirelleAssert.h"
#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/tqPictureStamp.h"
#include "toolkit/ImageColourOperations.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxGCDCEx.h"

namespace znImageBuffer_cpp {

// A picture of at least one pixel a side with an alpha channel, fully transparent.
std::shared_ptr<wxBitmap> AlphaBitmap(const wxSize& size) {
  // A size of 0 by 5 becomes 1 by 5, so neither the image nor the alpha fill below has an empty
  // area.
  const int width = std::max(size.x, 1), height = std::max(size.y, 1);
  wxImage clear(width, height);
  clear.InitAlpha();
  std::fill_n(clear.GetAlpha(), width * height, static_cast<unsigned char>(0));
  // The depth of 32 asks for a bitmap that keeps the alpha channel; the masked and composed modes
  // draw on it.
  return std::make_shared<wxBitmap>(clear, 32);
}

// Every opaque pixel of the colour becomes fully transparent, in place; a surface without alpha
// has none to take.
void ClearColour(cairo_surface_t* surface, const wxColour& colour) {
  if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return;
  // Cairo wants pending drawing flushed before the pixels are touched directly, and the surface
  // marked dirty afterwards, or it may go on with stale contents.
  cairo_surface_flush(surface);
  // Premultiplied at full alpha, a pixel holds its plain channels.
  const std::uint32_t opaque = 0xff000000u | (std::uint32_t{colour.Red()} << 16) |
                               (std::uint32_t{colour.Green()} << 8) | colour.Blue();
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  QUIRELLE_ASSERT(data && stride >= 4 * width);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed 4 * width, so each row is found by bytes and only
    // then read as 32-bit pixels. Only an exact match is cleared: on white, 0xffffffff goes to 0,
    // while a blended edge pixel such as 0xffff8080 stays opaque.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x)
      if (row[x] == opaque) row[x] = 0;
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace znImageBuffer_cpp

using znImageBuffer_cpp::AlphaBitmap;
using znImageBuffer_cpp::ClearColour;

// The graphics context draws through the memory context, so it ends first. Deselecting then frees
// the bitmap, which a caller of GetBitmap may still hold.
znImageBuffer::~znImageBuffer() {
  EndGraphics();
  if (memory_) memory_->SelectObject(wxNullBitmap);
}

// Does nothing without a usable memory context, so Reset may call it on an empty buffer.
void znImageBuffer::SetStamped(bool stamped) {
  if (!memory_ || !memory_->IsOk()) return;
  cairo_surface_t* surface = tqBandedPainter::ImageSurfaceOf(*memory_);
  if (stamped)
    StampPicture(surface);
  else
    UnstampPicture(surface);
}

void znImageBuffer::EndGraphics() {
  // Detached before the context is released, so dc_ never points at a destroyed one. Calling this
  // twice does no harm.
  dc_.SetDC(static_cast<wxDC*>(nullptr));
  graphics_.reset();
}

tqDC& znImageBuffer::Begin(const wxSize& size, const wxBrush* background) {
  mode_ = kPlain;
  return Prepare(size, background);
}

tqDC& znImageBuffer::BeginMasked(const wxSize& size, const wxBrush* background) {
  mode_ = kMasked;
  return Prepare(size, background);
}

// The white background is fixed because Finish turns darkness into alpha: untouched white ends up
// transparent. The colour is kept until then.
tqDC& znImageBuffer::BeginTinted(const wxSize& size, const wxColour& colour) {
  mode_ = kTinted;
  tint_ = colour;
  return Prepare(size, wxWHITE_BRUSH);
}

tqDC& znImageBuffer::BeginComposed(const wxSize& size) {
  EndGraphics();
  mode_ = kComposed;
  // Unlike Prepare, this takes a new bitmap each time. The old one leaves the memory context
  // first, as the assignment may destroy it.
  if (memory_) memory_->SelectObject(wxNullBitmap);
  bitmap_ = AlphaBitmap(size);
  if (!memory_) memory_ = std::make_shared<wxMemoryDC>();
  memory_->SelectObject(*bitmap_);
  // On failure both pointers are dropped, so IsEmpty() holds, and the returned context has no
  // target; callers test GetDC() before drawing.
  if (!memory_->IsOk()) {
    memory_.reset();
    bitmap_.reset();
    return dc_;
  }
  SetStamped(false);
  graphics_ = std::make_shared<wxGCDCEx>(*memory_);
  graphics_->SetBlitTarget(memory_.get());
  dc_.SetDC(graphics_.get());
  return dc_;
}

// Reads mode_, so the mode has to be set before the call. A bitmap of the wanted size is reused:
// 30 by 20 redrawn at 30 by 20 keeps its place, at 31 by 20 it is replaced.
tqDC& znImageBuffer::Prepare(const wxSize& size, const wxBrush* background) {
  EndGraphics();
  if (!memory_) memory_ = std::make_shared<wxMemoryDC>();
  // The masked mode needs alpha to clear its background to.
  const wxSize wanted(std::max(size.x, 1), std::max(size.y, 1));
  const bool alpha = mode_ == kMasked;
  if (bitmap_ && (bitmap_->GetSize() != wanted || (alpha && !bitmap_->HasAlpha()))) {
    memory_->SelectObject(wxNullBitmap);
    bitmap_.reset();
  }
  if (!bitmap_) {
    memory_->SelectObject(wxNullBitmap);
    bitmap_ = alpha ? AlphaBitmap(wanted) : std::make_shared<wxBitmap>(wanted);
    memory_->SelectObject(*bitmap_);
  }
  if (!memory_->IsOk()) {
    // No picture can be drawn: the buffer stays empty and its context has no target.
    memory_.reset();
    bitmap_.reset();
    return dc_;
  }
  // A reused surface still carries the stamp of its last Finish, which must go before its pixels
  // change.
  SetStamped(false);
  if (background) memory_->SetBackground(*background);
  // Runs without a brush too: the memory context then fills with the background it already has,
  // possibly one set by an earlier call, so no old pixels remain.
  memory_->Clear();
  graphics_ = std::make_shared<wxGCDCEx>(*memory_);
  graphics_->SetBlitTarget(memory_.get());
  dc_.SetDC(graphics_.get());
  return dc_;
}

void znImageBuffer::Finish() {
  if (!memory_ || !bitmap_) return;
  // Ended before the pixels are read or changed below, so that all drawing has reached the bitmap.
  EndGraphics();
  if (mode_ == kMasked) {
    // The bitmap keeps its place: a redrawn picture reuses it.
    const wxBrush& background = memory_->GetBackground();
    if (background.IsOk())
      ClearColour(tqBandedPainter::ImageSurfaceOf(*memory_), background.GetColour());
  } else if (mode_ == kTinted) {
    // The bitmap leaves the memory context while it is converted and replaced. After this
    // GetBitmap() returns another object than during the drawing.
    memory_->SelectObject(wxNullBitmap);
    wxImage image = bitmap_->ConvertToImage();
    TintByDarkness(image, tint_.Red(), tint_.Green(), tint_.Blue(), tint_.Alpha());
    bitmap_ = std::make_shared<wxBitmap>(image);
    memory_->SelectObject(*bitmap_);
  }
  // Stamped last, once the pixels are final.
  SetStamped(true);
}

bool znImageBuffer::ScreenWantsMasks() {
  // Depths 8 and 15 want masks; 16 and 24 do not.
  return ScreenServices::Get().ScreenDepth() < 16;
}

void znImageBuffer::Reset() {
  EndGraphics();
  // The stamp comes off while the bitmap is still selected, since its surface is reached through
  // the memory context.
  SetStamped(false);
  if (memory_) memory_->SelectObject(wxNullBitmap);
  memory_.reset();
  bitmap_.reset();
}

wxSize znImageBuffer::GetSize() const {
  // A drawn picture is at least 1 by 1, so (0, 0) means there is none.
  return bitmap_ ? bitmap_->GetSize() : wxSize(0, 0);
}

void znImageBuffer::Draw(tqDC& target, int x, int y, wxRasterOperationMode rop) {
  if (!target.GetDC() || !memory_ || !bitmap_) return;
  // A graphics context still here means Finish has not run; flushing lets the copy include what is
  // drawn so far.
  if (graphics_) graphics_->GetImpl()->Flush();
  target.Blit(x, y, bitmap_->GetWidth(), bitmap_->GetHeight(), memory_.get(), 0, 0, rop,
              mode_ != kPlain);
}
