// Maker of stream objects by type code.
#include "engine/core/ZQObjectFactory.h"

#include "engine/core/ZQReadFile.h"

ZQSequenceableObject* ZQObjectFactory::Create(ZQReadFile& in) {
  const std::int32_t code = in.ReadInt();
  if (in.Failed()) return nullptr;
  return CreateByCode(code);
}

ZQSequenceableObject* ZQObjectFactory::CreateByCode(std::int32_t) {
  return nullptr;
}

ZQObjectFactory::~ZQObjectFactory() = default;
