// The installed code generator factory, and the scalar handle's code texts built through it.
#include "engine/nodes/CodeGeneratorFactory.h"

#include "engine/core/AlgebraException.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/SymScalar.h"

namespace {

// Written once, while the export library's static objects are made.
const CodeGeneratorFactory* installed = nullptr;

// Asks the factory for a generator on every call, because a generator serves one job: its helper
// counter, definitions and prototypes would carry over into the next text. Throws when no factory
// is installed.
CEString Code(CodeTarget target, const CEString& name, const SymScalar& scalar) {
  return CodeGenerators().Make(target)->WriteExpressionText(name, scalar);
}

}  // namespace

// Returns the installed object itself, not a copy, and throws rather than dereference null.
const CodeGeneratorFactory& CodeGenerators() {
  if (!installed) throw AlgebraException(AlgebraException::kNoCodeGenerators);
  return *installed;
}

// Lets a caller test first and avoid that exception.
bool HasCodeGenerators() {
  return installed != nullptr;
}

// Keeps only the pointer, so the factory must outlive every later use. Null uninstalls. The
// pointer's null is set before any constructor runs, so installing from a static object's
// constructor is not overwritten.
void InstallCodeGeneratorFactory(const CodeGeneratorFactory* factory) {
  installed = factory;
}

CEString SymScalar::AsC(const CEString& name) const {
  return Code(CodeTarget::C, name, *this);
}

CEString SymScalar::AsCpp(const CEString& name) const {
  return Code(CodeTarget::Cpp, name, *this);
}

CEString SymScalar::AsJava(const CEString& name) const {
  return Code(CodeTarget::Java, name, *this);
}

CEString SymScalar::AsCSharp(const CEString& name) const {
  return Code(CodeTarget::CSharp, name, *this);
}

CEString SymScalar::AsLua(const CEString& name) const {
  return Code(CodeTarget::Lua, name, *this);
}

// Only flag 1 selects VBA; 0, 2 or -1 all give VB.
CEString SymScalar::AsVB(const CEString& name, int flag) const {
  return Code(flag == 1 ? CodeTarget::VBA : CodeTarget::VB, name, *this);
}

CEString SymScalar::AsJavaScript(const CEString& name) const {
  return Code(CodeTarget::JavaScript, name, *this);
}

CEString SymScalar::AsActionScript(const CEString& name) const {
  return Code(CodeTarget::ActionScript, name, *this);
}

CEString SymScalar::AsMatlab(const CEString& name) const {
  return Code(CodeTarget::Matlab, name, *this);
}
