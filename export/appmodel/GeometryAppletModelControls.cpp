// The app model's add operations: each makes one control or read-out and appends it to the
// inputs or the outputs list.
#include <cmath>

#include "engine/core/SimplifyOptions.h"
#include "engine/simplify/AppendToJavaIVNameFunctional.h"
#include "export/appmodel/AdvanceButtonUIElement.h"
#include "export/appmodel/ButtonControlledTextOutputUIElement.h"
#include "export/appmodel/DragHandleInputUIElement.h"
#include "export/appmodel/DraggablePointProportionalScalarUIElement.h"
#include "export/appmodel/FunctionTextInputScalarUIElement.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appmodel/MechanicsUIElements.h"
#include "export/appmodel/MediaControlsUIElement.h"
#include "export/appmodel/RandomInputScalarUIElement.h"
#include "export/appmodel/SliderInputScalarUIElement.h"
#include "export/appmodel/TextInputScalarUIElement.h"
#include "export/appmodel/TextOutputUIElement.h"
#include "export/appmodel/TimerInputScalarUIElement.h"

namespace {

// A copy of the value that shares no node with the engine, its intermediate variables renamed
// with the suffix; false when it cannot be made, so that nothing renames the engine's own.
bool RenamedCopy(const SymScalar& value, const CEString& suffix, bool mathematica,
                 SymScalar& copy) {
  // The assignment still shares the value's node; only DeepCopy detaches it, so it must come
  // before any rename. An empty value is turned away before DeepCopy is called. After a false
  // return the copy may still hold the engine's node, so callers must drop it, as both text
  // outputs do.
  copy = value;
  if (!copy.Node() || !copy.DeepCopy()) return false;
  if (mathematica) {
    // This branch only renames; the definition keeps its form and is not simplified.
    AppendToMathematicaIVNameFunctional rename(suffix);
    rename.Visit(copy);
  } else {
    AppendToJavaIVNameFunctional rename(suffix);
    // The rename comes first, so the simplified definition below is already built from the
    // suffixed names.
    rename.Visit(copy);
    // The program computes the simplified definition.
    if (SymScalar* definition = copy.Node()->IntermediateDefinitionHandle()) {
      // These options serve only the definition of a value that is an intermediate variable. For
      // other values the handle is null and the copy stays as renamed. The assignment writes
      // through the handle into the copy's own node.
      SimplifyOptions options;
      options.sizeLimit = 2;
      options.productLimit = 2;
      options.full = 0;
      options.assumptions = 1;
      *definition = definition->FullSubstituteAndSimplify(options);
    }
  }
  return true;
}

// A range the widening left empty or not finite would make the programs divide by a zero step
// or print a name for a number: it becomes 0 to 1.
void SafeRange(ZQReal& minimum, ZQReal& maximum) {
  // The width is tested as well as the ends, because two finite ends can lie too far apart: -1e308
  // and 1e308 are both finite, but their difference overflows to infinity.
  const bool finite = minimum.IsFinite() && maximum.IsFinite() && std::isfinite(minimum.value) &&
                      std::isfinite(maximum.value) && std::isfinite(maximum.value - minimum.value);
  // The comparison is strict, so 3 to 3 is replaced, and so is a reversed range such as 5 to 2,
  // which is not swapped. Both ends are replaced together; a good end is not kept beside a bad
  // one.
  if (finite && maximum.value > minimum.value) return;
  minimum = ZQReal(0.0);
  maximum = ZQReal(1.0);
}

// A sweep of no time would divide by 0: the shortest duration the variables panel offers.
std::int32_t SafeDuration(std::int32_t seconds) {
  // Zero and negative durations become 1, and 5 stays 5.
  return seconds > 0 ? seconds : 1;
}

// Callers pass the size of the outputs list before they append, so the first output gets number 0,
// the next 1. Scalars and vectors count in the same list. The cast matches %lu, as size_t is wider
// than unsigned long on some platforms.
CEString OutputSuffix(const wchar_t* prefix, std::size_t count) {
  CEString suffix;
  FormatString(suffix, L"%ls%lu", prefix, static_cast<unsigned long>(count));
  return suffix;
}

}  // namespace

// The label must be set before the move, which hands the element to the list and leaves the local
// pointer null. The other add methods that set a label keep this order too.
void GeometryAppletModel::AddTextInput(const SymScalar& variable, const CEString& label,
                                       ZQReal initialValue, std::int32_t format) {
  auto input = std::make_unique<TextInputScalarUIElement>(variable, initialValue, format);
  input->label = label;
  inputs.Append(std::move(input));
}

// Unlike the plain text input, this one takes no initial value, as its variable stands for a typed
// function.
void GeometryAppletModel::AddFunctionTextInput(const SymScalar& variable, const CEString& label,
                                               bool multiline, std::int32_t format) {
  auto input = std::make_unique<FunctionTextInputScalarUIElement>(variable, multiline, format);
  input->label = label;
  inputs.Append(std::move(input));
}

void GeometryAppletModel::AddSliderInput(const SymScalar& variable, ZQReal minimum, ZQReal maximum,
                                         ZQReal initialValue, const CEString& label,
                                         std::int32_t animationMode, std::int32_t animationDuration,
                                         std::int32_t format) {
  // The ends are by-value parameters, so a replaced range reaches the slider but not the caller's
  // variables. The initial value is passed on as given, without a clamp here.
  SafeRange(minimum, maximum);
  auto input = std::make_unique<SliderInputScalarUIElement>(
      variable, minimum, maximum, initialValue, animationMode, SafeDuration(animationDuration),
      format);
  input->label = label;
  inputs.Append(std::move(input));
}

void GeometryAppletModel::AddAdvanceButton(const SymScalar& variable, ZQReal minimum,
                                           ZQReal maximum, ZQReal initialValue,
                                           const CEString& label, std::int32_t animationMode) {
  // The range is checked as for a slider, but the button takes no duration, so there is none to
  // raise to 1.
  SafeRange(minimum, maximum);
  auto input = std::make_unique<AdvanceButtonUIElement>(variable, minimum, maximum, initialValue,
                                                        animationMode);
  input->label = label;
  inputs.Append(std::move(input));
}

void GeometryAppletModel::AddTimerInput(const SymScalar& variable, ZQReal minimum, ZQReal maximum,
                                        ZQReal initialValue, std::int32_t animationMode,
                                        std::int32_t animationDuration, std::int32_t format,
                                        std::int32_t timerStyle) {
  // The range and the duration get the same checks as a slider's. A timer takes no label, so it is
  // built and appended in one step.
  SafeRange(minimum, maximum);
  inputs.Append(std::make_unique<TimerInputScalarUIElement>(
      variable, minimum, maximum, initialValue, animationMode, SafeDuration(animationDuration),
      format, timerStyle));
}

// The range and the step go to the element exactly as the caller gives them.
void GeometryAppletModel::AddRandomInput(const SymScalar& variable, ZQReal minimum, ZQReal maximum,
                                         ZQReal initialValue, std::int32_t format, ZQReal step) {
  inputs.Append(std::make_unique<RandomInputScalarUIElement>(variable, minimum, maximum,
                                                             initialValue, format, step));
}

// Media controls take only a range and a label: there is no initial value, duration or format to
// pass.
void GeometryAppletModel::AddMediaControls(const SymScalar& variable, ZQReal minimum,
                                           ZQReal maximum, const CEString& label) {
  auto input = std::make_unique<MediaControlsUIElement>(variable, minimum, maximum);
  input->label = label;
  inputs.Append(std::move(input));
}

// The range holds the value, so that the clamp and the angle mapping keep the point where the
// figure has it.
void GeometryAppletModel::AddDraggablePointProportional(const SymScalar& variable, ZQReal minimum,
                                                        ZQReal maximum, ZQReal initialValue,
                                                        ZQReal handleSize,
                                                        AppletGeometryObject* point,
                                                        AppletGeometryObject* path,
                                                        AppletGeometryObject* secondPoint) {
  // Without a point there is no handle to write.
  if (!point) return;
  // The point draws as a handle, like the points of the drag handles.
  if (auto* shown = dynamic_cast<AppletGeometryPoint*>(point)) shown->draggable = true;
  // The nearer end moves out to the value: 0 to 1 with a value of 1.2 becomes 0 to 1.2, and with
  // -0.1 it becomes -0.1 to 1. A value inside the range changes nothing.
  if (initialValue < minimum) minimum = initialValue;
  if (initialValue > maximum) maximum = initialValue;
  inputs.Append(std::make_unique<DraggablePointProportionalScalarUIElement>(
      variable, initialValue, minimum, maximum, point, path, secondPoint, handleSize));
}

// One element serves both coordinates, because it is made from the vector and not from two
// scalars.
void GeometryAppletModel::AddDragHandleInput(const SymVector& vector, ZQReal handleSize,
                                             const gobject_ptr& point) {
  inputs.Append(std::make_unique<DragHandleInputUIElement>(vector, handleSize, point));
}

// The element is appended without a partner. PairMechanicsControls later finds it by its type.
void GeometryAppletModel::AddDefinedVelocityInput(const SymScalar& coordinate,
                                                  const SymScalar& velocitySymbol,
                                                  const SymScalar& velocity,
                                                  const SymScalar& acceleration, bool inDegrees) {
  inputs.Append(std::make_unique<MechanicsDefinedVelocityScalarUIElement>(
      coordinate, velocitySymbol, velocity, acceleration, inDegrees));
}

// This goes to the outputs, where the pairing looks for it. It also raises the count from which
// later text outputs take their suffix.
void GeometryAppletModel::AddFreeAccelerationOutput(const SymScalar& coordinate,
                                                    const SymScalar& acceleration,
                                                    const CEString& velocityName, bool inDegrees) {
  outputs.Append(std::make_unique<MechanicsFreeAccelerationScalarUIElement>(
      coordinate, acceleration, velocityName, inDegrees));
}

// Call this once the mechanics inputs and outputs have been added, since it sees only what the
// lists hold at that moment. Inputs of other kinds give a null cast and are skipped.
void GeometryAppletModel::PairMechanicsControls() {
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (auto* input = dynamic_cast<MechanicsDefinedVelocityScalarUIElement*>(&inputs[i]))
      input->PairWithFreeAccelerations(outputs);
}

bool GeometryAppletModel::AddTextOutputScalar(const SymScalar& value, const CEString& label,
                                              std::int32_t format, bool button, bool mathematica) {
  SymScalar copy;
  // The suffix is taken before the append, so the third output gets OUT2. On failure the list is
  // left as it was and the next output uses the same number.
  if (!RenamedCopy(value, OutputSuffix(L"OUT", outputs.size()), mathematica, copy)) return false;
  std::unique_ptr<UIElement> output;
  // Only the plain read-out is given this model; the button-controlled one works from the value
  // and format alone.
  if (button)
    output = std::make_unique<ButtonControlledTextOutputScalarUIElement>(copy, format);
  else
    output = std::make_unique<TextOutputScalarUIElement>(copy, format, this);
  output->label = label;
  outputs.Append(std::move(output));
  return true;
}

bool GeometryAppletModel::AddTextOutputVector(const SymVector& vector, const CEString& label,
                                              std::int32_t format, bool button, bool mathematica) {
  // Both coordinates take one suffix, such as _OUT2, so they count as a single output.
  const CEString suffix = OutputSuffix(L"_OUT", outputs.size());
  SymScalar x, y;
  // A vector is added whole or not at all: if x fails, y is not tried, and if y fails, the
  // finished x is dropped.
  if (!RenamedCopy(vector.GetX(), suffix, mathematica, x) ||
      !RenamedCopy(vector.GetY(), suffix, mathematica, y))
    return false;
  const SymVector copy(x, y, false);
  std::unique_ptr<UIElement> output;
  if (button)
    output = std::make_unique<ButtonControlledTextOutputVectorUIElement>(copy, format);
  else
    output = std::make_unique<TextOutputVectorUIElement>(copy, format, this);
  output->label = label;
  outputs.Append(std::move(output));
  return true;
}
