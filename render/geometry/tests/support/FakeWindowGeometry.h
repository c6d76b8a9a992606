// A view geometry over a pretend window of a fixed client size, for tests without a canvas.
#pragma once

#include "render/geometry/znViewGeometry.h"

class FakeWindowGeometry : public znViewGeometry {
 public:
  explicit FakeWindowGeometry(wxSize size = wxSize(800, 600)) : size_(size) {
    UpdateVisibleRegion();
  }
  void Resize(wxSize size) {
    size_ = size;
    OnWindowResized();
  }

 protected:
  bool GetWindowClientSize(wxSize& size) const override {
    size = size_;
    return true;
  }

 private:
  wxSize size_;
};
