// The interface of the encoders that write an animation one frame at a time.
#pragma once

class wxImage;

class wxAnimationEncoder {
 public:
  virtual ~wxAnimationEncoder() = default;
  // Whether the output could be opened.
  virtual bool IsOk() const = 0;
  // The rate the format really plays for a requested one.
  virtual double ActualFrameRate(double fps) const = 0;
  virtual void SetFrameRate(double fps) = 0;
  virtual bool AddFrame(const wxImage& image) = 0;
};
