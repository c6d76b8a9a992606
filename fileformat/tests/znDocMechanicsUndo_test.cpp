// The mechanics operations' steps as stored snapshots: each add and each value set on a
// mechanics item is one step whose undo gives back the figure before it and whose redo the
// figure after it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "document/items/znDisplayDefaults.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace znDocMechanicsUndo_test {

// A pendulum (its pivot held, its rod's length and direction given, a mass on its bob) and a
// second segment, each added as a step.
struct MechanicsUndoFigure {
  // The geometry kinds are registered before the first item is added. The mass and force at the
  // end mean that the mechanics model already exists when a case begins.
  MechanicsUndoFigure() {
    RegisterSymbolicGeometryKinds();
    znDoc& d = stored.document;
    pivot = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    bob = d.AddPoint(s_point(1.2, -0.9), 0, ZQReal(0));
    other = d.AddPoint(s_point(3, 1), 0, ZQReal(0));
    rod = d.AddLineSegment(pivot, bob);
    arm = d.AddLineSegment(bob, other);
    d.AddCoordinateConstraint(pivot, Value(L"(0,0)"));
    // The bob was placed at this length already: 1.2 and 0.9 give the square root of 1.44 + 0.81,
    // which is 1.5.
    length = d.AddDistanceConstraint(pivot, bob, Value(L"1.5"));
    direction = d.AddDirectionConstraint(rod, 1, Value(L"-0.6"));
    mass = d.AddMass(bob, Value(L"2"));
    force = d.AddAppliedForce(other, Value(L"(1,-2)"));
  }
  // Parses the text into a new value object on each call, so no two items of a figure are handed
  // the same one.
  static znValuePtr Value(const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return value;
  }
  // The add operations take value objects but the set operations take expressions, so this unwraps
  // what Value parsed.
  static SymExpression Parsed(const wchar_t* text) { return GetValueExpression(Value(text), 0); }
  // For text that parses to a single number, as the spring and damper settings need; a pair such
  // as (0,1) does not belong here.
  static SymScalar Scalar(const wchar_t* text) { return Parsed(text).Object()->AsScalar(); }

  // Declared before the item pointers so that it is destroyed after them: members go in reverse
  // order.
  StoredDocument stored;
  // Used by the set-up and the step only. After an undo the test compares texts and does not touch
  // these pointers, which may no longer be the document's items.
  std::shared_ptr<znItem> pivot, bob, other, rod, arm, length, direction, mass, force;
  // What a case's set-up made for its step.
  std::shared_ptr<znItem> extra;
};

// A pending result's registry id names a result of that one document: it is set aside.
std::wstring WithoutPendingIds(const std::wstring& text) {
  // value_id, value0_id and value1_id all become the same text: value1_id="27" turns into
  // value_id="pending". Only digits between the quotes match, so other attributes stay comparable.
  return ReplaceAllWide(text, L"value(0|1)?_id=\"[0-9]+\"", L"value_id=\"pending\"");
}

// The text once no exact result is being evaluated in the background any more (up to 2 min): a
// result that finishes between two writes would tell them apart.
std::wstring SettledText(StoredDocument& stored) {
  // 12000 rounds of 10 ms make the two minutes. Running out is no failure here: the text is then
  // taken as it stands.
  for (int i = 0; i < 12000; ++i) {
    bool evaluating = false;
    for (const auto& item : stored.document.itemSet->drawOrder.Entries())
      for (int r = 0; r < item->GetResultCount(); ++r) {
        // Only these two states keep the wait going; a result in any other state counts as
        // settled.
        const std::int32_t state = item->GetResult(r).state;
        evaluating = evaluating || state == znResult::kEvaluating || state == znResult::kPartial;
      }
    if (!evaluating) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WithoutPendingIds(stored.Text());
}

TEST(MechanicsUndo, EachMechanicsOperationIsOneStepThatUndoesAndRedoes) {
  StorageScope storage;
  // The display defaults are shared by the process, so the test makes them only if there are none
  // and later frees only what it made.
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  using F = MechanicsUndoFigure;
  // A case's set-up runs before the step, outside it.
  const std::function<void(F&)> none = [](F&) {};
  // The constructor lets a case leave out its set-up; the empty function then tests false and the
  // do-nothing one runs instead.
  struct Case {
    Case(const char* n, std::function<void(F&)> s, std::function<void(F&)> before = {})
        : name(n), step(std::move(s)), setup(std::move(before)) {}
    const char* name;
    std::function<void(F&)> step;
    std::function<void(F&)> setup;
  };
  // The names only label failures. Set operations work on the figure's own mass and force or on an
  // item that the set-up leaves in extra, so that item's add is not counted as part of the step.
  const Case cases[] = {
      {"Add Mass", [](F& f) { f.stored.document.AddMass(f.other, F::Value(L"3")); }},
      {"Add Moment", [](F& f) { f.stored.document.AddMoment(f.rod, F::Value(L"0.25")); }},
      {"Add Applied Force",
       [](F& f) { f.stored.document.AddAppliedForce(f.bob, F::Value(L"(0,1)")); }},
      {"Add Applied Torque",
       [](F& f) { f.stored.document.AddAppliedTorque(f.arm, F::Value(L"3")); }},
      {"Add Spring-Damper-Actuator",
       [](F& f) {
         znSpringDamperActuatorParams params;
         params.SetSpring(F::Scalar(L"2"), F::Scalar(L"5"), true);
         params.SetDamper(F::Scalar(L"0.5"), true);
         f.stored.document.AddSpringDamperActuator(f.bob, f.other, params);
       }},
      {"Add Velocity/Acceleration",
       [](F& f) {
         f.stored.document.AddVelocityAcceleration(f.direction, F::Value(L"2"), F::Value(L"0"));
       }},
      {"Add Resultant Acceleration",
       [](F& f) {
         f.stored.document.AddResultantAcceleration(f.direction, 1, nullptr, nullptr, false, true);
       }},
      {"Add Pin Reaction Measure",
       [](F& f) {
         f.stored.document.AddPinReactionMeasure(f.pivot, f.rod, 1, nullptr, nullptr, false);
       }},
      {"Add Reaction Force Measure",
       [](F& f) {
         f.stored.document.AddReactionForceMeasure(f.length, 1, nullptr, nullptr, false);
       }},
      {"Add Velocity Acceleration Measure",
       [](F& f) {
         f.stored.document.AddVelocityAccelerationMeasure(f.bob, 1, nullptr, nullptr, false);
       }},
      {"Add Trace",
       [](F& f) {
         f.stored.document.AddTrace(SymScalar(std::wstring(L"t"), ZQReal(0), true), ZQReal(0),
                                    ZQReal(1), ZQReal(5), {f.rod, f.arm}, false);
       }},
      {"Add Differential Equation",
       [](F& f) { f.stored.document.AddDifferentialEquation(30, 40, 2, nullptr, nullptr, false); }},
      {"Set Mass Value",
       [](F& f) { f.stored.document.SetMassValue(f.mass, F::Parsed(L"5"), true); }},
      {"Set Applied Force Value",
       [](F& f) { f.stored.document.SetAppliedForceValue(f.force, F::Parsed(L"(2,2)"), true); }},
      {"Set Moment Value",
       [](F& f) { f.stored.document.SetMomentValue(f.extra, F::Parsed(L"0.5"), true); },
       [](F& f) { f.extra = f.stored.document.AddMoment(f.rod, F::Value(L"0.25")); }},
      {"Set Applied Torque Value",
       [](F& f) { f.stored.document.SetAppliedTorqueValue(f.extra, F::Parsed(L"-1"), true); },
       [](F& f) { f.extra = f.stored.document.AddAppliedTorque(f.arm, F::Value(L"3")); }},
      {"Set Spring-Damper-Actuator Values",
       [](F& f) {
         // Other spring numbers than the set-up's 2 and 5, and a fresh parameter object, so the
         // stored text is bound to change.
         znSpringDamperActuatorParams params;
         params.SetSpring(F::Scalar(L"3"), F::Scalar(L"7"), true);
         f.stored.document.SetSpringDamperActuatorValues(f.extra, params, true);
       },
       [](F& f) {
         znSpringDamperActuatorParams params;
         params.SetSpring(F::Scalar(L"2"), F::Scalar(L"5"), true);
         f.extra = f.stored.document.AddSpringDamperActuator(f.bob, f.other, params);
       }},
      {"Set Veclocity/Acceleration Values",
       [](F& f) {
         f.stored.document.SetVelocityAccelerationValues(f.extra, F::Parsed(L"3"), F::Parsed(L"1"),
                                                         true);
       },
       [](F& f) {
         f.extra =
             f.stored.document.AddVelocityAcceleration(f.direction, F::Value(L"2"), F::Value(L"0"));
       }},
      {"Free Constraints", [](F& f) { f.stored.document.FreeConstraints(); },
       [](F& f) { f.stored.document.SetItemsSelected({f.direction}, true, true); }},
      {"Prevent Constraints from Accelerating",
       [](F& f) { f.stored.document.PreventConstraintsFromAccelerating(); },
       [](F& f) {
         // The step takes no arguments, so the set-up prepares what it works on: an acceleration
         // on the direction constraint, and that constraint selected.
         f.stored.document.AddResultantAcceleration(f.direction, 1, nullptr, nullptr, false, true);
         f.stored.document.SetItemsSelected({f.direction}, true, true);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new document and history for each case, so no step or selection carries over to the next.
    F f;
    ASSERT_TRUE(f.pivot && f.bob && f.other && f.rod && f.arm && f.length && f.direction &&
                f.mass && f.force);
    (c.setup ? c.setup : none)(f);
    wxCommandProcessor& history = f.stored.History();
    // Counted after the set-up, whose own adds are steps too.
    const std::size_t steps = history.GetCommands().GetCount();
    // Settled before the step runs, or a measure finishing later would change the text for a
    // reason other than the step.
    const std::wstring before = SettledText(f.stored);
    c.step(f);
    // The undo below relies on this count: with two steps it would stop halfway, and with none it
    // would take back part of the set-up.
    ASSERT_EQ(history.GetCommands().GetCount(), steps + 1);
    const std::wstring after = SettledText(f.stored);
    // Without a visible change, the undo and redo comparisons would pass for a step that did
    // nothing.
    EXPECT_NE(after, before);
    std::string why;
    ASSERT_TRUE(history.Undo());
    // Compared as figures with a tolerance of 1e-9 and not as equal strings, so a difference in a
    // number's last digits does not count; why receives the mismatch for the message.
    EXPECT_TRUE(SameFigureText(SettledText(f.stored), before, 1e-9, &why)) << why;
    ASSERT_TRUE(history.Redo());
    EXPECT_TRUE(SameFigureText(SettledText(f.stored), after, 1e-9, &why)) << why;
  }
  if (ownTable) znDisplayDefaults::Free();
}

// The first mechanics add makes the model; undone, the figure has none again; redone, the
// model is built again from the snapshot.
TEST(MechanicsUndo, UndoPastTheFirstMechanicsAddAndRedoRebuildTheModel) {
  StorageScope storage;
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  RegisterSymbolicGeometryKinds();
  // A bare document, since MechanicsUndoFigure adds a mass in its constructor and would have a
  // model from the start.
  StoredDocument stored;
  znDoc& d = stored.document;
  const auto point = d.AddPoint(s_point(1, 2), 0, ZQReal(0));
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(d.GetMechanicsModel(), nullptr);
  // No measure is added in this test, so there is no background result to wait for and setting the
  // ids aside is enough.
  const std::wstring before = WithoutPendingIds(stored.Text());
  ASSERT_NE(d.AddMass(point, MechanicsUndoFigure::Value(L"2")), nullptr);
  ASSERT_NE(d.GetMechanicsModel(), nullptr);
  const std::wstring after = WithoutPendingIds(stored.Text());
  ASSERT_TRUE(stored.History().Undo());
  // The model is asked for anew after each move through the history; a pointer kept from before
  // the undo could refer to one that is gone.
  EXPECT_EQ(d.GetMechanicsModel(), nullptr);
  std::string why;
  EXPECT_TRUE(SameFigureText(WithoutPendingIds(stored.Text()), before, 1e-9, &why)) << why;
  ASSERT_TRUE(stored.History().Redo());
  ASSERT_NE(d.GetMechanicsModel(), nullptr);
  // The mass is the only mechanics item and is counted among the forces, so 1 shows that the
  // rebuild entered it once, neither losing nor doubling it.
  EXPECT_EQ(d.GetMechanicsModel()->Forces().count(), 1u);
  EXPECT_TRUE(SameFigureText(WithoutPendingIds(stored.Text()), after, 1e-9, &why)) << why;
  if (ownTable) znDisplayDefaults::Free();
}

}  // namespace znDocMechanicsUndo_test
