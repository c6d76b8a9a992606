// What the document file code asks of the clipboard's XML data object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Implemented by the clipboard's data object; it owns the bytes once it has them.
class znDocClipboardData {
 public:
  virtual ~znDocClipboardData() = default;
  virtual void SetData(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size) = 0;
  // Null or a size of 0 when the clipboard holds nothing.
  virtual const void* GetData() const = 0;
  virtual std::size_t GetDataSize() const = 0;
};
