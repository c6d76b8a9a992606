// The mechanics commands: the inputs (force, friction, torque, mass, moment, prescribed
// velocity) made on the selection with fresh names, the spring-damper-actuator family through
// its parameters dialog, the equations of motion, and the enabling of every one of them.
#include <cstring>
#include <memory>

#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

#include "document/model/znDocUndo.h"
#include "document/model/znSelectionType.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymVector.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znSpringDamperActuatorDialog.h"
#include "view/generators/znGeneratorValues.h"
#include "view/generators/znItemGenerator.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

// Carries the item's position from the command handler to the document's add, since RunGenerator
// hands Generate nothing but the document. The immediate result makes RunGenerator call
// UpdateSymbolicResult as soon as the item is placed, which fills in the equations.
class znDrawView::DifferentialEquationGenerator final : public znDrawView::ItemGenerator {
 public:
  DifferentialEquationGenerator(const znGeneratorRow& generatorRow, double x, double y)
      : ItemGenerator(generatorRow), x_(x), y_(y) {}
  znItemHandle Generate(znDoc& document) override {
    return document.AddDifferentialEquation(x_, y_, 1, nullptr, nullptr, false);
  }
  bool WantsImmediateResult() const override { return true; }

 private:
  double x_, y_;
};

namespace znDrawViewMechanicsCommandsLocal {

// Name kinds of the engine's generators.
constexpr int kMassNames = 12;
// The three velocity kinds go with the selection codes tested in OnAddVelocityAcceleration: this
// one with 42, the angular one with 44 and the pair with 43.
constexpr int kVelocityNames = 15;
constexpr int kAngularVelocityNames = 16;
constexpr int kVelocityPairNames = 19;
// Used both for a single magnitude and for a pair of components, as OnAddAppliedForce decides.
constexpr int kForceNames = 21;
constexpr int kTorqueNames = 22;
constexpr int kMomentNames = 14;

// True when the selection has at least one of the codes; an empty list gives false.
bool HasAny(const znSelectionType& t, std::initializer_list<int> codes) {
  for (int code : codes)
    if (t.Has(code)) return true;
  return false;
}

// One mechanics command: the selection it takes, its capability bit (-1 none) and its work.
struct MechanicsCommand {
  const char* command;
  // Null marks a command whose enabling depends on the model, which OnUpdateMechanicsCommand works
  // out itself; its capability is then not looked at.
  bool (*fits)(const znSelectionType&);
  int capability;
  // The id is passed on because the four spring, damper and actuator rows share one handler, which
  // tells them apart by it.
  void (*run)(znDrawView& view, int id);
};

// The one list behind binding, dispatch and enabling: a row added here is bound by
// BindMechanicsCommands and found by FindCommand with no further change. The lambdas must stay
// free of captures, or they no longer convert to the plain function pointers of the row.
const MechanicsCommand kCommands[] = {
    {"MECHANICS_APPLIED_FORCE",
     [](const znSelectionType& t) {
       // Either code will do, but the handler asks for 7 first, so a selection that has both is
       // treated as a vector.
       return HasAny(t, {7, 2});
     },
     -1, [](znDrawView& v, int) { v.OnAddAppliedForce(false); }},
    {"MECHANICS_FRICTION", [](const znSelectionType& t) { return t.Has(2); }, -1,
     [](znDrawView& v, int) { v.OnAddAppliedForce(true); }},
    {"MECHANICS_APPLIED_TORQUE", [](const znSelectionType& t) { return t.Has(3); }, 35,
     [](znDrawView& v, int) { v.OnAddAppliedTorque(); }},
    {"MECHANICS_MASS", [](const znSelectionType& t) { return t.Has(2); }, 36,
     [](znDrawView& v, int) { v.OnAddMass(); }},
    {"MECHANICS_MOMENT", [](const znSelectionType& t) { return t.Has(3); }, 37,
     [](znDrawView& v, int) { v.OnAddMoment(); }},
    {"MECHANICS_SPRING_DAMPER_ACTUATOR",
     [](const znSelectionType& t) {
       return HasAny(t, {11, 12});
     },
     38, [](znDrawView& v, int id) { v.OnSpringDamperActuatorCommand(id); }},
    {"MECHANICS_SPRING",
     [](const znSelectionType& t) {
       return HasAny(t, {11, 12});
     },
     38, [](znDrawView& v, int id) { v.OnSpringDamperActuatorCommand(id); }},
    {"MECHANICS_DAMPER",
     [](const znSelectionType& t) {
       return HasAny(t, {11, 12});
     },
     38, [](znDrawView& v, int id) { v.OnSpringDamperActuatorCommand(id); }},
    {"MECHANICS_ACTUATOR",
     [](const znSelectionType& t) {
       return HasAny(t, {11, 12});
     },
     38, [](znDrawView& v, int id) { v.OnSpringDamperActuatorCommand(id); }},
    {"MECHANICS_VELOCITY_ACCELERATION",
     [](const znSelectionType& t) {
       // Code 48 rules the command out even when one of the three accepted codes is there too.
       return HasAny(t, {42, 43, 44}) && !t.Has(48);
     },
     39, [](znDrawView& v, int) { v.OnAddVelocityAcceleration(); }},
    // Enabled by the model rather than the selection (see the update handler).
    {"MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC", nullptr, -1,
     [](znDrawView& v, int) { v.OnDifferentialEquations(); }},
};

// Resource ids are assigned at run time, so they cannot be switch labels; the names are resolved
// and compared row by row. Null for an id that is not in the table.
const MechanicsCommand* FindCommand(int id) {
  for (const MechanicsCommand& c : kCommands)
    if (wxXmlResource::GetXRCID(c.command) == id) return &c;
  return nullptr;
}

bool IsCommand(int id, const char* command) {
  return wxXmlResource::GetXRCID(command) == id;
}

// A zero of the same shape as the velocity, used as the starting acceleration: a scalar velocity
// gives 0, and a velocity pair gives the vector (0, 0). Both values of the item therefore have the
// same number of components.
znValuePtr ZeroLike(const znValuePtr& velocity) {
  const SymExpression v = GetValueExpression(velocity, 0);
  if (v.HoldsScalar()) return MakeValueObject(SymExpression(SymScalar(0)), GetAngleMode());
  return MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(
                             SymVector(SymScalar(0), SymScalar(0), false))),
                         GetAngleMode());
}

}  // namespace znDrawViewMechanicsCommandsLocal

// The same two handlers serve every row, and they find their row again from the event's id.
void znDrawView::BindMechanicsCommands() {
  for (const auto& c : znDrawViewMechanicsCommandsLocal::kCommands) {
    const int id = wxXmlResource::GetXRCID(c.command);
    Bind(wxEVT_MENU, &znDrawView::OnMechanicsCommand, this, id);
    // The differential equations have no panel button.
    if (!znDrawViewMechanicsCommandsLocal::IsCommand(id,
                                                     "MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC"))
      Bind(wxEVT_BUTTON, &znDrawView::OnMechanicsCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateMechanicsCommand, this, id);
  }
}

void znDrawView::OnMechanicsCommand(wxCommandEvent& event) {
  const auto* command = znDrawViewMechanicsCommandsLocal::FindCommand(event.GetId());
  if (command) command->run(*this, event.GetId());
}

// Also called with no document or an unknown id, and then disables the command. Documents of type
// 1 get none of the mechanics commands, whatever is selected.
void znDrawView::OnUpdateMechanicsCommand(wxUpdateUIEvent& event) {
  using namespace znDrawViewMechanicsCommandsLocal;
  znDoc* document = GetDoc();
  const MechanicsCommand* command = FindCommand(event.GetId());
  bool enabled = false;
  if (document && command && document->documentType != 1) {
    if (command->fits) {
      // The selection codes and the capability bit must both agree; a row with capability -1 skips
      // the second test, so no bit is looked up with a negative index.
      enabled = command->fits(document->GetSelectionType()) &&
                (command->capability < 0 ||
                 document->GetSelectionCapabilities().Has(command->capability));
    } else {
      // Masses and forces alone give no equation: only a free coordinate or a driven motion
      // does, and without one the result would stay an empty list.
      MechanicsModel* model = document->GetMechanicsModel();
      // The last condition allows one equations item at a time: while it exists the command stays
      // disabled, and it comes back once the item is gone.
      enabled = model && (model->HasFreeCoordinates() || model->AnyDrivesMotion()) &&
                document->FindDifferentialEquations().expired();
    }
  }
  event.Enable(enabled);
}

// The common path of the force, torque, mass, moment and velocity commands: open an undo step, let
// the callback add the item, then offer its value for editing. The callback may return null to
// give up, and then nothing is edited or evaluated and the step is not marked for keeping.
void znDrawView::AddMechanicsInput(const wxString& stepName,
                                   const std::function<std::shared_ptr<znItem>(znDoc&)>& add) {
  znDoc* document = GetDoc();
  if (!document) return;
  auto undo = std::make_shared<znDocUndo>(document, stepName);
  std::shared_ptr<znItem> made = add(*document);
  if (made) {
    // The new item is the step, whether or not a value edit follows.
    undo->discard = 0;
    // The undo scope is shared with the editor, which is why it is held by a shared pointer and
    // not as a local object. No constraint-resolving scope is passed here, in contrast to
    // RunGenerator.
    EditNewItem(made, undo, nullptr, nullptr, true);
    document->UpdateSymbolicResult(made, false);
  }
  // This function lets go of the item before it lets go of the undo scope; keep the two in this
  // order.
  made.reset();
  undo.reset();
}

// Three cases share the handler. A selection with code 7 gives an applied force with one named
// magnitude; without it, the friction command gives a friction force with one named magnitude, and
// the force command an applied force with a named pair. The step is called Add Applied Force in
// all of them.
void znDrawView::OnAddAppliedForce(bool friction) {
  using namespace znDrawViewMechanicsCommandsLocal;
  AddMechanicsInput(wxGetTranslation("Add Applied Force"), [friction](znDoc& d) {
    const znItemHandle first = d.GetFirstSelectedItem();
    // Read before the add, while the selection is still the one the command was enabled for.
    const bool vector = d.GetSelectionType().Has(7);
    if (vector || friction) {
      const znValuePtr magnitude = NewNamedValue(d, kForceNames, 1);
      // Along a vector the scalar is a magnitude even for the friction command.
      return vector ? d.AddAppliedForce(first, magnitude) : d.AddFrictionForce(first, magnitude);
    }
    return d.AddAppliedForce(first, NewNamedPairValue(d, kForceNames, 1, 1));
  });
}

// Takes the first selected item as it stands and tests no codes here. The precondition is the
// row's fits and capability test, made when the command was enabled; the mass and moment handlers
// below rely on it too.
void znDrawView::OnAddAppliedTorque() {
  using namespace znDrawViewMechanicsCommandsLocal;
  AddMechanicsInput(wxGetTranslation("Add Applied Torque"), [](znDoc& d) {
    return d.AddAppliedTorque(d.GetFirstSelectedItem(), NewNamedValue(d, kTorqueNames, 1));
  });
}

// The mass starts as a fresh name of the engine's mass kind, so the equations can carry it as a
// symbol until the user gives it a value.
void znDrawView::OnAddMass() {
  using namespace znDrawViewMechanicsCommandsLocal;
  AddMechanicsInput(wxGetTranslation("Add Mass"), [](znDoc& d) {
    return d.AddMass(d.GetFirstSelectedItem(), NewNamedValue(d, kMassNames, 1));
  });
}

// The same shape as the torque command and the same selection code, but with its own name kind and
// its own capability bit, 37 where the torque has 35.
void znDrawView::OnAddMoment() {
  using namespace znDrawViewMechanicsCommandsLocal;
  AddMechanicsInput(wxGetTranslation("Add Moment"), [](znDoc& d) {
    return d.AddMoment(d.GetFirstSelectedItem(), NewNamedValue(d, kMomentNames, 1));
  });
}

// The selection decides the kind of velocity, and the acceleration starts at zero in the matching
// shape.
void znDrawView::OnAddVelocityAcceleration() {
  using namespace znDrawViewMechanicsCommandsLocal;
  AddMechanicsInput(wxGetTranslation("Add Velocity/Acceleration"), [](znDoc& d) {
    const znItemHandle first = d.GetFirstSelectedItem();
    const znSelectionType type = d.GetSelectionType();
    znValuePtr velocity;
    // The order matters when several codes are present: 44 wins over 42, and 42 over 43.
    if (type.Has(44))
      velocity = NewNamedValue(d, kAngularVelocityNames, 1);
    else if (type.Has(42))
      velocity = NewNamedValue(d, kVelocityNames, 0);
    else if (type.Has(43))
      velocity = NewNamedPairValue(d, kVelocityPairNames, 1, 1);
    // With none of the three codes there is nothing to name. The null item makes AddMechanicsInput
    // stop without an edit.
    if (!velocity) return std::shared_ptr<znItem>();
    return d.AddVelocityAcceleration(first, velocity, ZeroLike(velocity));
  });
}

// Handles all four commands of the family. Everything that can refuse the selection is checked
// before the dialog opens, so the user never fills it in for nothing. Cancelling leaves the
// document unchanged.
void znDrawView::OnSpringDamperActuatorCommand(int id) {
  using namespace znDrawViewMechanicsCommandsLocal;
  znDoc* document = GetDoc();
  if (!document) return;
  const znSelectionType type = document->GetSelectionType();
  if (!type.Has(11) && !type.Has(12)) return;
  znItemHandle first, second;
  if (!document->GetSelectedPair(first, second)) return;
  const auto a = first.lock(), b = second.lock();
  // An expired item and one without geometry both end up as a null pointer here, so one test below
  // covers the two.
  const gobject_ptr p = a ? a->GetGeometry() : gobject_ptr();
  const gobject_ptr q = b ? b->GetGeometry() : gobject_ptr();
  if (!p || !q) return;
  const bool points = Is<gpoint>(p) && Is<gpoint>(q);
  // The ends must be two points or two linear objects; a point paired with a line is turned away.
  if (!points && !(p->is_linear() && q->is_linear())) return;
  znSpringDamperActuatorDialog* dialog = znSpringDamperActuatorDialog::Get();
  if (!dialog) return;

  // The command only presets which parts are switched on: the combined one starts with all three,
  // while MECHANICS_DAMPER starts with spring off, damper on and actuator off. The dialog works on
  // the same params and has the last word.
  const bool all = IsCommand(id, "MECHANICS_SPRING_DAMPER_ACTUATOR");
  figure_engine* engine = document->GetEngine();
  znSpringDamperActuatorParams params;
  params.SetDefaultSpring(engine, all || IsCommand(id, "MECHANICS_SPRING"));
  params.SetDefaultDamper(engine, all || IsCommand(id, "MECHANICS_DAMPER"));
  params.SetDefaultActuator(engine, all || IsCommand(id, "MECHANICS_ACTUATOR"));
  if (dialog->ShowModal(wxGetTranslation("Spring-Damper-Actuator Parameters"), params) != wxID_OK)
    return;
  // Accepting the dialog with every part switched off counts as making nothing.
  if (!params.springPresent && !params.damperPresent && !params.actuatorPresent) return;
  // The typed expressions stay; their variables start at the figure's values.
  if (params.springPresent) {
    // The spring's length starts at the distance now between the two items, so its value agrees
    // with the drawing; the other parameters have no counterpart in the figure and start at 1.
    params.springLength.SetValue(ZQReal(CurrentDistance(first, second)));
    params.springConstant.SetValue(ZQReal(1.0));
  }
  if (params.damperPresent) params.damperCoefficient.SetValue(ZQReal(1.0));
  if (params.actuatorPresent) {
    params.actuatorForce.SetValue(ZQReal(1.0));
    params.actuatorDistance.SetValue(ZQReal(1.0));
    params.actuatorVelocity.SetValue(ZQReal(1.0));
  }
  document->AddSpringDamperActuator(first, second, params);
  OnUpdate(nullptr, nullptr);
}

// The canvas is needed for the position and the geometry for the equations, so the command does
// nothing without either. Unlike the inputs above it goes through RunGenerator, which supplies the
// undo step and the solve.
void znDrawView::OnDifferentialEquations() {
  znDoc* document = GetDoc();
  if (!document || !GetGeometry() || !canvas) return;
  const wxRect area = canvas->GetClientRect();
  // One fifth of the way across and down the visible area, in the device coordinates the
  // item keeps.
  const int x = static_cast<int>(area.x + (area.width - 1) * 0.2);
  // The cast drops the fraction: a height of 804 with the area starting at 0 gives 803 * 0.2 =
  // 160.6, stored as 160.
  const int y = static_cast<int>(area.y + (area.height - 1) * 0.2);
  // Static so that the row outlives each generator built on it. It sits outside the generator
  // table because the command is bound and enabled by the mechanics handlers.
  static const znGeneratorRow row{.command = "MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC",
                                  .name = "Add Equations of Motion",
                                  .immediate = znImmediateResult::always};
  DifferentialEquationGenerator generator(row, x, y);
  RunGenerator(generator);
}
