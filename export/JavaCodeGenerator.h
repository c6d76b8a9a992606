// The Java family's code generators: Java, its app form, JavaScript with its app and no-Math
// forms, and ActionScript. Vectors come back through an array parameter.
#pragma once

#include <cstdint>

#include "export/CCodeGenerator.h"

// Turns the C generator's output into the Java family's text by replacing its hooks, so that a
// language class states only what differs and takes the rest from JavaCodeGenerator and then from
// CCodeGenerator. Writing hooks get the CodeIndent to write into, while the hooks for names,
// constants and types return their text. The app mode is fixed at construction; AppProcedure()
// joins it with the inherited insideHelper flag to tell an app's own procedures from helpers, so
// its answer can change while one generator is in use.
class JavaCodeGenerator : public CCodeGenerator {
 public:
  // appMode: the text serves an exported app, whose runtime supplies safePow.
  explicit JavaCodeGenerator(bool appModeFlag = false) : appMode(appModeFlag) {}

  std::int32_t WriteProgram(const CEString& name, const SymScalar& x, const SymScalar& y,
                            CodeIndent& writer) override;
  void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                          CodeIndent& writer) override;
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteArrayParameter(const CEString& arrayName, CodeIndent& writer) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  void WriteFunctionHead(const CEString& name, CodeIndent& writer, bool singleWithoutInputs,
                         std::int32_t flag) override;
  void WriteArrayProcedureHead(const CEString& name, CodeIndent& writer,
                               bool noParameters) override;
  CEString PiConstant() override;
  CEString Atan2Name() override;
  CEString PowName() override;
  CEString AbsName() override;
  CEString FunctionName(const UnaryRValue& node) override;
  bool HasHyperbolicFunctions() override;
  CEString InfinityConstant(bool negative) override;
  CEString IndeterminateConstant() override;
  CEString NoBranchValue() override;
  void WritePrototype(const CEString& name, const CEString& parameterTypes) override;
  CEString ArrayType() override;

  // Const, so a generator keeps one mode for life and cannot be assigned to. Only the two applet
  // classes below pass true; the no-Math and ActionScript classes declare no constructor and so
  // get the default, false.
  const bool appMode;

 protected:
  // An app procedure's parameter list is the ")" that closes its head.
  bool AppProcedure() const { return appMode && !insideHelper; }
};

// App mode is set here for good, so AppProcedure() is true whenever insideHelper is clear.
class JavaAppletCodeGenerator : public JavaCodeGenerator {
 public:
  JavaAppletCodeGenerator() : JavaCodeGenerator(true) {}

  // The function of a parameter is a method of the canvas class beside the recalc
  // method, which Java cannot nest it in: it defines every value it uses from the fields.
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  std::int32_t WriteVariableFunction(const CEString& name, const SymScalar& value,
                                     const SymScalar& variable, CodeIndent& writer) override;
};

// The parameter list, the opening of a procedure's body and its end are not replaced here, so a
// change to those in JavaCodeGenerator reaches the JavaScript text as well.
class JavaScriptCodeGenerator : public JavaCodeGenerator {
 public:
  explicit JavaScriptCodeGenerator(bool appModeFlag = false) : JavaCodeGenerator(appModeFlag) {}

  void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                           bool outputsFollow) override;
  void WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) override;
  void WriteArrayParameter(const CEString& arrayName, CodeIndent& writer) override;
  // flag 1: the assignment form name=function (.
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  void WriteFunctionHead(const CEString& name, CodeIndent& writer, bool singleWithoutInputs,
                         std::int32_t flag) override;
  void WriteArrayProcedureHead(const CEString& name, CodeIndent& writer,
                               bool noParameters) override;
  // The two halves enclose one expression and have to match: whatever LambdaOpen leaves open,
  // LambdaClose must end.
  CEString LambdaOpen(const CEString& parameters) override;
  CEString LambdaClose() override;
  // Infinity, (-Infinity) and NaN.
  CEString InfinityConstant(bool negative) override;
  CEString IndeterminateConstant() override;
  CEString NoBranchValue() override;
  void DeclareAndAssign(const CEString& name, const CEString& value, CodeIndent& writer) override;
  void DeclareZeroed(const CEString& name, CodeIndent& writer) override;
  CEString ArrayType() override;
  CEString ScalarType() override;
};

// Overrides nothing, so its text can differ from plain JavaScript only through the app mode.
class JavaScriptAppletCodeGenerator : public JavaScriptCodeGenerator {
 public:
  JavaScriptAppletCodeGenerator() : JavaScriptCodeGenerator(true) {}
};

// The plain names of the Math object, for text that runs inside with (Math).
class JavaScriptNoMathCodeGenerator : public JavaScriptCodeGenerator {
 public:
  // Inside with (Math) a bare name such as atan2 is looked up on the Math object. PiConstant is
  // not replaced, so it still comes from JavaCodeGenerator. Strict mode rejects the with
  // statement, so this text cannot run there.
  CEString Atan2Name() override;
  CEString PowName() override;
  CEString AbsName() override;
  CEString FunctionName(const UnaryRValue& node) override;
  // Neither JavaScriptCodeGenerator nor JavaCodeGenerator declares this one, so the other
  // JavaScript forms keep the answer inherited through CCodeGenerator.
  bool HasInverseHyperbolicFunctions() override;
  bool HasHyperbolicFunctions() override;
};

// Derives from the Java class, not from the JavaScript one, so hooks on which the two scripts may
// agree, such as those for infinity and declarations, are declared again here and a change in one
// does not reach the other. The names of functions and of pi come from JavaCodeGenerator.
class ActionScriptCodeGenerator : public JavaCodeGenerator {
 public:
  void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                           bool outputsFollow) override;
  void WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) override;
  void WriteArrayParameter(const CEString& arrayName, CodeIndent& writer) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  void WriteFunctionHead(const CEString& name, CodeIndent& writer, bool singleWithoutInputs,
                         std::int32_t flag) override;
  void WriteArrayProcedureHead(const CEString& name, CodeIndent& writer,
                               bool noParameters) override;
  void OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                        CodeIndent& writer) override;
  void OpenArrayProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                              CodeIndent& writer) override;
  CEString InfinityConstant(bool negative) override;
  CEString IndeterminateConstant() override;
  CEString NoBranchValue() override;
  void DeclareAndAssign(const CEString& name, const CEString& value, CodeIndent& writer) override;
  void DeclareZeroed(const CEString& name, CodeIndent& writer) override;
  CEString ArrayType() override;
  CEString ScalarType() override;
};
