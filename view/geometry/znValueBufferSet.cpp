// A canvas's cache of typeset value pictures.
#include "view/geometry/znValueBufferSet.h"

#include "view/geometry/znViewGeometry.h"

// Keeps rendered pictures by the serial of their value and drops them on two signals: a page zoom
// clears the whole set, and the end of a value removes its entry. The constructor subscribes to
// the first, each Store to the second.
void znValueBufferSet::ZoomHandler::OnZoomChanged(int flags) {
  if (set_ && (flags & znZoom::kZoomed)) set_->Clear();
}

void znValueBufferSet::ValueHandler::OnValueDestroyed(std::int32_t serial) {
  if (set_) set_->Remove(serial);
}

znValueBufferSet::znValueBufferSet(znViewGeometry* geometry)
    : zoomHandler_(std::make_shared<ZoomHandler>(this)),
      valueHandler_(std::make_shared<ValueHandler>(this)) {
  if (geometry) geometry->AddHandler(zoomHandler_);
}

// Both handlers are shared and may outlive the set, so they are detached before it goes.
znValueBufferSet::~znValueBufferSet() {
  zoomHandler_->Detach();
  valueHandler_->Detach();
}

std::shared_ptr<znImageBuffer> znValueBufferSet::Find(std::int32_t serial) {
  const auto it = buffers_.find(serial);
  return it == buffers_.end() ? nullptr : it->second;
}

void znValueBufferSet::Store(const std::shared_ptr<znImageBuffer>& buffer,
                             const std::shared_ptr<znValueObject>& value) {
  // An entry already under this serial stays, since emplace does not overwrite.
  buffers_.emplace(GetValueSerial(value), buffer);
  AddValueObserver(value, valueHandler_);
}
