// The app generator's builders: the settings' records become the model's controls, the
// document's outputs its read-outs, in the order every generated program keeps.
#include <map>
#include <set>

#include "document/items/znDisplayProperties.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryConic.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletModelBuilder.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// The UI type codes of the records.
constexpr std::int32_t kSlider = 1;
constexpr std::int32_t kTextBox = 2;
// A drag handle drives two variables as the x and y of one point, while a draggable point drives a
// single variable along a path.
constexpr std::int32_t kDragHandle = 3;
constexpr std::int32_t kDraggable = 4;
// The two function codes match nothing in BuildVariableInputs and fall to its default;
// BuildFunctionInputs picks them up in a pass of its own.
constexpr std::int32_t kFunctionTextBox = 5;
constexpr std::int32_t kFunctionMultiline = 6;
constexpr std::int32_t kAdvanceButton = 7;
constexpr std::int32_t kMediaControls = 8;
constexpr std::int32_t kTimer = 9;
constexpr std::int32_t kRandom = 10;
// Read from output records only, where it asks for the read-out with a button.
constexpr std::int32_t kShowHideButton = 12;
// The display category whose number format the controls take.
constexpr int kNumberCategory = 16;

// Puts 0 in place of an infinite or undefined number, so that a control starts from a number the
// generated program can hold.
ZQReal Finite(const ZQReal& value) {
  return value.IsFinite() ? value : ZQReal(0.0);
}

// What a control of a document variable is built from.
struct ResolvedVariable {
  SymScalar variable;
  // A variable the document no longer knows keeps these zeros; WidenRange then turns the range 0
  // to 0 around the value 0 into 0 to 1.
  ZQReal initialValue = ZQReal(0.0), minimum = ZQReal(0.0), maximum = ZQReal(0.0);
  // Already in the controls' coding, not the document's: 3 is what ControlAnimationMode returns
  // for a single run.
  std::int32_t animationMode = 3;
  std::int32_t animationDuration = 4;
  std::int32_t numberFormat = 5;
};

// False when the record's index names no variable of the snapshot. A variable the document no
// longer knows by that name keeps the snapshot's variable with the values of a new one.
bool Resolve(znDoc& document, const variable_array& snapshot,
             const znExportVariableSettings& record, ResolvedVariable& out) {
  // Must come before name_at and variable_at, which take the record's index as it stands.
  if (!record.IndexesWithin(snapshot.count()) || !record.ReferencesLive()) return false;
  const ZQName name = snapshot.name_at(record.variableIndex);
  const CEString text = name.ToString();
  if (text.empty()) return false;
  out.variable = snapshot.variable_at(record.variableIndex);
  znVariable found;
  // Success with the defaults still in place; out.variable was set from the snapshot above, so the
  // caller has something to drive.
  if (!document.variables.FindVariable(text, found)) return true;
  // The document's own node is preferred; a variable without one leaves the snapshot's in use.
  if (found.value.Node()) out.variable = found.value;
  out.initialValue = Finite(found.value.Value());
  // An infinite end becomes 0 here and is repaired by the callers that widen. With value 5 and no
  // finite bounds, the range 0 to 0 becomes 0 to 7.5.
  out.minimum = Finite(found.minimum);
  out.maximum = Finite(found.maximum);
  out.animationMode = znAppletGeneratorVisitor::ControlAnimationMode(found.animationMode);
  out.animationDuration = found.animationDuration;
  out.numberFormat = found.displayProperties.GetNumberFormatFlags(kNumberCategory);
  return true;
}

// The path's object made by its item's visit, else made here undrawn (a hidden path still
// holds the point); null for a kind no builder operation reads.
AppletGeometryObject* PathObject(GeometryAppletModel& model, AppletModelBuilder& build,
                                 gobject* path) {
  if (!path) return nullptr;
  // Looking first keeps one object per path: a second one would duplicate what the item's visit
  // has already put in the model.
  if (AppletGeometryObject* found = model.objects.FindByGraphObject(path)) return found;
  // The builders are tried in turn and the first to accept the path decides its kind. The false
  // argument keeps the new object out of the drawing.
  if (AppletGeometryObject* made = build.AddLineSegment(path, false)) return made;
  if (AppletGeometryObject* made = build.AddInfiniteLine(path, false)) return made;
  if (AppletGeometryObject* made = build.AddCircle(path, false)) return made;
  if (AppletGeometryObject* made = build.AddConic(path, false)) return made;
  return build.AddCurve(path, false);
}

CEString Text(const wxString& text) {
  return text.ToStdWstring();
}

}  // namespace

// Moves only an end that leaves the value outside, by half the value's size beyond it: 0 to 4 with
// value 10 becomes 0 to 15, and 0 to 1 with value -4 becomes -6 to 1. For finite input the result
// satisfies minimum <= value <= maximum, even when the ends come in reversed: 5 to 2 with value 3
// becomes 1.5 to 4.5.
void znAppletGeneratorVisitor::WidenRange(ZQReal& minimum, ZQReal& maximum, const ZQReal& value) {
  if (minimum.value > value.value) minimum = value - abs(value * ZQReal(0.5));
  if (maximum < value) maximum = value + abs(value * ZQReal(0.5));
  // Both ends equal the value at this point, so a control would have no room to move; the upper
  // end goes up by one.
  if (minimum == maximum) maximum = minimum + ZQReal(1.0);
}

// The two codings share numbers but not meanings, so a document mode must pass through here
// exactly once: document 3 becomes 0, while control 3 means a single run.
std::int32_t znAppletGeneratorVisitor::ControlAnimationMode(std::int32_t documentMode) {
  switch (documentMode) {
    case 1:  // continuous
      return 1;
    case 2:  // once, there and back
      return 2;
    case 3:  // continuous, there and back
      return 0;
    default:  // once, and any unknown code
      return 3;
  }
}

// Controls are added in the key order of the record map. A record that is hidden, or whose
// variable cannot be resolved, is passed over without stopping the rest.
void znAppletGeneratorVisitor::BuildVariableInputs() {
  variable_array snapshot;
  document->GetVariableValues(snapshot);
  for (const auto& [key, record] : settings.GetInputSettings()) {
    if (!record.shown) continue;
    const CEString label = Text(record.label);
    ResolvedVariable v;
    switch (record.uiType) {
      case kSlider:
        if (!Resolve(*document, snapshot, record, v)) break;
        // Needed before the slider is made, because the stored range may be empty or may not hold
        // the current value. The advance button and the timer do the same.
        WidenRange(v.minimum, v.maximum, v.initialValue);
        model->AddSliderInput(v.variable, v.minimum, v.maximum, v.initialValue, label,
                              v.animationMode, v.animationDuration, v.numberFormat);
        break;
      case kAdvanceButton:
        if (!Resolve(*document, snapshot, record, v)) break;
        WidenRange(v.minimum, v.maximum, v.initialValue);
        model->AddAdvanceButton(v.variable, v.minimum, v.maximum, v.initialValue, label,
                                v.animationMode);
        break;
      case kTimer:
        if (!Resolve(*document, snapshot, record, v)) break;
        WidenRange(v.minimum, v.maximum, v.initialValue);
        model->AddTimerInput(v.variable, v.minimum, v.maximum, v.initialValue, v.animationMode,
                             v.animationDuration, v.numberFormat, record.timerStyle);
        break;
      case kTextBox:
        if (!Resolve(*document, snapshot, record, v)) break;
        model->AddTextInput(v.variable, label, v.initialValue, v.numberFormat);
        break;
      case kMediaControls:
        if (!Resolve(*document, snapshot, record, v)) break;
        model->AddMediaControls(v.variable, v.minimum, v.maximum, label);
        break;
      case kRandom:
        if (!Resolve(*document, snapshot, record, v)) break;
        model->AddRandomInput(v.variable, v.minimum, v.maximum, v.initialValue, v.numberFormat,
                              ZQReal(1.0));
        break;
      case kDragHandle:
        // Resolve is not called here, so its guard is repeated before the snapshot is indexed. The
        // handle takes both variables straight from the snapshot and has no range or animation.
        if (!record.IndexesWithin(snapshot.count()) || !record.ReferencesLive()) break;
        model->AddDragHandleInput(
            SymVector(snapshot.variable_at(record.variableIndex),
                      snapshot.variable_at(record.secondVariableIndex), false),
            record.handleSize, record.pointObject);
        break;
      case kDraggable: {
        if (!Resolve(*document, snapshot, record, v)) break;
        AppletModelBuilder build(*model);
        // The path is settled before either point is added, so a record given up for lack of a
        // path adds no points to the model.
        AppletGeometryObject* path = PathObject(*model, build, record.pathObject.Get());
        // Without its path the point could not be kept on it: no control.
        if (!path) break;
        // The second point is optional; without one a null goes to the control.
        AppletGeometryObject* second =
            record.secondPointObject ? build.AddPoint(record.secondPointObject.Get()) : nullptr;
        model->AddDraggablePointProportional(
            v.variable, v.minimum, v.maximum, v.initialValue, record.handleSize,
            build.AddPoint(record.pointObject.Get()), path, second);
        break;
      }
      default: break;
    }
  }
}

// Unlike BuildVariableInputs, this walks the variables in snapshot order and finds each one's
// record by its identifier text. Only sliders, text boxes and advance buttons are made, and the
// starting value is the snapshot's.
void znAppletGeneratorVisitor::BuildJavaVariableInputs() {
  variable_array snapshot;
  document->GetVariableValues(snapshot);
  const znExportSettings::RecordMap& records = settings.GetInputSettings();
  for (std::int32_t i = 0; i < snapshot.count(); ++i) {
    const auto found = records.find(snapshot.name_at(i)->ToIdentifierText());
    if (found == records.end() || !found->second.shown) continue;
    const znExportVariableSettings& record = found->second;
    if (record.uiType != kSlider && record.uiType != kTextBox && record.uiType != kAdvanceButton)
      continue;
    const SymScalar& variable = snapshot.variable_at(i);
    const ZQReal initialValue = Finite(snapshot.value_at(i));
    const CEString label = Text(record.label);
    if (record.uiType == kTextBox) {
      model->AddTextInput(variable, label, initialValue, 5);
      continue;
    }
    ZQReal minimum(0.0), maximum(0.0);
    // The range comes from the variable's node. When there is none, both ends are 0 and WidenRange
    // builds a range from the value: 4 gives 0 to 6, -2 gives -3 to 0, and 0 gives 0 to 1.
    if (const auto* node = dynamic_cast<const RVVariable*>(variable.Node()))
      if (!node->GetRange(minimum, maximum)) minimum = maximum = ZQReal(0.0);
    WidenRange(minimum, maximum, initialValue);
    // This road always animates continuously over four seconds with five digits.
    if (record.uiType == kSlider)
      model->AddSliderInput(variable, minimum, maximum, initialValue, label, 1, 4, 5);
    else
      model->AddAdvanceButton(variable, minimum, maximum, initialValue, label, 1);
  }
}

void znAppletGeneratorVisitor::BuildFunctionInputs() {
  function_array functions;
  document->GetFunctions(functions);
  for (const auto& [key, record] : settings.GetInputSettings()) {
    if (!record.shown) continue;
    if (record.uiType != kFunctionTextBox && record.uiType != kFunctionMultiline) continue;
    const SymFunction& function = functions.value_at(record.variableIndex);
    // Checked before the function is dereferenced for its name below.
    if (function.IsEmpty()) continue;
    znFunctionVariable found;
    // The index only leads to the name; the control is built from the document's current function.
    // One no longer found gets no control, whereas Resolve falls back on the snapshot.
    if (!document->functions.FindFunction(function->NameText(), found)) continue;
    if (!found.value.Node()) continue;
    model->AddFunctionTextInput(found.value, Text(record.label),
                                record.uiType == kFunctionMultiline,
                                found.displayProperties.GetNumberFormatFlags(kNumberCategory));
  }
}

void znAppletGeneratorVisitor::BuildOutputs() {
  // The results as computed now: one whose evaluation was stopped has no stored value yet.
  znOutputMap measurements, expressions;
  std::map<wxString, znDisplayProperties> looks;
  document->GetAllPotentialAppOutputs(measurements, expressions, looks);
  figure_engine& engine = *document->GetEngine();
  const znExportSettings::RecordMap& records = settings.GetOutputSettings();
  // Measurements come before expressions, whatever the order of the records.
  for (const bool measured : {true, false}) {
    for (const auto& [name, result] : measured ? measurements : expressions) {
      const auto found = records.find(name.ToStdWstring());
      if (found == records.end() || !found->second.shown) continue;
      const znExportVariableSettings& record = found->second;
      const znValuePtr value = result.GetValue();
      const SymExpression expression = GetValueExpression(value, 0);
      const SymExpressionObject* held = expression.Object();
      // A result that holds no expression has nothing to print and is left out.
      if (!held) continue;
      // A name without an entry in looks gets default display properties, inserted by the
      // subscript.
      const std::int32_t format = looks[name].GetNumberFormatFlags(kNumberCategory);
      const bool button = record.uiType == kShowHideButton;
      const bool mathematica = target == kMathematica;
      const CEString label = Text(record.label);
      const CEString outputName = Text(name);
      if (expression.HoldsScalar()) {
        SymScalar scalar = held->AsScalar();
        // The consolidation below rewrites the tree: it works on a copy of the result's.
        if (!scalar.Node() || !scalar.DeepCopy()) continue;
        // Converted before the value is wrapped under its output name, so the name stands for
        // degrees: a right angle reads 90, not 1.57.
        if (value && value->IsAngle() && GetAngleMode() == 1) scalar = RadiansToDegrees(scalar);
        SymScalar output(new RVIntermediateVariable(outputName, scalar));
        engine.consolidate_expression(output);
        model->AddTextOutputScalar(output, label, format, button, mathematica);
        continue;
      }
      SymScalar x, y;
      // The order matters: Components fills x and y, their nodes are tested, and only then are
      // they copied. Both must be copies because both are consolidated below.
      if (!held->Components(x, y) || !x.Node() || !y.Node() || !x.DeepCopy() || !y.DeepCopy())
        continue;
      // Built only to learn how the output's name prints in Java; its zero is never shown. A name
      // printed as v gives the component names v_X and v_Y.
      const SymScalar named(new RVIntermediateVariable(outputName, SymScalar(ZQReal(0.0))));
      const CEString printed = named.Node()->PrintJava(1);
      CEString xName, yName;
      FormatString(xName, L"%ls_X", printed.c_str());
      FormatString(yName, L"%ls_Y", printed.c_str());
      SymScalar xOutput(new RVIntermediateVariable(xName, x));
      SymScalar yOutput(new RVIntermediateVariable(yName, y));
      engine.consolidate_expression(xOutput);
      engine.consolidate_expression(yOutput);
      model->AddTextOutputVector(SymVector(xOutput, yOutput, false), label, format, button,
                                 mathematica);
    }
  }
}
