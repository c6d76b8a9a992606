// An off-screen picture drawn once through a drawing context and copied many times.
#include "render/drawing/znImageBuffer.h"

#include <wx/image.h>

#include <algorithm>

#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/tqPictureStamp.h"
#include "toolkit/ImageColourOperations.h"
#include "toolkit/wxGCDCEx.h"

znImageBuffer::~znImageBuffer() {
  EndGraphics();
  if (memory_) memory_->SelectObject(wxNullBitmap);
}

void znImageBuffer::SetStamped(bool stamped) {
  if (!memory_ || !memory_->IsOk()) return;
  cairo_surface_t* surface = tqBandedPainter::ImageSurfaceOf(*memory_);
  if (stamped)
    StampPicture(surface);
  else
    UnstampPicture(surface);
}

void znImageBuffer::EndGraphics() {
  dc_.SetDC(static_cast<wxDC*>(nullptr));
  graphics_.reset();
}

tqDC& znImageBuffer::Begin(const wxSize& size, const wxBrush* background) {
  mode_ = kPlain;
  return Prepare(size, background);
}

tqDC& znImageBuffer::BeginTinted(const wxSize& size, const wxColour& colour) {
  mode_ = kTinted;
  tint_ = colour;
  return Prepare(size, wxWHITE_BRUSH);
}

tqDC& znImageBuffer::BeginComposed(const wxSize& size) {
  EndGraphics();
  mode_ = kComposed;
  if (memory_) memory_->SelectObject(wxNullBitmap);
  const int width = std::max(size.x, 1), height = std::max(size.y, 1);
  wxImage clear(width, height);
  clear.InitAlpha();
  std::fill_n(clear.GetAlpha(), width * height, static_cast<unsigned char>(0));
  bitmap_ = std::make_shared<wxBitmap>(clear, 32);
  if (!memory_) memory_ = std::make_shared<wxMemoryDC>();
  memory_->SelectObject(*bitmap_);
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

tqDC& znImageBuffer::Prepare(const wxSize& size, const wxBrush* background) {
  EndGraphics();
  if (!memory_) memory_ = std::make_shared<wxMemoryDC>();
  if (bitmap_ && bitmap_->GetSize() != size) {
    memory_->SelectObject(wxNullBitmap);
    bitmap_.reset();
  }
  if (!bitmap_) {
    memory_->SelectObject(wxNullBitmap);
    bitmap_ = std::make_shared<wxBitmap>(std::max(size.x, 1), std::max(size.y, 1));
    memory_->SelectObject(*bitmap_);
  }
  if (!memory_->IsOk()) {
    // No picture can be drawn: the buffer stays empty and its context has no target.
    memory_.reset();
    bitmap_.reset();
    return dc_;
  }
  SetStamped(false);
  if (background) memory_->SetBackground(*background);
  memory_->Clear();
  graphics_ = std::make_shared<wxGCDCEx>(*memory_);
  graphics_->SetBlitTarget(memory_.get());
  dc_.SetDC(graphics_.get());
  return dc_;
}

void znImageBuffer::Finish() {
  if (!memory_ || !bitmap_) return;
  EndGraphics();
  if (mode_ == kMasked) {
    memory_->SelectObject(wxNullBitmap);
    bitmap_->SetMask(new wxMask(*bitmap_, memory_->GetBackground().GetColour()));
    memory_->SelectObject(*bitmap_);
  } else if (mode_ == kTinted) {
    memory_->SelectObject(wxNullBitmap);
    wxImage image = bitmap_->ConvertToImage();
    TintByDarkness(image, tint_.Red(), tint_.Green(), tint_.Blue(), tint_.Alpha());
    bitmap_ = std::make_shared<wxBitmap>(image);
    memory_->SelectObject(*bitmap_);
  }
  SetStamped(true);
}

void znImageBuffer::Reset() {
  EndGraphics();
  SetStamped(false);
  if (memory_) memory_->SelectObject(wxNullBitmap);
  memory_.reset();
  bitmap_.reset();
}

wxSize znImageBuffer::GetSize() const {
  return bitmap_ ? bitmap_->GetSize() : wxSize(0, 0);
}

void znImageBuffer::Draw(tqDC& target, int x, int y, wxRasterOperationMode rop) {
  if (!target.GetDC() || !memory_ || !bitmap_) return;
  if (graphics_) graphics_->GetImpl()->Flush();
  target.Blit(x, y, bitmap_->GetWidth(), bitmap_->GetHeight(), memory_.get(), 0, 0, rop,
              mode_ != kPlain);
}
