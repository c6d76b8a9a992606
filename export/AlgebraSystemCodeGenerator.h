// What the code generators of the computer-algebra systems share: their expressions printed by
// the system's node printer, and the names they write checked against what the systems read.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"

class RValue;

class AlgebraSystemCodeGenerator : public CodeGenerator {
 public:
  // The system's printer with argument 1, as the scalar handle's direct text.
  CEString WriteExpressionWith(const SymScalar& scalar) override;
  // The elements printed by the system's printer, so that the names read as in the program.
  CEString ListLiteral(const SymScalarList& list) override;
  // An empty name gives "v": every name the systems read starts with a letter.
  CEString ComponentName(const CEString& name, const CEString& axis) override;
  // Inputs only: outputs are no parameters of these systems.
  void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                          CodeIndent& writer) override;
  // The body of a function opens as the body of a procedure.
  void OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                        CodeIndent& writer) override;
  // The list of the two components as the procedure's value.
  void WriteVectorReturn(const CEString& name, const SymScalar& x, const SymScalar& y,
                         CodeIndent& writer) override;

 protected:
  // The node's text through the system's printer with the given argument.
  virtual CEString Print(const RValue& node, int argument) const = 0;
  // Whether the system reads "_" inside a name as a pattern, so that names may not hold it.
  virtual bool UnderscoreIsPattern() const;
  // The node's text in program lines (argument 0).
  CEString Text(const RValue& node) const { return Print(node, 0); }
  CEString Text(const SymScalar& scalar) const;
  // The text of a node that the program names (a parameter, a local, a defined variable).
  // AlgebraException(kInvalidName) unless it starts with a letter and holds only letters,
  // digits and "_" (and "$" where "_" is a pattern).
  CEString Name(const RValue& node) const;
  CEString CheckedName(const CEString& name) const;
  // The name of a function or procedure; an empty one (an anonymous block) is allowed.
  CEString HeadName(const CEString& name) const;
  // The intermediate variable's definition statement with the given assignment sign, its name
  // checked.
  CEString Definition(const RVIntermediateVariable& variable, const CEString& assignment) const;
  // The locals and the outputs that are intermediate variables: every variable the body
  // assigns, which a block or module keeps local.
  static SymScalarList Assigned(const SymScalarList& outputs, const SymScalarList& locals);
  // The names of the list, checked, joined by the separator.
  CEString JoinedNames(const SymScalarList& list, const CEString& separator) const;

  // What closes a parameter list that no input closed; nothing where the body opening does.
  virtual CEString EmptyParametersClose() const;

  // Set by the head when it closed the parameter list itself; inputs close it otherwise, and
  // a head without inputs is closed by the parameter list.
  bool headClosed_ = false;
  bool headNamed_ = false;
  bool inputsWritten_ = false;
};
