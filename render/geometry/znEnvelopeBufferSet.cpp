// A canvas's cache of envelope pictures.
#include "render/geometry/znEnvelopeBufferSet.h"

#include <vector>

#include "document/items/znItemCast.h"
#include "render/geometry/znViewGeometry.h"

// Pictures sit in a map keyed by weak handles compared by ownership, so a key keeps its place
// after its envelope dies. Zoom and drawing-change events reach the set through two shared handler
// objects, each with a plain pointer back to it, and end in Clear or Remove.
void znEnvelopeBufferSet::ZoomHandler::OnZoomChanged(int flags) {
  if (set_ && (flags & (znZoom::kZoomed | znZoom::kModelScaled))) set_->Clear();
}

void znEnvelopeBufferSet::EnvelopeItemHandler::OnEnvelopeChanged(const znItemHandle& envelope) {
  if (set_) set_->Remove(envelope);
}

znEnvelopeBufferSet::znEnvelopeBufferSet(znViewGeometry* geometry)
    : zoomHandler_(std::make_shared<ZoomHandler>(this)),
      itemHandler_(std::make_shared<EnvelopeItemHandler>(this)) {
  if (geometry) geometry->AddHandler(zoomHandler_);
}

znEnvelopeBufferSet::~znEnvelopeBufferSet() {
  // A notifier may hold a handler alive during a call, so both pointers back are cleared before
  // the set goes; a later event then does nothing.
  zoomHandler_->Detach();
  itemHandler_->Detach();
}

std::shared_ptr<znImageBuffer> znEnvelopeBufferSet::Find(const znItemHandle& envelope) {
  const auto it = buffers_.find(envelope);
  return it == buffers_.end() ? nullptr : it->second;
}

void znEnvelopeBufferSet::Store(const std::shared_ptr<znImageBuffer>& buffer,
                                const znItemHandle& envelope) {
  if (const auto item = AsPtr<znEnvelope>(envelope.lock())) {
    // Remove and Clear leave heard_ as it is, so an envelope stored again after either is not
    // registered twice.
    if (heard_.insert(envelope).second) item->AddListener(itemHandler_);
  }
  // emplace would keep an entry that exists, so the old picture goes first.
  buffers_.erase(envelope);
  buffers_.emplace(envelope, buffer);
}

void znEnvelopeBufferSet::Remove(const znItemHandle& envelope) {
  buffers_.erase(envelope);
}

bool znEnvelopeBufferSet::RemoveDependentsOf(const znItemHandle& item) {
  // Collected first: the map is not changed while it is walked.
  std::vector<Key> dependents;
  for (const auto& [key, buffer] : buffers_) {
    const auto envelope = AsPtr<znEnvelope>(key.lock());
    if (envelope && envelope->ContainsGeneratingItem(item)) dependents.push_back(key);
  }
  for (const Key& key : dependents) buffers_.erase(key);
  return !dependents.empty();
}
