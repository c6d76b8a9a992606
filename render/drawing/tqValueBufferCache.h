// What the drawing context needs of a canvas's cache of value, name and label pictures: find by
// serial, by a name's text and style or by a label's key, store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class znImageBuffer;
class znLabelImageBuffer;
class znNameImageBuffer;
struct znLabelKey;
class znValueObject;
struct tqMathStyle;

// The canvas's cache implements it; the drawing layer knows nothing more of it.
class tqValueBufferCache {
 public:
  virtual ~tqValueBufferCache() = default;
  // Empty when the serial has no entry.
  virtual std::shared_ptr<znImageBuffer> Find(std::int32_t serial) = 0;
  // Stored under the value's serial; an entry the serial already has may be kept instead.
  virtual void Store(const std::shared_ptr<znImageBuffer>& buffer,
                     const std::shared_ptr<znValueObject>& value) = 0;
  // The picture of the name with this text drawn for this style; empty when there is none.
  virtual std::shared_ptr<znNameImageBuffer> FindName(const std::wstring& text,
                                                      const tqMathStyle& style) = 0;
  // Stored under the picture's own text and style.
  virtual void StoreName(const std::shared_ptr<znNameImageBuffer>& picture) = 0;
  // The picture of a whole label with this key; empty when there is none. A cache that keeps
  // no label pictures has every label drawn from its parts, as it looks the same.
  virtual std::shared_ptr<znLabelImageBuffer> FindLabel(const znLabelKey&) { return nullptr; }
  // Stored under its key's serial, the label's value, which the cache listens to.
  virtual void StoreLabel(const std::shared_ptr<znLabelImageBuffer>&,
                          const std::shared_ptr<znValueObject>&) {}
};
