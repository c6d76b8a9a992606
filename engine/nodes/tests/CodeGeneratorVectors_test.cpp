// Tests of the code generator's vector writer: the component assignments of each target and the
// program form that defines the intermediate variables ahead of the value.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/TargetCodeGenerator.h"

namespace CodeGeneratorVectors_test {

namespace {

using T = GeneratorTarget;

SymScalar VectorVar(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(1.5), false);
}

// The node printers' text of the scalar through the generator: the component syntax is theirs.
CEString Gen(CodeGenerator& generator, const SymScalar& s) {
  return s.Node()->PrintWith(generator);
}

// Each "#" in the pattern replaced by the next text, in order.
CEString Fill(const wchar_t* pattern, std::initializer_list<CEString> texts) {
  CEString out;
  auto next = texts.begin();
  for (const wchar_t* c = pattern; *c; ++c) {
    if (*c == L'#' && next != texts.end()) {
      out += *next++;
    } else {
      out += *c;
    }
  }
  return out;
}

struct VectorCase {
  T target;
  const wchar_t* plain;    // (a, b) named p
  const wchar_t* program;  // (w, u) named p, u = a+1 (first #), w = u+3 (second #)
};

// The base layouts over a target's definition line: the component variables, or the program
// that defines the intermediate variables ahead of the components.
TEST(CodeGeneratorVectors, EachTargetWritesTheComponentsOrTheProgram) {
  const SymScalar a = VectorVar(L"a");
  const SymScalar u(new RVIntermediateVariable(L"u", a + SymScalar(1)));
  const SymScalar w(new RVIntermediateVariable(L"w", u + SymScalar(3)));
  const VectorCase cases[] = {
      {T::C, L"p_x=a;\np_y=b;\n", L"u=#;\nw=#;\np_x=w;\np_y=u;\n"},
      {T::Java, L"p_x=a;\np_y=b;\n", L"u=#;\nw=#;\np_x=w;\np_y=u;\n"},
      {T::VB, L"p_x=a\np_y=b\n", L"u=#\nw=#\np_x=w\np_y=u\n"},
      {T::Lua, L"p_x=a\np_y=b\n", L"u=#\nw=#\np_x=w\np_y=u\n"},
  };
  for (const VectorCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    TargetCodeGenerator plain(c.target);
    EXPECT_EQ(plain.WriteVectorExpression(L"p", a, VectorVar(L"b")), c.plain);
    // w is met first, but its definition uses u, which must be defined before it; u, used
    // twice, is defined once.
    TargetCodeGenerator program(c.target);
    const CEString expected =
        Fill(c.program, {Gen(program, a + SymScalar(1)), Gen(program, u + SymScalar(3))});
    EXPECT_EQ(program.WriteVectorExpression(L"p", w, u), expected);
  }
}

TEST(CodeGeneratorVectors, TheProgramDefinesLocalsThenComponents) {
  const SymScalar a = VectorVar(L"a");
  const SymScalar u(new RVIntermediateVariable(L"u", a * a));
  TargetCodeGenerator generator(T::Java);
  CodeIndent writer;
  EXPECT_EQ(generator.WriteProgram(L"", a, u + SymScalar(1), writer), 0);
  EXPECT_EQ(writer.text, Fill(L"u=#;\n_x=a;\n_y=#;\n",
                              {Gen(generator, a * a), Gen(generator, u + SymScalar(1))}));
  // Helper text written while printing stands in front of the vector's own text.
  TargetCodeGenerator bare(T::Java);
  EXPECT_EQ(bare.WriteVectorExpression(L"q", a, a), L"q_x=a;\nq_y=a;\n");
}

}  // namespace

}  // namespace CodeGeneratorVectors_test
