// A canvas's cache of typeset value pictures, one per value serial, dropped when the page zoom
// changes or the value goes; of name pictures, a few styles per name's text, dropped with every
// zoom; and of whole labels' pictures, a few per value serial, dropped with the value or a zoom.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/results/znValueObject.h"
#include "render/drawing/tqValueBufferCache.h"
#include "render/drawing/znImageBuffer.h"
#include "render/drawing/znLabelImageBuffer.h"
#include "render/drawing/znNameImageBuffer.h"
#include "render/geometry/znZoomHandler.h"

class znViewGeometry;

class znValueBufferSet : public tqValueBufferCache {
 public:
  // Hears the page zoom: a picture's size depends on it, not on pans or the model scale.
  class ZoomHandler final : public znZoom::Handler {
   public:
    explicit ZoomHandler(znValueBufferSet* set) : set_(set) {}
    void OnZoomChanged(int flags) override;
    void Detach() { set_ = nullptr; }

   private:
    znValueBufferSet* set_;
  };
  // Hears a cached value go and drops its picture.
  class ValueHandler final : public znValueObserver {
   public:
    explicit ValueHandler(znValueBufferSet* set) : set_(set) {}
    void OnValueDestroyed(std::int32_t serial) override;
    void Detach() { set_ = nullptr; }

   private:
    znValueBufferSet* set_;
  };

  // Without a geometry the set never clears itself on a zoom.
  explicit znValueBufferSet(znViewGeometry* geometry = nullptr);
  ~znValueBufferSet() override;
  znValueBufferSet(const znValueBufferSet&) = delete;
  znValueBufferSet& operator=(const znValueBufferSet&) = delete;

  std::shared_ptr<znImageBuffer> Find(std::int32_t serial) override;
  // An entry the serial already has is kept and the new buffer dropped; the value's serial is
  // -1 for no value. The set listens to the value from then on.
  void Store(const std::shared_ptr<znImageBuffer>& buffer,
             const std::shared_ptr<znValueObject>& value) override;
  std::shared_ptr<znNameImageBuffer> FindName(const std::wstring& text,
                                              const tqMathStyle& style) override;
  // A name keeps its few latest styles (the plain and the highlight colours); past a bound on
  // the names, every name picture is dropped.
  void StoreName(const std::shared_ptr<znNameImageBuffer>& picture) override;
  std::shared_ptr<znLabelImageBuffer> FindLabel(const znLabelKey& key) override;
  // A serial keeps its few latest labels (the plain and the highlight colours, a renamed name).
  void StoreLabel(const std::shared_ptr<znLabelImageBuffer>& picture,
                  const std::shared_ptr<znValueObject>& value) override;
  void Remove(std::int32_t serial) {
    buffers_.erase(serial);
    labels_.erase(serial);
  }
  void Clear() {
    buffers_.clear();
    names_.clear();
    labels_.clear();
  }
  std::size_t GetCount() const { return buffers_.size(); }
  std::size_t GetNameCount() const;
  std::size_t GetLabelCount() const;

  static constexpr std::size_t kStylesPerName = 4;
  static constexpr std::size_t kMostNames = 4096;

 private:
  std::shared_ptr<ZoomHandler> zoomHandler_;
  std::shared_ptr<ValueHandler> valueHandler_;
  std::map<std::int32_t, std::shared_ptr<znImageBuffer>> buffers_;
  std::map<std::wstring, std::vector<std::shared_ptr<znNameImageBuffer>>> names_;
  std::map<std::int32_t, std::vector<std::shared_ptr<znLabelImageBuffer>>> labels_;
};
