// The mechanics symbols of an app: forces, torques, masses and spring-damper-actuators drawn at
// the current positions of the objects they hang on. Only the JavaScript program draws them.
#pragma once

#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletAttachedItem.h"

// The condition every mechanics symbol may carry, and its Lua drawing: the condition's block
// with nothing inside.
class AppletMechanicsSymbol : public AppletAttachedItem {
 public:
  explicit AppletMechanicsSymbol(std::int32_t count) : AppletAttachedItem(count) {}

  void BuildFromSymbolic(SymScalarList& variables) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;

 protected:
  // The symbol's one drawing line between the visibility lines.
  void WriteJavaScriptLine(CodeIndent& writer, const CEString& line);
  CEString LineRgba() const;
  CEString FillRgba() const;
  CEString WidthText() const;
  // The parent's code name followed by the suffix.
  CEString ParentName(std::size_t index, const wchar_t* suffix) const;
};

class SymScalarAppletMechanicsAppliedTorque : public AppletMechanicsSymbol {
 public:
  SymScalarAppletMechanicsAppliedTorque() : AppletMechanicsSymbol(2) {}
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
};

class SymScalarAppletMechanicsInfiniteLineAppliedTorque : public AppletMechanicsSymbol {
 public:
  SymScalarAppletMechanicsInfiniteLineAppliedTorque() : AppletMechanicsSymbol(1) {}
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
};

// The program computes the force's components under the object's name, X and Y.
class SymScalarAppletMechanicsAppliedForce : public AppletMechanicsSymbol {
 public:
  SymScalarAppletMechanicsAppliedForce(const SymScalar& x, const SymScalar& y)
      : AppletMechanicsSymbol(1), forceX(x), forceY(y) {}
  void BuildFromSymbolic(SymScalarList& variables) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;

  SymScalar forceX, forceY;
};

class SymScalarAppletMechanicsMassObject : public AppletMechanicsSymbol {
 public:
  SymScalarAppletMechanicsMassObject() : AppletMechanicsSymbol(1) {}
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
};

// The damper and actuator flags are kept; the drawing shows only whether there is a spring.
class SymScalarAppletMechanicsSpringDamperActuator : public AppletMechanicsSymbol {
 public:
  SymScalarAppletMechanicsSpringDamperActuator(bool spring, bool damper, bool actuator)
      : AppletMechanicsSymbol(2), hasSpring(spring), hasDamper(damper), hasActuator(actuator) {}
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;

  bool hasSpring, hasDamper, hasActuator;
};

class SymScalarAppletMechanicsRotationalSpringDamperActuator : public AppletMechanicsSymbol {
 public:
  SymScalarAppletMechanicsRotationalSpringDamperActuator() : AppletMechanicsSymbol(2) {}
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
};
