// The factory of the export library's code generators, installed while the program's static
// objects are made.
#include <memory>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "export/CCodeGenerator.h"
#include "export/CSharpCodeGenerator.h"
#include "export/CppCodeGenerator.h"
#include "export/DeriveCodeGenerator.h"
#include "export/JavaCodeGenerator.h"
#include "export/LuaCodeGenerator.h"
#include "export/MapleCodeGenerator.h"
#include "export/MathematicaCodeGenerator.h"
#include "export/MatlabCodeGenerator.h"
#include "export/MaximaCodeGenerator.h"
#include "export/VBCodeGenerator.h"

namespace {

// Turns a CodeTarget into a new generator object and registers itself as the factory that does so.
// Registration needs no call from the program: the static installer at the end hands over the
// address of the static factory while static objects are initialised. After that, a request for a
// generator goes through Make.
class ExportGenerators : public CodeGeneratorFactory {
 public:
  // The caller owns the returned generator. A new one is made per call, so settings and collected
  // text held in one generator do not carry over to the next.
  std::unique_ptr<CodeGenerator> Make(CodeTarget target) const override {
    switch (target) {
      case CodeTarget::C: return std::make_unique<CCodeGenerator>();
      case CodeTarget::Cpp: return std::make_unique<CppCodeGenerator>();
      case CodeTarget::CSharp: return std::make_unique<CSharpCodeGenerator>();
      case CodeTarget::Java: return std::make_unique<JavaCodeGenerator>();
      case CodeTarget::JavaScript: return std::make_unique<JavaScriptCodeGenerator>();
      case CodeTarget::ActionScript: return std::make_unique<ActionScriptCodeGenerator>();
      case CodeTarget::Lua: return std::make_unique<LuaCodeGenerator>();
      case CodeTarget::VB: return std::make_unique<VBCodeGenerator>();
      case CodeTarget::VBA: return std::make_unique<VBACodeGenerator>();
      case CodeTarget::Matlab: return std::make_unique<MatlabCodeGenerator>();
      case CodeTarget::Maple: return std::make_unique<MapleCodeGenerator>();
      case CodeTarget::MuPAD: return std::make_unique<MupadCodeGenerator>();
      case CodeTarget::Derive: return std::make_unique<DeriveCodeGenerator>();
      case CodeTarget::Maxima: return std::make_unique<MaximaCodeGenerator>();
      case CodeTarget::NSpire: return std::make_unique<NSpireCodeGenerator>();
      case CodeTarget::Mathematica: return std::make_unique<MathematicaCodeGenerator>();
      case CodeTarget::MathematicaDynamicModule:
        return std::make_unique<MathematicaDynamicModuleCodeGenerator>();
    }
    // Reached when target matches none of the cases, for example an integer cast to CodeTarget;
    // without the throw the function would end without a return value.
    throw AlgebraException(AlgebraException::kUnsupportedTarget);
  }
};

// Defined ahead of installer because static objects in one file are initialised in the order of
// their definitions, and the installer passes this object's address on. It has static lifetime, so
// nobody may delete it through that pointer.
const ExportGenerators generators;

struct Installer {
  Installer() { InstallCodeGeneratorFactory(&generators); }
};
// Exists for the side effect of its constructor; nothing reads it.
const Installer installer;

}  // namespace

// Named by the export library's link option, so that every program that links the library
// links this file, whose static objects install the factory.
extern "C" const int quirelle_code_generators_installed = 1;
