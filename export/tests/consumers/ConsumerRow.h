// The outside programs that read generated code back: one row per target, with its wrapper,
// build and run commands and how a printed number is read.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"

// One generated text to run: a plain expression, wrapped into a function of the parameters, or
// a whole generated function, called with the arguments in its own parameter order.
struct ConsumerCase {
  std::string function;
  // Helper functions written ahead of the text (empty for a whole text).
  std::string helpers;
  std::string text;
  bool wholeFunction = false;
  std::vector<std::string> parameters;
  std::vector<double> arguments;
  // The element of the list the text gives (a vector's components), from 0; -1 when the text
  // gives one value.
  int component = -1;
};

struct ConsumerRow {
  std::string target;
  CodeTarget language = CodeTarget::C;
  // What a generated function's head and each of its parameter lines begin with.
  std::string functionHead;
  std::string parameterType;
  std::string sourceName;
  // One program holding every case, printing one number per line in case order.
  std::function<std::string(const std::vector<ConsumerCase>&)> program;
  std::function<std::vector<std::string>(const std::string& source, const std::string& binary)>
      build;
  std::function<std::vector<std::string>(const std::string& source, const std::string& binary)> run;
  std::function<double(const std::string& line)> read;
  // The generator of the row's texts; the installed factory's of the language when empty.
  std::function<std::unique_ptr<CodeGenerator>()> make;
  // Whether the texts define the user functions they call: the algebra systems call them by
  // name, as the user's session defines them.
  bool definesUserFunctions = true;
  // Whether a near-zero selection is chosen where the text runs: the algebra systems' texts
  // show its general value, for people to read.
  bool selectsNearZero = true;
  // What follows each parameter name in a function head: "_", which makes a Mathematica
  // pattern.
  std::string parameterSuffix;
};

struct ConsumerResult {
  // False when the consumer is missing, the build fails or the run fails.
  bool ok = false;
  std::string log;
  std::string source;
  std::vector<double> values;
};

// The C row: math.h, gcc -std=c99 -O2 -Wall, "%.17g".
const ConsumerRow& CConsumer();
// The C row through g++ -std=c++17 -O2 -Wall.
const ConsumerRow& CppConsumer();
// Every function inside a class with a static Main: mcs, then mono; "R" in the invariant
// culture.
const ConsumerRow& CSharpConsumer();
// Every function inside a class with main: javac -Xlint:all, then java; Double.toString.
const ConsumerRow& JavaConsumer();
// node --check, then node; the number's own text.
const ConsumerRow& JavaScriptConsumer();
// The no-Math generator's texts, run inside with (Math) as the function input runs them.
const ConsumerRow& JavaScriptNoMathConsumer();
// The Java app generator's texts, with a safePow that follows the engine's power rule.
const ConsumerRow& JavaAppConsumer();
// luac5.1 -p, then lua5.1; "%.17g".
const ConsumerRow& LuaConsumer();
// Each function in a file of its own name, linted for what Matlab does not read, then
// octave-cli; "%.17g".
const ConsumerRow& MatlabConsumer();
// Each function entered into maxima --very-quiet, then every case valued inside errcatch: a
// plain expression as float(ev(text, a=...)), a function called; Maxima's printed value.
const ConsumerRow& MaximaConsumer();
// Each text read by sympy's parse_mathematica under /usr/bin/python3, a module valued statement
// by statement, a function's body with its parameters given; Sum, Integrate, If and the
// non-finite words mapped to sympy's, which sympy 1.11's reader leaves as unknown names.
const ConsumerRow& MathematicaConsumer();
// One build and one run of the row over every case.
ConsumerResult RunConsumer(const ConsumerRow& row, const std::vector<ConsumerCase>& cases);
// The parameter names of a generated function head of the row, in order.
std::vector<std::string> ParameterNames(const ConsumerRow& row, const std::string& text,
                                        const std::string& function);

class SymScalar;

// A variable of a case with the value it is run at.
struct CaseVariable {
  std::string name;
  const SymScalar* variable;
  double value;
};

// The scalar through a fresh generator of the row's language, built by the installed factory
// and named function: a plain expression with its helper text, or a whole function called in
// its own parameter order.
ConsumerCase MakeCase(const ConsumerRow& row, const SymScalar& expression,
                      const std::string& function, const std::vector<CaseVariable>& point);
ConsumerCase CCase(const SymScalar& expression, const std::string& function,
                   const std::vector<CaseVariable>& point);
// The engine's value of the expression at the point (SymScalar::ValueAtMany).
double EngineValue(const SymScalar& expression, const std::vector<CaseVariable>& point);
std::string Narrow(const std::wstring& text);
