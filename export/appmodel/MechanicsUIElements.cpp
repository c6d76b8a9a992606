// The mechanics controls' declarations, updates and simulation-state pieces in the JavaScript
// program.
#include "export/appmodel/MechanicsUIElements.h"

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"
#include "export/JavaCodeGenerator.h"
#include "export/appmodel/UIElementList.h"

namespace {

// Writes the JavaScript lines through which a mechanics coordinate and its velocity enter and
// leave the simulation state. An element that takes part owns two neighbouring places, the
// coordinate at the given index and the velocity right after it, and its four simulation methods
// return how many places they took. The input with a prescribed velocity and the acceleration
// read-out share the text helpers of this namespace. When both exist for one coordinate,
// PairWithFreeAccelerations has to run before any text is written: it marks the input as covered,
// and the read-out alone then holds the two places.
const wchar_t kStateArray[] = L"InternalMechanicsY";
const wchar_t kDerivativeArray[] = L"InternalMechanicsDY";

// A scalar without a node gives an empty text. Each call prints with a fresh generator, so no
// generator state passes from one text to the next.
CEString MechanicsJavaScriptText(const SymScalar& value) {
  if (!value.Node()) return CEString();
  JavaScriptAppletCodeGenerator generator;
  return value.Node()->PrintWith(generator);
}

// Looks through a named intermediate to its definition; a scalar that has no node or no such
// definition comes back unchanged. The constructors wrap values under a program name, and the
// writers unwrap them here to get the right-hand side of an assignment.
SymScalar MechanicsDefinition(const SymScalar& value) {
  SymScalar handle = value;
  SymScalar* definition = handle.Node() ? handle.Node()->IntermediateDefinitionHandle() : nullptr;
  return definition ? *definition : value;
}

CEString StateIndexText(std::int32_t index) {
  CEString text;
  FormatString(text, L"%d", static_cast<int>(index));
  return text;
}

// Index 4 of the state array gives InternalMechanicsY[4].
CEString StateElement(const CEString& array, std::int32_t index) {
  return array + L"[" + StateIndexText(index) + L"]";
}

// The velocity in degrees per unit time when the coordinate is counted in degrees.
CEString MechanicsDegreesText(const CEString& velocityName, bool inDegrees) {
  if (!inDegrees) return velocityName;
  // The name is made into a symbol first, so that the conversion works on an expression and the
  // generator prints the whole of it.
  return MechanicsJavaScriptText(RadiansToDegrees(SymScalar(velocityName, ZQReal(0), true)));
}

// With index 4, coordinate x and velocity v it writes x to InternalMechanicsY[4] and v to
// InternalMechanicsY[5]. StateLoad has to keep this order, or the two values would come back
// swapped.
void StateStore(CodeIndent& writer, const CEString& array, std::int32_t index,
                const CEString& coordinate, const CEString& velocity) {
  writer.WriteLine(StateElement(array, index) + L" = " + coordinate + L";");
  writer.WriteLine(StateElement(array, index + 1) + L" = " + velocity + L";");
}

void StateLoad(CodeIndent& writer, const CEString& array, std::int32_t index,
               const CEString& coordinate, const CEString& velocity) {
  writer.WriteLine(coordinate + L" = " + StateElement(array, index) + L";");
  writer.WriteLine(velocity + L" = " + StateElement(array, index + 1) + L";");
}

// Uses the same two places for the rates: the coordinate's place gets the velocity, in degrees
// where the coordinate counts in them, and the velocity's place gets the acceleration.
void StateDerivative(CodeIndent& writer, const CEString& array, std::int32_t index,
                     const CEString& degrees, const CEString& acceleration) {
  writer.WriteLine(StateElement(array, index) + L" = " + degrees + L";");
  writer.WriteLine(StateElement(array, index + 1) + L" = " + acceleration + L";");
}

}  // namespace

// Both constructors take the name from here, so an input and a read-out of the same coordinate
// agree on it and on the acceleration name built from it.
CEString MechanicsCoordinateName(const SymScalar& coordinate) {
  OrderedSymScalarSet variables{CanonicalComparison()};
  coordinate.CollectVariables(variables);
  SymScalar first;
  if (!variables.PopFront(first) || !first.Node()) return L"var";
  return first.Node()->PrintJava(1);
}

// The velocity's name is the one the program declares it by, so it is printed as JavaScript:
// the linear syntax is no identifier for every symbol.
MechanicsDefinedVelocityScalarUIElement::MechanicsDefinedVelocityScalarUIElement(
    const SymScalar& coordinateValue, const SymScalar& velocitySymbol,
    const SymScalar& velocityValue, const SymScalar& accelerationValue, bool degrees)
    : InputScalarUIElement(velocitySymbol),
      coordinate(coordinateValue),
      acceleration(accelerationValue),
      inDegrees(degrees) {
  variable.Reevaluate();
  acceleration.Reevaluate();
  // Has to be set before AccelerationName() is called below, which joins it to "acc_".
  coordinateName = MechanicsCoordinateName(coordinate);
  velocityName = velocitySymbol.Node() ? velocitySymbol.Node()->PrintJava(1) : CEString();
  // From here on the member is a named intermediate around its former value; methods that need the
  // value itself go through MechanicsDefinition.
  variable = SymScalar(new RVIntermediateVariable(velocityName, variable));
  acceleration = SymScalar(new RVIntermediateVariable(AccelerationName(), acceleration));
  velocityExpression = velocityValue;
}

CEString MechanicsDefinedVelocityScalarUIElement::DegreesForm() const {
  return MechanicsDegreesText(velocityName, inDegrees);
}

// A covered input declares nothing: its velocityName is then the read-out's, and that element
// writes the declaration.
void MechanicsDefinedVelocityScalarUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  if (covered) return;
  writer.WriteLine(L"var " + velocityName + L" = " +
                   MechanicsJavaScriptText(MechanicsDefinition(variable)) + L";");
  writer.WriteLine(L"var " + AccelerationName() + L" = " +
                   MechanicsJavaScriptText(MechanicsDefinition(acceleration)) + L";");
}

// Also writes for a covered input, whose velocity assignment then goes to the read-out's variable.
// The velocity comes from velocityExpression here, while the declaration starts it with the
// definition of the input's own variable.
void MechanicsDefinedVelocityScalarUIElement::WriteJavaScriptUpdateInput(CodeIndent& writer) {
  writer.WriteLine(velocityName + L" = " + MechanicsJavaScriptText(velocityExpression) + L";");
  writer.WriteLine(AccelerationName() + L" = " +
                   MechanicsJavaScriptText(MechanicsDefinition(acceleration)) + L";");
}

// One ordered set gathers the variables of all three expressions, so a variable used in several of
// them is appended once, in canonical order.
void MechanicsDefinedVelocityScalarUIElement::CollectInternalVariables(SymScalarList& symbols) {
  OrderedSymScalarSet variables{CanonicalComparison()};
  MechanicsDefinition(variable).CollectVariables(variables);
  MechanicsDefinition(acceleration).CollectVariables(variables);
  velocityExpression.CollectVariables(variables);
  SymScalar next;
  while (variables.PopFront(next)) symbols.Append(SymScalar(next));
}

// Returns the number of state places used. The derivative, store and result methods have to return
// the same count for the same element, or the elements behind it would work on shifted places.
std::int32_t MechanicsDefinedVelocityScalarUIElement::WriteSimulationLoad(CodeIndent& writer,
                                                                          std::int32_t first) {
  if (covered) return 0;
  WriteStateLoad(writer, kStateArray, first);
  return 2;
}

std::int32_t MechanicsDefinedVelocityScalarUIElement::WriteSimulationDerivative(
    CodeIndent& writer, std::int32_t first) {
  if (covered) return 0;
  WriteStateDerivative(writer, kDerivativeArray, first);
  return 2;
}

std::int32_t MechanicsDefinedVelocityScalarUIElement::WriteSimulationStore(CodeIndent& writer,
                                                                           std::int32_t first) {
  if (covered) return 0;
  WriteStateStore(writer, kStateArray, first);
  return 2;
}

// Reads the new values from the derivative array, at the same two places, and not from the state
// array.
std::int32_t MechanicsDefinedVelocityScalarUIElement::WriteSimulationResult(CodeIndent& writer,
                                                                            std::int32_t first) {
  if (covered) return 0;
  WriteStateLoad(writer, kDerivativeArray, first);
  // The state holds the velocity in radians per unit of time also for an angle counted in
  // degrees; only the coordinate's rate is in degrees, so the velocity is taken back unscaled.
  writer.WriteLine(MechanicsJavaScriptText(MechanicsDefinition(variable)) + L" = " + velocityName +
                   L";");
  // A JavaScript assignment needs a plain variable on its left, so a composed velocity expression
  // gets no line.
  if (velocityExpression.Node() && velocityExpression.Node()->IsVariable())
    writer.WriteLine(MechanicsJavaScriptText(velocityExpression) + L" = " + velocityName + L";");
  return 2;
}

void MechanicsDefinedVelocityScalarUIElement::WriteStateStore(CodeIndent& writer,
                                                              const CEString& array,
                                                              std::int32_t index) const {
  StateStore(writer, array, index, coordinateName, velocityName);
}

void MechanicsDefinedVelocityScalarUIElement::WriteStateLoad(CodeIndent& writer,
                                                             const CEString& array,
                                                             std::int32_t index) const {
  StateLoad(writer, array, index, coordinateName, velocityName);
}

void MechanicsDefinedVelocityScalarUIElement::WriteStateDerivative(CodeIndent& writer,
                                                                   const CEString& array,
                                                                   std::int32_t index) const {
  StateDerivative(writer, array, index, DegreesForm(), AccelerationName());
}

// Goes through the whole list without stopping at the first match. With two matching read-outs
// both receive the velocity, and this input ends up with the name of the last one.
void MechanicsDefinedVelocityScalarUIElement::PairWithFreeAccelerations(UIElementList& outputs) {
  const CanonicalComparison comparison;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    // Elements of another kind give null here and are passed over.
    auto* readOut = dynamic_cast<MechanicsFreeAccelerationScalarUIElement*>(&outputs[i]);
    if (!readOut || coordinate.Compare(readOut->coordinate, comparison) != CompareResult::Equal)
      continue;
    covered = true;
    // Replaces the zero the read-out was built with, so that its declaration and its reset start
    // from this input's velocity.
    readOut->velocity = MechanicsDefinition(variable);
    // The input's later texts use the read-out's name, so both elements work on one JavaScript
    // variable.
    velocityName = readOut->velocityName;
  }
}

// The velocity starts as zero and changes when an input of the same coordinate is paired with this
// read-out. The coordinate's name is set first in the body because the acceleration name is built
// from it.
MechanicsFreeAccelerationScalarUIElement::MechanicsFreeAccelerationScalarUIElement(
    const SymScalar& coordinateValue, const SymScalar& accelerationValue,
    const CEString& velocityText, bool degrees)
    : OutputScalarUIElement(accelerationValue),
      coordinate(coordinateValue),
      velocity(SymScalar(0)),
      velocityName(velocityText),
      inDegrees(degrees) {
  coordinateName = MechanicsCoordinateName(coordinate);
  variable = SymScalar(new RVIntermediateVariable(AccelerationName(), accelerationValue));
}

CEString MechanicsFreeAccelerationScalarUIElement::DegreesForm() const {
  return MechanicsDegreesText(velocityName, inDegrees);
}

void MechanicsFreeAccelerationScalarUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  writer.WriteLine(L"var " + velocityName + L" = " + MechanicsJavaScriptText(velocity) + L";");
}

// Assigns the same member that the declaration uses, so a reset returns to the declared start
// value.
void MechanicsFreeAccelerationScalarUIElement::WriteJavaScriptReset(CodeIndent& writer) {
  writer.WriteLine(velocityName + L" = " + MechanicsJavaScriptText(velocity) + L";");
}

// There is no covered case on this side, so the read-out takes its two places in each of the four
// simulation methods.
std::int32_t MechanicsFreeAccelerationScalarUIElement::WriteSimulationLoad(CodeIndent& writer,
                                                                           std::int32_t first) {
  WriteStateLoad(writer, kStateArray, first);
  return 2;
}

std::int32_t MechanicsFreeAccelerationScalarUIElement::WriteSimulationDerivative(
    CodeIndent& writer, std::int32_t first) {
  WriteStateDerivative(writer, kDerivativeArray, first);
  return 2;
}

std::int32_t MechanicsFreeAccelerationScalarUIElement::WriteSimulationStore(CodeIndent& writer,
                                                                            std::int32_t first) {
  WriteStateStore(writer, kStateArray, first);
  return 2;
}

// Reads the derivative array as the input does, but has no separate velocity symbol to copy the
// result to.
std::int32_t MechanicsFreeAccelerationScalarUIElement::WriteSimulationResult(CodeIndent& writer,
                                                                             std::int32_t first) {
  WriteStateLoad(writer, kDerivativeArray, first);
  return 2;
}

void MechanicsFreeAccelerationScalarUIElement::WriteStateStore(CodeIndent& writer,
                                                               const CEString& array,
                                                               std::int32_t index) const {
  StateStore(writer, array, index, coordinateName, velocityName);
}

void MechanicsFreeAccelerationScalarUIElement::WriteStateLoad(CodeIndent& writer,
                                                              const CEString& array,
                                                              std::int32_t index) const {
  StateLoad(writer, array, index, coordinateName, velocityName);
}

// The conversion to degrees touches the coordinate's rate alone; the acceleration goes in as it
// is.
void MechanicsFreeAccelerationScalarUIElement::WriteStateDerivative(CodeIndent& writer,
                                                                    const CEString& array,
                                                                    std::int32_t index) const {
  StateDerivative(writer, array, index, DegreesForm(), AccelerationName());
}
