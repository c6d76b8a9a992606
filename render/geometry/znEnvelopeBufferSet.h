// A canvas's cache of envelope pictures, one per envelope item, dropped when the page zoom or the
// model scale changes (a pan keeps them), when an envelope says its drawing changed, or on
// request for an item the envelopes trace.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "document/items/znEnvelope.h"
#include "render/drawing/tqEnvelopeBufferCache.h"
#include "render/drawing/znImageBuffer.h"
#include "render/geometry/znZoomHandler.h"

class znViewGeometry;

class znEnvelopeBufferSet : public tqEnvelopeBufferCache {
 public:
  // Hears the page zoom and the model scale: both move every pixel of an envelope.
  class ZoomHandler final : public znZoom::Handler {
   public:
    explicit ZoomHandler(znEnvelopeBufferSet* set) : set_(set) {}
    void OnZoomChanged(int flags) override;
    void Detach() { set_ = nullptr; }

   private:
    znEnvelopeBufferSet* set_;
  };
  // Hears a cached envelope's drawing change and drops its picture.
  class EnvelopeItemHandler final : public znEnvelopeListener {
   public:
    explicit EnvelopeItemHandler(znEnvelopeBufferSet* set) : set_(set) {}
    void OnEnvelopeChanged(const znItemHandle& envelope) override;
    void Detach() { set_ = nullptr; }

   private:
    znEnvelopeBufferSet* set_;
  };

  // Without a geometry the set never clears itself on a zoom.
  explicit znEnvelopeBufferSet(znViewGeometry* geometry = nullptr);
  ~znEnvelopeBufferSet() override;
  znEnvelopeBufferSet(const znEnvelopeBufferSet&) = delete;
  znEnvelopeBufferSet& operator=(const znEnvelopeBufferSet&) = delete;

  std::shared_ptr<znImageBuffer> Find(const znItemHandle& envelope) override;
  // A live envelope tells the set of its changes from then on; any other item's entry goes
  // only with a zoom, Remove or Clear.
  void Store(const std::shared_ptr<znImageBuffer>& buffer, const znItemHandle& envelope) override;
  void Remove(const znItemHandle& envelope);
  // Drops every cached envelope that traces the item; whether any was dropped.
  bool RemoveDependentsOf(const znItemHandle& item);
  void Clear() { buffers_.clear(); }
  std::size_t GetCount() const { return buffers_.size(); }

 private:
  using Key = std::weak_ptr<znItem>;
  std::shared_ptr<ZoomHandler> zoomHandler_;
  std::shared_ptr<EnvelopeItemHandler> itemHandler_;
  std::map<Key, std::shared_ptr<znImageBuffer>, std::owner_less<Key>> buffers_;
  // The envelopes the item handler listens to, so that a rebuilt picture registers it once.
  std::set<Key, std::owner_less<Key>> heard_;
};
