// Writer of the binary object stream: little-endian primitives and shared objects by index.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/RefCountObject.h"
#include "engine/core/ZQBufObject.h"

class ZQSequenceableObject;

// Why a stream could not be written; the first failure sticks.
enum class ZQWriteError : std::int32_t {
  None = 0,
  Unwritable,  // past 2 GiB, a stale index, or passes that differ
  TooDeep,     // objects or names nested deeper than the reader accepts
};

// Driven in two passes over the same data: a counting pass that only measures, then
// BeginWrite and a writing pass that stores. Before each pass the driver resets the sequence
// index of every object to be written to 0 (ZQSequenceableObject::SetSequenceIndex; for
// expression trees the zero-indexes walk), so that both passes number the objects alike.
class ZQWriteFile {
 public:
  ZQWriteFile() = default;
  ZQWriteFile(const ZQWriteFile&) = delete;
  ZQWriteFile& operator=(const ZQWriteFile&) = delete;
  virtual ~ZQWriteFile();

  // Stores bytes in the writing pass; the base stores nothing.
  virtual void WriteRaw(const void* data, std::int32_t n);
  // Counts the bytes in the counting pass, hands them to WriteRaw in the writing pass.
  virtual void Write(const void* data, std::int32_t n);
  virtual void WriteByte(std::uint8_t byte);
  // Switches to the writing pass; nothing when already writing.
  virtual void BeginWrite();
  virtual std::int32_t CountedBytes() const;

  void WriteInt(std::int32_t value);
  void WriteDouble(double value);
  // int32 length in UTF-16 code units, then the units; no terminator.
  void WriteString(const std::wstring& text);
  // Null gives index 0; the first reference in a pass gives a new index and the object's
  // body; later references give the index alone.
  void WriteObject(const ZQSequenceableObject* object);

  bool IsWriting() const { return writing_; }
  // Objects numbered so far in the current pass.
  std::int32_t ObjectCount() const { return objectCounter_; }
  // Set when the stream would pass 2 GiB, when an object still carried an index from an
  // earlier pass (its indexes were not reset), or when the writing pass did not repeat the
  // counting pass; the output is then unusable.
  bool Failed() const { return failed_; }
  ZQWriteError Error() const { return error_; }
  // Refuses the stream; bodies call it for what the reader would refuse.
  void Fail(ZQWriteError error);

 protected:
  void Fail() { Fail(ZQWriteError::Unwritable); }

  std::int32_t objectCounter_ = 0;
  std::int32_t countedBytes_ = 0;
  std::int32_t writtenBytes_ = 0;
  bool writing_ = false;

 private:
  bool failed_ = false;
  ZQWriteError error_ = ZQWriteError::None;
  // Bodies of new objects being written, as the reader counts them.
  int depth_ = 0;
};

// Writes into one counted buffer allocated at its exact final size by BeginWrite.
class ZQMemWriteFile : public ZQWriteFile {
 public:
  ZQMemWriteFile() = default;
  ~ZQMemWriteFile() override;

  void WriteRaw(const void* data, std::int32_t n) override;
  // Allocates counted bytes + 8 and writes the header: the total size and the object count
  // of the counting pass + 1.
  void BeginWrite() override;

  // The written stream: an empty handle until the writing pass has filled the buffer
  // exactly, or when the writer failed.
  RefCountPtr<ZQBufObject> Buffer() const;

 private:
  RefCountPtr<ZQBufObject> buffer_;
  std::uint8_t* cursor_ = nullptr;
};
