// The animation export's writer: an encoder of the chosen kind behind one set of calls.
#include "toolkit/wxAnimationWriter.h"

#include "toolkit/wxAnimationGIFEncoder.h"

wxAnimationWriter::wxAnimationWriter(const wxString& fileName, Kind kind_) : kind(kind_) {
  if (kind == Kind::GIF) encoder_ = std::make_unique<wxAnimationGIFEncoder>(fileName);
}

double wxAnimationWriter::ActualFrameRate(double fps) const {
  return encoder_ ? encoder_->ActualFrameRate(fps) : 0;
}

void wxAnimationWriter::SetFrameRate(double fps) {
  if (encoder_) encoder_->SetFrameRate(fps);
}

void wxAnimationWriter::SetLoopCount(int n) {
  if (kind == Kind::GIF && encoder_) static_cast<wxAnimationGIFEncoder&>(*encoder_).SetLoopCount(n);
}

bool wxAnimationWriter::AddFrame(const wxImage& image) {
  return encoder_ && encoder_->AddFrame(image);
}
