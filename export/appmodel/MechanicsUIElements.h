// The mechanics controls of an app: a coordinate whose velocity is prescribed, and the
// acceleration of a free coordinate. Both show nothing; in the JavaScript program they own two
// places of the simulation state each, the coordinate and its velocity.
#pragma once

#include "export/appmodel/UIElement.h"

class MechanicsDefinedVelocityScalarUIElement : public InputScalarUIElement {
 public:
  MechanicsDefinedVelocityScalarUIElement(const SymScalar& coordinateValue,
                                          const SymScalar& velocitySymbol,
                                          const SymScalar& velocityValue,
                                          const SymScalar& accelerationValue, bool degrees);

  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptUpdateInput(CodeIndent& writer) override;
  void CollectInternalVariables(SymScalarList& symbols) override;
  std::int32_t WriteSimulationLoad(CodeIndent& writer, std::int32_t firstIndex) override;
  std::int32_t WriteSimulationDerivative(CodeIndent& writer, std::int32_t firstIndex) override;
  std::int32_t WriteSimulationStore(CodeIndent& writer, std::int32_t firstIndex) override;
  std::int32_t WriteSimulationResult(CodeIndent& writer, std::int32_t firstIndex) override;
  // No entry in the Lua control array, so no place in its count.
  void WriteLuaUpdateOutput(CodeIndent& /*writer*/, std::int32_t& /*controlIndex*/) override {}
  bool IsDefinedVelocity() const override { return true; }

  void WriteStateStore(CodeIndent& writer, const CEString& array, std::int32_t index) const;
  void WriteStateLoad(CodeIndent& writer, const CEString& array, std::int32_t index) const;
  void WriteStateDerivative(CodeIndent& writer, const CEString& array, std::int32_t index) const;
  // Every acceleration read-out of the same coordinate in the list takes this input's velocity;
  // the input then leaves the state to the read-out.
  void PairWithFreeAccelerations(UIElementList& outputs);

  CEString AccelerationName() const { return L"acc_" + coordinateName; }
  CEString DegreesForm() const;

  SymScalar coordinate;
  SymScalar acceleration;
  SymScalar velocityExpression;
  bool covered = false;
  bool inDegrees;
  CEString coordinateName;
  CEString velocityName;
};

class MechanicsFreeAccelerationScalarUIElement : public OutputScalarUIElement {
 public:
  MechanicsFreeAccelerationScalarUIElement(const SymScalar& coordinateValue,
                                           const SymScalar& accelerationValue,
                                           const CEString& velocityText, bool degrees);

  void WriteJavaUpdateOutput(const CEString& /*owner*/, CodeIndent& /*writer*/) override {}
  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptReset(CodeIndent& writer) override;
  std::int32_t WriteSimulationLoad(CodeIndent& writer, std::int32_t firstIndex) override;
  std::int32_t WriteSimulationDerivative(CodeIndent& writer, std::int32_t firstIndex) override;
  std::int32_t WriteSimulationStore(CodeIndent& writer, std::int32_t firstIndex) override;
  std::int32_t WriteSimulationResult(CodeIndent& writer, std::int32_t firstIndex) override;
  void WriteLuaUpdateOutput(CodeIndent& /*writer*/, std::int32_t& /*controlIndex*/) override {}

  void WriteStateStore(CodeIndent& writer, const CEString& array, std::int32_t index) const;
  void WriteStateLoad(CodeIndent& writer, const CEString& array, std::int32_t index) const;
  void WriteStateDerivative(CodeIndent& writer, const CEString& array, std::int32_t index) const;

  CEString AccelerationName() const { return L"acc_" + coordinateName; }
  CEString DegreesForm() const;

  SymScalar coordinate;
  SymScalar velocity;
  CEString velocityName;
  CEString coordinateName;
  bool inDegrees;
};

// The program name of the first variable of a coordinate in canonical order, "var" without one.
CEString MechanicsCoordinateName(const SymScalar& coordinate);
