// The controls and read-outs of an exported app: one operation per target and program section,
// each a default that writes nothing, which the control kinds replace.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gobject.h"
#include "geometry/symbolic/SymVector.h"

class SymScalarList;

class UIElement {
 public:
  // What the model reads an element's values as: one expression, or a vector's two components.
  enum Kind : std::int32_t { kScalar = 0, kVector = 1, kDragHandle = 2 };

  explicit UIElement(std::int32_t elementKind) : kind(elementKind) {}
  UIElement(const UIElement&) = delete;
  UIElement& operator=(const UIElement&) = delete;
  virtual ~UIElement();

  // JavaScript: whether init must start the clock.
  virtual bool NeedsClock() const { return false; }
  // Java: the applet's field, the control's construction on the panel, the updates.
  virtual void WriteJavaField(CodeIndent& /*writer*/) {}
  virtual void WriteJavaConstruction(const CEString& /*owner*/, const CEString& /*panel*/,
                                     CodeIndent& /*writer*/) {}
  virtual void WriteJavaUpdateInput(const CEString& /*owner*/, CodeIndent& /*writer*/) {}
  virtual void WriteJavaUpdateOutput(const CEString& /*owner*/, CodeIndent& /*writer*/) {}
  // One animation step inside the Java program's increment function.
  virtual void WriteJavaIncrement(const CEString& /*owner*/, CodeIndent& /*writer*/) {}
  // Mathematica: the module's locals; "," first when an earlier element wrote one. Answers
  // whether it wrote.
  virtual bool WriteMathematicaVariable(CodeIndent& /*writer*/, bool /*anyBefore*/) {
    return false;
  }
  // Mathematica: the element's row of the control column, "," after it unless isLast.
  virtual void WriteMathematicaControl(CodeIndent& /*writer*/, bool /*isLast*/) {}
  virtual void WriteMathematicaBinding(CodeIndent& /*writer*/) {}
  virtual void WriteMathematicaLocator(CodeIndent& /*writer*/) {}
  virtual void WriteJavaScriptDeclaration(CodeIndent& /*writer*/) {}
  // JavaScript: one entry of the drag-handle array, in a text of its own; answers whether it
  // wrote one.
  virtual bool WriteDragHandleEntry(CodeIndent& /*writer*/) { return false; }
  // The two handle updates advance the index once per handle the element has.
  virtual void WriteMouseMoveUpdate(CodeIndent& /*writer*/, std::int32_t& /*handleIndex*/) {}
  virtual void WriteJavaScriptUpdateInput(CodeIndent& /*writer*/) {}
  virtual void WriteHandlePositionUpdate(CodeIndent& /*writer*/, std::int32_t& /*handleIndex*/) {}
  virtual void WriteJavaScriptUpdateOutput(CodeIndent& /*writer*/) {}
  virtual void WriteJavaScriptInit(CodeIndent& /*writer*/) {}
  virtual void WriteJavaScriptInitHandlers(CodeIndent& /*writer*/, bool /*fullUpdate*/) {}
  virtual void WriteHtmlRow(CodeIndent& /*writer*/) {}
  // JavaScript and Lua: declarations written through the target's generator.
  virtual void WriteDeclarationCode(CodeGenerator& /*generator*/) {}
  // The simulation's state array from firstIndex; each answers how many entries it uses.
  virtual std::int32_t WriteSimulationLoad(CodeIndent& /*writer*/, std::int32_t /*firstIndex*/) {
    return 0;
  }
  virtual std::int32_t WriteSimulationDerivative(CodeIndent& /*writer*/,
                                                 std::int32_t /*firstIndex*/) {
    return 0;
  }
  virtual std::int32_t WriteSimulationStore(CodeIndent& /*writer*/, std::int32_t /*firstIndex*/) {
    return 0;
  }
  virtual std::int32_t WriteSimulationResult(CodeIndent& /*writer*/, std::int32_t /*firstIndex*/) {
    return 0;
  }
  // JavaScript: the symbols the element computes itself, which become internal inputs.
  virtual void CollectInternalVariables(SymScalarList& /*symbols*/) {}
  virtual void WriteJavaScriptReset(CodeIndent& /*writer*/) {}
  virtual void WriteClearDataSet(CodeIndent& /*writer*/) {}
  virtual void WriteDrawGraph(CodeIndent& /*writer*/) {}
  // Further expressions a read-out needs computed, after the model took its own values.
  virtual void CollectOutputExpressions(SymScalarList& /*expressions*/) {}
  virtual void WriteLuaIncrement(CodeIndent& /*writer*/) {}
  // Lua: an element with an entry in the control array advances the index once.
  virtual void WriteLuaUpdateInput(CodeIndent& /*writer*/, std::int32_t& /*controlIndex*/) {}
  virtual void WriteLuaUpdateOutput(CodeIndent& /*writer*/, std::int32_t& controlIndex) {
    ++controlIndex;
  }
  virtual void WriteLuaInit(CodeIndent& /*writer*/) {}
  virtual void WriteLuaInitHandlers(CodeIndent& /*writer*/, bool /*fullUpdate*/) {}
  // Lua: one entry of the control array, "," first when anyBefore; answers whether an entry
  // stands in the array after it.
  virtual bool WriteLuaControlEntry(CodeIndent& /*writer*/, bool anyBefore) { return anyBefore; }
  // The id of the element's control on the page.
  virtual CEString ControlId() const { return identifier; }
  // Java: rows the element takes in the control panel's grid.
  virtual std::int32_t JavaPanelRows() const { return 1; }
  // The dragged point of a drag handle; counted, so that it outlives the export.
  virtual gobject_ptr HandleObject() const { return gobject_ptr(); }
  // The lists single these kinds out: the random input shares one button in Lua and the page,
  // and the defined velocities update after every other input.
  virtual bool IsRandomInput() const { return false; }
  virtual bool IsDefinedVelocity() const { return false; }

  // numberFormat's digit count, "%d".
  CEString DigitsText() const;
  // "toFixed(" or "toPrecision(" and the digits ")", written after a "." by the callers.
  CEString JavaScriptFormatSuffix() const;
  // "%.<digits>f" or "%.<digits>g".
  CEString PrintfFormat() const;

  CEString label;
  CEString identifier;
  // Bits 0 to 4: a digit count; bit 5: that many decimals rather than significant digits.
  std::int32_t numberFormat = 5;
  std::int32_t kind;
};

// A control of one variable, or a read-out of one expression. The label is the variable as the
// user reads it, the identifier "UI" and its program name; both are made once, here.
class ScalarUIElement : public UIElement {
 public:
  explicit ScalarUIElement(const SymScalar& value);

  // The variable as the generated programs spell it.
  virtual CEString ProgramName() const;
  // The variable as the Mathematica module names it.
  CEString MathematicaName() const;

  SymScalar variable;

 protected:
  // The constructor's spelling: a kind's own ProgramName is not yet there when it runs.
  CEString DefaultProgramName() const;
};

// The base of the scalar input kinds; none is made of it alone.
class InputScalarUIElement : public ScalarUIElement {
 protected:
  explicit InputScalarUIElement(const SymScalar& value) : ScalarUIElement(value) {}
};

// A read-out of one expression, named "UIOUT" and the expression's program name.
class OutputScalarUIElement : public ScalarUIElement {
 public:
  explicit OutputScalarUIElement(const SymScalar& value);

  // Every scalar read-out shows the owner's value the same way.
  void WriteJavaUpdateOutput(const CEString& owner, CodeIndent& writer) override;
};

// A control or read-out of a vector, labelled by its two components and named "UIvec" and
// their program names; a drag handle is one with the kind set to its own.
class VectorUIElement : public UIElement {
 public:
  explicit VectorUIElement(const SymVector& value);

  CEString XProgramName() const;
  CEString YProgramName() const;

  SymVector vector;
};

// The bases of the vector input and read-out kinds; none is made of them alone.
class InputVectorUIElement : public VectorUIElement {
 protected:
  explicit InputVectorUIElement(const SymVector& value) : VectorUIElement(value) {}
};

class OutputVectorUIElement : public VectorUIElement {
 protected:
  explicit OutputVectorUIElement(const SymVector& value) : VectorUIElement(value) {}
};
