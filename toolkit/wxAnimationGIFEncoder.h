// The animated GIF encoder: one palette per frame, looping as the header says.
#pragma once

#include <wx/string.h>

#include "toolkit/wxAnimationEncoder.h"

struct GifFileType;

class wxAnimationGIFEncoder : public wxAnimationEncoder {
 public:
  explicit wxAnimationGIFEncoder(const wxString& fileName);
  ~wxAnimationGIFEncoder() override;
  wxAnimationGIFEncoder(const wxAnimationGIFEncoder&) = delete;
  wxAnimationGIFEncoder& operator=(const wxAnimationGIFEncoder&) = delete;

  bool IsOk() const override { return gif_ != nullptr; }
  double ActualFrameRate(double fps) const override;
  void SetFrameRate(double fps) override;
  // The number of repetitions written before the first frame; 0 plays forever.
  void SetLoopCount(int n) { loopCount = n; }
  // Every frame has the first frame's size; a frame of another size is refused.
  bool AddFrame(const wxImage& image) override;

  // Hundredths of a second between frames: what SetFrameRate(fps) sets.
  static int DelayFor(double fps);

  int delay = 6;
  int loopCount = 0;

 private:
  bool WriteHeader(int width, int height);

  GifFileType* gif_ = nullptr;
  bool headerWritten_ = false;
  int width_ = 0, height_ = 0;
};
