// What the document file code asks of the undo command that keeps a snapshot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Implemented by the undo command: it owns the bytes and their compressed form.
class znDocSnapshotBuffer {
 public:
  virtual ~znDocSnapshotBuffer() = default;
  // Room for the raw text; null when it cannot be had.
  virtual void* AllocateRaw(std::size_t length) = 0;
  // The whole raw text at once: AllocateRaw and a copy, or the bytes themselves where the
  // command can keep them; false when no room could be had.
  virtual bool TakeRaw(std::vector<std::uint8_t>&& text) {
    void* raw = AllocateRaw(text.size());
    if (!raw) return false;
    if (!text.empty()) std::memcpy(raw, text.data(), text.size());
    return true;
  }
  virtual void Compress() = 0;
  // The raw text, uncompressed first when needed; null or a length of 0 when there is none.
  virtual const void* GetRawData() = 0;
  virtual std::size_t GetRawLength() = 0;
};
