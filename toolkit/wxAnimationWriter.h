// The animation export's writer: an encoder of the chosen kind behind one set of calls.
#pragma once

#include <memory>

#include <wx/string.h>

#include "toolkit/wxAnimationEncoder.h"

class wxAnimationWriter {
 public:
  enum class Kind { GIF = 2 };

  // An unknown kind makes a writer that is not OK.
  wxAnimationWriter(const wxString& fileName, Kind kind);

  bool IsOk() const { return encoder_ && encoder_->IsOk(); }
  double ActualFrameRate(double fps) const;
  void SetFrameRate(double fps);
  void SetLoopCount(int n);
  bool AddFrame(const wxImage& image);
  // Finishes the file.
  void Clear() { encoder_.reset(); }

  Kind kind;

 private:
  std::unique_ptr<wxAnimationEncoder> encoder_;
};
