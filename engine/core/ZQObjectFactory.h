// Maker of stream objects by type code, used by the stream reader for each new object.
#pragma once

#include <cstdint>

class ZQReadFile;
class ZQSequenceableObject;

// The reader knows objects only through this interface; each family of stream objects (the
// expression nodes) supplies a subclass that makes its kinds.
class ZQObjectFactory {
 public:
  // Reads the int32 type code and makes the empty object for it; null for an unknown code or
  // when the reader has already failed.
  virtual ZQSequenceableObject* Create(ZQReadFile& in);
  // A new object with reference count 0, or null when the code names no kind.
  virtual ZQSequenceableObject* CreateByCode(std::int32_t code);
  virtual ~ZQObjectFactory();
};
