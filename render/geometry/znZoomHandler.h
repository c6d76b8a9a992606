// The listener interface of view geometry changes and the flags that say what changed.
#pragma once

namespace znZoom {

// Bits of a change notice, ORed over one outermost change.
enum ChangeFlags : int {
  kMoved = 1,        // a pan, a model translation or a centring
  kZoomed = 2,       // the page zoom
  kZoomAndPan = 3,   // page zoom and pan set together
  kModelScaled = 4,  // the model scale
  kEverything = 7,   // a reset or a new device resolution
};

// Held weakly by the geometry: owners keep their handlers in shared pointers, so the geometry
// never deletes one and needs no virtual destructor.
class Handler {
 public:
  virtual void OnZoomChanged(int flags) = 0;

 protected:
  ~Handler() = default;
};

}  // namespace znZoom
