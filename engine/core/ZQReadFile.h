// Reader of the binary object stream: checked little-endian primitives and shared objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZQObjectFactory;
class ZQSequenceableObject;

// Why a stream could not be read. The first failure sticks: from then on every read gives
// zeros, empty strings and null objects, and reads nothing more.
enum class ZQReadError : std::int32_t {
  None = 0,
  Truncated,        // a read past the end of the stream
  BadHeader,        // total size below 8, or an object table larger than the stream can fill
  BadReference,     // an object index outside 1 to table size - 1
  BadCount,         // a negative count, or one larger than the bytes left can hold
  UnknownTypeCode,  // the factory made no object; the body that follows cannot be skipped
  TooDeep,          // objects nested deeper than kMaxObjectDepth
  NoFactory,        // a new object met by a reader without a factory
};

// Never trusts its input: it stays within its table and its bytes and reports damage
// through Failed() / Error(), which callers turn into an error value.
class ZQReadFile {
 public:
  // Objects nested inside bodies deeper than this are refused, so that a damaged stream
  // cannot exhaust the stack.
  static constexpr int kMaxObjectDepth = 2000;

  // The factory is not owned and may be null for streams without objects.
  explicit ZQReadFile(ZQObjectFactory* factory);
  ZQReadFile(const ZQReadFile&) = delete;
  ZQReadFile& operator=(const ZQReadFile&) = delete;
  // Frees the table only: objects read belong to the handles that took them.
  virtual ~ZQReadFile();

  // Reads up to n bytes into buffer and returns how many it read; the base reads nothing.
  virtual std::int32_t ReadRaw(void* buffer, std::int32_t n);
  // Exactly n bytes into buffer, or Truncated with the buffer zeroed; false on failure.
  virtual bool Read(void* buffer, std::int32_t n);
  virtual std::uint8_t ReadByte();
  // Null for index 0; the object already read for a known index; otherwise the factory
  // makes the object, which is entered in the table before its body is read (so a body may
  // refer to its own object). Objects come out with reference count 0, also when the body
  // was damaged: the caller takes them in a handle all the same and then checks Failed().
  virtual ZQSequenceableObject* ReadObject();
  // Bytes between the cursor and the end of the stream; the base has none.
  virtual std::int64_t BytesLeft() const;

  std::int32_t ReadInt();
  double ReadDouble();
  // int32 count n, then n UTF-16 code units; the text ends at the first NUL unit.
  std::wstring ReadString();
  // An int32 count of items each at least minBytesPerItem long: a negative count, or one
  // that the bytes left cannot hold, gives BadCount and 0. Bodies read their list, limb and
  // similar counts through it before looping or allocating.
  std::int32_t ReadCount(std::int32_t minBytesPerItem);

  bool Failed() const { return error_ != ZQReadError::None; }
  ZQReadError Error() const { return error_; }
  // Puts the reader in its failed state (the first error is kept); bodies call it for
  // values they cannot accept.
  void Fail(ZQReadError error);

  std::int32_t BytesRead() const { return bytesRead_; }
  std::int32_t TableSize() const { return static_cast<std::int32_t>(table_.size()); }

 protected:
  // A table of size null entries; none for size <= 0.
  void MakeTable(std::int32_t size);

  std::int32_t bytesRead_ = 0;

 private:
  std::vector<ZQSequenceableObject*> table_;
  ZQObjectFactory* factory_;
  ZQReadError error_ = ZQReadError::None;
  int depth_ = 0;
};

// Reads a stream held in memory. The size is the number of bytes available at data; the
// stream's own total size must not exceed it, and bytes after the total size are ignored.
class ZQMemReadFile : public ZQReadFile {
 public:
  // Reads the header and makes the object table.
  ZQMemReadFile(const void* data, std::int32_t size, ZQObjectFactory* factory);
  ~ZQMemReadFile() override;

  std::int32_t ReadRaw(void* buffer, std::int32_t n) override;
  std::int64_t BytesLeft() const override;

 private:
  const std::uint8_t* data_;
  const std::uint8_t* cursor_;
  const std::uint8_t* end_;
};
