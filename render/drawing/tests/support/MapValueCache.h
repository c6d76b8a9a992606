// A cache of value pictures for tests: it keeps the first picture stored under a serial, as the
// canvas's cache does, and no name pictures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "document/results/znValueObject.h"
#include "render/drawing/tqValueBufferCache.h"

class MapValueCache : public tqValueBufferCache {
 public:
  std::shared_ptr<znImageBuffer> Find(std::int32_t serial) override {
    const auto it = entries.find(serial);
    return it == entries.end() ? nullptr : it->second;
  }
  void Store(const std::shared_ptr<znImageBuffer>& buffer,
             const std::shared_ptr<znValueObject>& value) override {
    entries.emplace(GetValueSerial(value), buffer);
  }
  std::shared_ptr<znNameImageBuffer> FindName(const std::wstring&, const tqMathStyle&) override {
    return nullptr;
  }
  void StoreName(const std::shared_ptr<znNameImageBuffer>&) override {}
  std::map<std::int32_t, std::shared_ptr<znImageBuffer>> entries;
};
