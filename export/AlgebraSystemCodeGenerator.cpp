// What the code generators of the computer-algebra systems share.
#include "export/AlgebraSystemCodeGenerator.h"

#include "engine/core/AlgebraException.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"

namespace {

bool IsLetter(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool IsDigit(wchar_t c) {
  return c >= L'0' && c <= L'9';
}

}  // namespace

CEString AlgebraSystemCodeGenerator::WriteExpressionWith(const SymScalar& scalar) {
  return Print(*scalar.Node(), 1);
}

CEString AlgebraSystemCodeGenerator::ListLiteral(const SymScalarList& list) {
  CEString text(1, ListOpenChar());
  SymScalarListIterator items(list);
  for (const SymScalar* item = items.First(); item;) {
    text += Text(*item);
    item = items.Next();
    if (item) text += L", ";
  }
  return text + CEString(1, ListCloseChar());
}

CEString AlgebraSystemCodeGenerator::ComponentName(const CEString& name, const CEString& axis) {
  // An anonymous program's components still need names that start with a letter: "_x" is a
  // pattern in Mathematica and no name in Matlab.
  return CodeGenerator::ComponentName(name.empty() ? CEString(L"v") : name, axis);
}

bool AlgebraSystemCodeGenerator::UnderscoreIsPattern() const {
  return false;
}

CEString AlgebraSystemCodeGenerator::Text(const SymScalar& scalar) const {
  return Text(*scalar.Node());
}

CEString AlgebraSystemCodeGenerator::CheckedName(const CEString& name) const {
  // "$" is how the Mathematica printer writes a subscript, where "_" would make a pattern.
  const wchar_t joiner = UnderscoreIsPattern() ? L'$' : L'_';
  bool valid = !name.empty() && IsLetter(name[0]);
  for (std::size_t k = 1; valid && k < name.size(); ++k)
    valid = IsLetter(name[k]) || IsDigit(name[k]) || name[k] == joiner;
  if (!valid) throw AlgebraException(AlgebraException::kInvalidName);
  return name;
}

CEString AlgebraSystemCodeGenerator::Name(const RValue& node) const {
  return CheckedName(Text(node));
}

CEString AlgebraSystemCodeGenerator::HeadName(const CEString& name) const {
  return name.empty() ? name : CheckedName(name);
}

CEString AlgebraSystemCodeGenerator::Definition(const RVIntermediateVariable& variable,
                                                const CEString& assignment) const {
  return Name(*variable.NameVariable().Node()) + assignment + Text(variable.Definition());
}

SymScalarList AlgebraSystemCodeGenerator::Assigned(const SymScalarList& outputs,
                                                   const SymScalarList& locals) {
  SymScalarList assigned = locals;
  SymScalarListIterator each(outputs);
  for (const SymScalar* output = each.First(); output; output = each.Next())
    if (output->Node()->TypeCode() == CodeOf(NodeKind::IntermediateVariable))
      assigned.Append(*output);
  return assigned;
}

CEString AlgebraSystemCodeGenerator::JoinedNames(const SymScalarList& list,
                                                 const CEString& separator) const {
  CEString text;
  SymScalarListIterator items(list);
  for (const SymScalar* item = items.First(); item; item = items.Next())
    text += (text.empty() ? CEString() : separator) + Name(*item->Node());
  return text;
}

void AlgebraSystemCodeGenerator::WriteParameterList(const SymScalarList& inputs,
                                                    const SymScalarList& outputs,
                                                    CodeIndent& writer) {
  SymScalarListIterator in(inputs);
  for (const SymScalar* item = in.First(); item;) {
    const SymScalar* next = in.Next();
    WriteInputParameter(*item->Node(), writer, next == nullptr, outputs.Count() > 0);
    item = next;
  }
  inputsWritten_ = inputs.Count() > 0;
  // A program with outputs and no inputs has a head that waits for its closing.
  if (!inputsWritten_ && !headClosed_) writer.text += EmptyParametersClose();
  headClosed_ = true;
}

void AlgebraSystemCodeGenerator::OpenFunctionBody(const SymScalarList& values,
                                                  const SymScalarList& locals, CodeIndent& writer) {
  OpenProcedureBody(values, locals, writer);
}

void AlgebraSystemCodeGenerator::WriteVectorReturn(const CEString& name, const SymScalar& x,
                                                   const SymScalar& y, CodeIndent& writer) {
  WriteReturn(name, SymScalar(new ListRValue(x, y)), writer);
}

CEString AlgebraSystemCodeGenerator::EmptyParametersClose() const {
  return CEString();
}
