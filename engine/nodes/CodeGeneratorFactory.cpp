// The installed code generator factory.
#include "engine/nodes/CodeGeneratorFactory.h"

#include "engine/core/AlgebraException.h"

namespace {

// Written once, while the export library's static objects are made.
const CodeGeneratorFactory* installed = nullptr;

}  // namespace

const CodeGeneratorFactory& CodeGenerators() {
  if (!installed) throw AlgebraException(AlgebraException::kNoCodeGenerators);
  return *installed;
}

bool HasCodeGenerators() {
  return installed != nullptr;
}

void InstallCodeGeneratorFactory(const CodeGeneratorFactory* factory) {
  installed = factory;
}
