// The factory through which the engine's values build the code generator of a target; the
// export library installs it.
#pragma once

#include <memory>

class CodeGenerator;

// The targets of the held values' code texts: the programming languages and the computer-algebra
// systems.
enum class CodeTarget {
  C,
  Cpp,
  CSharp,
  Java,
  JavaScript,
  ActionScript,
  Lua,
  VB,
  VBA,
  Matlab,
  Maple,
  MuPAD,
  Derive,
  Maxima,
  NSpire,
  Mathematica,
  // The Mathematica app's module, whose definitions follow its inputs.
  MathematicaDynamicModule,
};

class CodeGeneratorFactory {
 public:
  virtual ~CodeGeneratorFactory() = default;
  // A new generator of the target for one job.
  virtual std::unique_ptr<CodeGenerator> Make(CodeTarget target) const = 0;
};

// The installed factory; AlgebraException(AlgebraException::kNoCodeGenerators) when the program
// links no code generators.
const CodeGeneratorFactory& CodeGenerators();
bool HasCodeGenerators();
// Installs the factory, which must live as long as the program; the export library calls it.
void InstallCodeGeneratorFactory(const CodeGeneratorFactory* factory);
