// Base of every object that can stand in the binary object stream, written once per stream.
#pragma once

#include <cstdint>

class ZQWriteFile;
class ZQReadFile;

// The sequence index is bookkeeping of the current writing pass: 0 until the writer first
// writes the object, then its index in that stream. Whoever drives a pass resets it to 0
// beforehand (for expression trees the zero-indexes walk), so it may change on const objects.
class ZQSequenceableObject {
 public:
  ZQSequenceableObject() = default;
  // A copy is another object in the stream, written afresh.
  ZQSequenceableObject(const ZQSequenceableObject&) {}
  ZQSequenceableObject& operator=(const ZQSequenceableObject&) { return *this; }
  virtual ~ZQSequenceableObject();

  // The body. A stream object writes its int32 type code first, which the reader's factory
  // reads back to make the empty object whose Read then reads the rest.
  virtual void Write(ZQWriteFile& out) const;
  // Reads the body after the type code. A damaged stream puts the reader in its failed state
  // and every further read gives zeros, so a body just ends; the caller checks the reader.
  virtual void Read(ZQReadFile& in);

  std::int32_t SequenceIndex() const { return sequenceIndex_; }
  void SetSequenceIndex(std::int32_t index) const { sequenceIndex_ = index; }

 private:
  mutable std::int32_t sequenceIndex_ = 0;
};
