// A canvas's cache of typeset value and name pictures.
#include "render/geometry/znValueBufferSet.h"

#include <cassert>

#include "render/geometry/znViewGeometry.h"

// Holds one picture per value serial, plus short lists of name pictures by text and of label
// pictures by serial. A page zoom empties all three maps, while a destroyed value takes out the
// value and label pictures of its serial and leaves the names, which are tied to no serial.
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

znValueBufferSet::~znValueBufferSet() {
  // The handlers are shared objects and may outlive the set; once detached they ignore what
  // reaches them.
  zoomHandler_->Detach();
  valueHandler_->Detach();
}

std::shared_ptr<znImageBuffer> znValueBufferSet::Find(std::int32_t serial) {
  const auto it = buffers_.find(serial);
  return it == buffers_.end() ? nullptr : it->second;
}

void znValueBufferSet::Store(const std::shared_ptr<znImageBuffer>& buffer,
                             const std::shared_ptr<znValueObject>& value) {
  buffers_.emplace(GetValueSerial(value), buffer);
  AddValueObserver(value, valueHandler_);
}

std::shared_ptr<znNameImageBuffer> znValueBufferSet::FindName(const std::wstring& text,
                                                              const tqMathStyle& style) {
  const auto it = names_.find(text);
  if (it == names_.end()) return nullptr;
  for (const auto& picture : it->second)
    if (picture->Matches(text, style)) return picture;
  return nullptr;
}

void znValueBufferSet::StoreName(const std::shared_ptr<znNameImageBuffer>& picture) {
  if (!picture) return;
  // Only a text not yet held can empty the map: with 4096 texts stored, a new one clears them all
  // first, while another style of a known text does not.
  if (names_.size() >= kMostNames && !names_.count(picture->GetText())) names_.clear();
  auto& styles = names_[picture->GetText()];
  // New pictures go to the back, so the front one is the oldest; a fifth style pushes it out.
  if (styles.size() >= kStylesPerName) styles.erase(styles.begin());
  styles.push_back(picture);
}

std::shared_ptr<znLabelImageBuffer> znValueBufferSet::FindLabel(const znLabelKey& key) {
  const auto it = labels_.find(key.serial);
  if (it == labels_.end()) return nullptr;
  // The serial alone does not settle the match, since its list may hold several labels.
  for (const auto& picture : it->second)
    if (picture->Matches(key)) return picture;
  return nullptr;
}

void znValueBufferSet::StoreLabel(const std::shared_ptr<znLabelImageBuffer>& picture,
                                  const std::shared_ptr<znValueObject>& value) {
  if (!picture) return;
  assert(picture->GetKey().serial == GetValueSerial(value));
  auto& pictures = labels_[picture->GetKey().serial];
  if (pictures.size() >= kStylesPerName) pictures.erase(pictures.begin());
  pictures.push_back(picture);
  // Lets the value's end drop its labels through Remove.
  if (value) AddValueObserver(value, valueHandler_);
}

std::size_t znValueBufferSet::GetLabelCount() const {
  std::size_t count = 0;
  for (const auto& [serial, pictures] : labels_) count += pictures.size();
  return count;
}

std::size_t znValueBufferSet::GetNameCount() const {
  // Counts pictures rather than texts: one name with three styles and another with one give 4.
  std::size_t count = 0;
  for (const auto& [text, styles] : names_) count += styles.size();
  return count;
}
