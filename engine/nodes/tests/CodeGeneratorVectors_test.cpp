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

TEST(CodeGeneratorVectors, EachTargetWritesAssignmentsOrTheProgram) {
  const SymScalar a = VectorVar(L"a");
  const SymScalar u(new RVIntermediateVariable(L"u", a + SymScalar(1)));
  const SymScalar w(new RVIntermediateVariable(L"w", u + SymScalar(3)));
  const VectorCase cases[] = {
      {T::C, L"*p_x_=a;\n*p_y_=b;\n", L"u=#;\nw=#;\n*p_x_=w;\n*p_y_=u;\n"},
      {T::Cpp, L"p_x_=a;\np_y_=b;\n", L"u=#;\nw=#;\np_x_=w;\np_y_=u;\n"},
      {T::CSharp, L"p_x_=a;\np_y_=b;\n", L"u=#;\nw=#;\np_x_=w;\np_y_=u;\n"},
      {T::Java, L"p_x=a;\np_y=b;\n", L"u=#;\nw=#;\np_x=w;\np_y=u;\n"},
      {T::Matlab, L"p_x=a;\np_y=b;\n", L"u=#;\nw=#;\np_x=w;\np_y=u;\n"},
      {T::VB, L"p_x=a\np_y=b\n", L"u=#\nw=#\np_x=w\np_y=u\n"},
      {T::Lua, L"p_x=a\np_y=b\n", L"u=#\nw=#\np_x=w\np_y=u\n"},
      {T::Mathematica, L"{a,b}", L"u=#;\nw=#;\n{w,u}"},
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

TEST(CodeGeneratorVectors, TheProgramRecordHoldsTheWholeText) {
  const SymScalar a = VectorVar(L"a");
  const SymScalar u(new RVIntermediateVariable(L"u", a * a));
  TargetCodeGenerator generator(T::Java);
  CodeProgram program;
  generator.WriteProgram(L"", a, u + SymScalar(1), program);
  EXPECT_EQ(program.text, Fill(L"u=#;\n_x=a;\n_y=#;\n",
                               {Gen(generator, a * a), Gen(generator, u + SymScalar(1))}));
  // Without intermediate variables the program is the value alone.
  TargetCodeGenerator bare(T::Java);
  bare.WriteProgram(L"q", a, a, program);
  EXPECT_EQ(program.text, L"q_x=a;\nq_y=a;\n");
}

TEST(CodeGeneratorVectors, OutputVariablesOfTheFunctionBodies) {
  const struct {
    T target;
    const wchar_t* reference;
  } cases[] = {{T::C, L"*r_"}, {T::Cpp, L"r_"}, {T::CSharp, L"r_"}, {T::Java, L"r"}, {T::VB, L"r"}};
  for (const auto& c : cases) {
    TargetCodeGenerator generator(c.target);
    EXPECT_EQ(generator.OutputVariableReference(L"r"), c.reference);
  }
}

}  // namespace
