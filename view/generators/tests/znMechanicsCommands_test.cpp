// The mechanics commands in a real view: their enabling over one table of command, selection and
// document (never the mode or the conflict lock), the inputs stored as one step each also when
// no value edit follows, the spring family through its parameters dialog, and the reactions and
// accelerations as generators.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <wx/cmdproc.h>

#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znMass.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/results/znValueObject.h"
#include "document/znDocStorage.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/FormulaEditor.h"
#include "fileformat/znDocFileStorage.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "render/renderers/znSpringDamperActuatorDialog.h"
#include "view/generators/tests/support/GeneratorViewTest.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"

namespace {

// Answers with the given id; on OK keeps the record as the command filled it, or clears every
// part when told to.
class FakeSpringDialog : public znSpringDamperActuatorDialog {
 public:
  int ShowModal(const wxString& title, znSpringDamperActuatorParams& params) override {
    titles.push_back(title);
    shown = params;
    if (answer == wxID_OK && noParts)
      params.springPresent = params.damperPresent = params.actuatorPresent = false;
    return answer;
  }
  int answer = wxID_OK;
  bool noParts = false;
  std::vector<wxString> titles;
  znSpringDamperActuatorParams shown;
};

class MechanicsCommandsTest : public GeneratorViewTest {
 protected:
  // Undo restores the figure's snapshots through the file format.
  MechanicsCommandsTest() : storage_(znDocFileStorage::InstallForProgram()) {}
  ~MechanicsCommandsTest() override { znDocStorage::Install(std::move(storage_)); }
  void SetUp() override {
    GeneratorViewTest::SetUp();
    if (HasFatalFailure()) return;
    dialog = new FakeSpringDialog;
    before = znSpringDamperActuatorDialog::Install(std::unique_ptr<FakeSpringDialog>(dialog));
    a = PointAtModel(0, 0);
    b = PointAtModel(4, 0);
    c = PointAtModel(1, 3);
    ab = Segment(a, b);
    ac = Segment(a, c);
    distance = document->AddDistanceConstraint(
        b, c, MakeValueObject(SymExpression(SymScalar(ZQReal(std::hypot(3.0, 3.0))))));
    ForgetSteps();
  }
  void TearDown() override {
    znSpringDamperActuatorDialog::Install(std::move(before));
    GeneratorViewTest::TearDown();
  }
  // The last item of the class in the document's order.
  template <class T>
  std::shared_ptr<T> Last() {
    struct Collect : znItemVisitor {
      void VisitItem(znItem&, const znItemHandle& self) override {
        if (auto t = std::dynamic_pointer_cast<T>(self.lock())) found = t;
      }
      std::shared_ptr<T> found;
    } collect;
    document->Accept(collect, false);
    return collect.found;
  }
  void Select(const std::vector<std::shared_ptr<znItem>>& items) {
    std::list<znItemHandle> handles(items.begin(), items.end());
    document->SetItemsSelected(handles, true, true);
    document->OnSelectionChanged();
  }

  FakeSpringDialog* dialog = nullptr;
  std::unique_ptr<znSpringDamperActuatorDialog> before;
  std::shared_ptr<znItem> a, b, c, ab, ac, distance;
  std::unique_ptr<znDocStorage> storage_;
};

TEST_F(MechanicsCommandsTest, EnablingFollowsTheSelectionAndTheDocumentAlone) {
  struct Case {
    const char* command;
    std::vector<std::vector<std::shared_ptr<znItem>>> on, off;
    // Still offered in a graph document.
    bool inGraph = false;
  };
  const std::vector<Case> cases = {
      {"MECHANICS_APPLIED_FORCE", {{a}}, {{ab}, {a, b, c}}},
      {"MECHANICS_FRICTION", {{a}}, {{ab}, {a, c}}},
      {"MECHANICS_APPLIED_TORQUE", {{ab}}, {{a}, {ab, ac}}},
      {"MECHANICS_MASS", {{a}}, {{ab}, {a, c}}},
      {"MECHANICS_MOMENT", {{ab}}, {{a}}},
      {"MECHANICS_SPRING_DAMPER_ACTUATOR", {{a, c}, {ab}, {ab, ac}}, {{a}, {a, b, c}}},
      {"MECHANICS_SPRING", {{a, c}}, {{a}}},
      {"MECHANICS_DAMPER", {{ab, ac}}, {{a}}},
      {"MECHANICS_ACTUATOR", {{ab}}, {{a}}},
      {"MECHANICS_VELOCITY_ACCELERATION", {{distance}}, {{a}, {ab}}},
      {"MECHANICS_VELOCITY_ACCELERATION_SYMBOLIC", {{a}, {ab}}, {{distance}, {a, c}}},
      {"MECHANICS_VELOCITY_ACCELERATION_REAL", {{a}}, {{a, c}}},
      {"MECHANICS_PIN_REACTION_SYMBOLIC", {{a, ac}}, {{a}, {a, c}}, true},
      {"MECHANICS_PIN_REACTION_REAL", {{ab, c}}, {{ab}}, true},
      {"MECHANICS_RESULTANT_ACCELERATION_REAL", {{distance}}, {{a}}, true},
      {"MECHANICS_REACTION_FORCE_SYMBOLIC", {{distance}}, {{ab}}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    for (const auto& selection : k.on) {
      Select(selection);
      EXPECT_TRUE(Enabled(k.command));
      // Neither the lock nor another mode disables them.
      view->conflictLock = true;
      EXPECT_TRUE(Enabled(k.command));
      view->conflictLock = false;
      view->PushMode(MakeMode(4, "draw"));
      EXPECT_TRUE(Enabled(k.command));
      view->PopMode();
      document->documentType = 1;
      EXPECT_EQ(Enabled(k.command), k.inGraph);
      document->documentType = 0;
    }
    for (const auto& selection : k.off) {
      Select(selection);
      EXPECT_FALSE(Enabled(k.command));
    }
  }
}

TEST_F(MechanicsCommandsTest, EachInputIsOneStepOnceAndItsBitGoes) {
  struct Case {
    const char* command;
    std::vector<std::shared_ptr<znItem>> selection;
    const char* step;
    // Offered again on the same selection (forces add up; the others are one per object).
    bool again;
  };
  const std::vector<Case> cases = {
      {"MECHANICS_MASS", {a}, "Add Mass", false},
      {"MECHANICS_APPLIED_TORQUE", {ab}, "Add Applied Torque", false},
      {"MECHANICS_MOMENT", {ab}, "Add Moment", false},
      {"MECHANICS_APPLIED_FORCE", {c}, "Add Applied Force", true},
      {"MECHANICS_VELOCITY_ACCELERATION", {distance}, "Add Velocity/Acceleration", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    Select(k.selection);
    ASSERT_TRUE(Enabled(k.command));
    const std::size_t count = ItemCount();
    // The editor declines here: the new item is still stored as the command's one step.
    SendCommand(k.command);
    EXPECT_EQ(ItemCount(), count + 1);
    EXPECT_EQ(TakeSteps(), std::vector<wxString>{k.step});
    Select(k.selection);
    EXPECT_EQ(Enabled(k.command), k.again);
  }
  // The mass got a fresh name of value 1.
  const auto mass = Last<znMass>();
  ASSERT_NE(mass, nullptr);
  SymScalar value = GetValueExpression(mass->GetMass(), 0).Object()->AsScalar();
  EXPECT_DOUBLE_EQ(value.Value().value, 1.0);
}

TEST_F(MechanicsCommandsTest, OneUndoTakesTheLastInputAwayAndOnlyIt) {
  Select({ab});
  SendCommand("MECHANICS_APPLIED_TORQUE");
  Select({a});
  SendCommand("MECHANICS_MASS");
  ASSERT_TRUE(Last<znMass>());
  document->GetCommandProcessor()->Undo();
  EXPECT_FALSE(Last<znMass>());
  EXPECT_TRUE(Last<znAppliedTorque>());
}

// Friction on a point of the moving figure is one step that one undo takes away; the document's
// add refuses a value with no exact form and stores nothing.
TEST_F(MechanicsCommandsTest, FrictionOnAPointIsOneStepAndOneUndo) {
  document->storedSteps.clear();
  EXPECT_EQ(document->AddFrictionForce(c, znValuePtr()), nullptr);
  EXPECT_EQ(document->AddFrictionForce(c, MakeValueObject(SymExpression())), nullptr);
  EXPECT_TRUE(TakeSteps().empty());
  Select({c});
  ASSERT_TRUE(Enabled("MECHANICS_FRICTION"));
  const std::size_t count = ItemCount();
  SendCommand("MECHANICS_FRICTION");
  EXPECT_EQ(ItemCount(), count + 1);
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Applied Force"});
  const auto friction = Last<znAppliedForce>();
  ASSERT_NE(friction, nullptr);
  ASSERT_NE(friction->AsFrictionForce(), nullptr);
  // A fresh name of value 1 is the law.
  EXPECT_DOUBLE_EQ(friction->AsFrictionForce()->NumericMagnitude().value, 1.0);
  document->GetCommandProcessor()->Undo();
  EXPECT_EQ(ItemCount(), count);
  EXPECT_FALSE(Last<znAppliedForce>());
}

TEST_F(MechanicsCommandsTest, ASpringOnASegmentTakesItsLengthAndUnitConstant) {
  Select({ab});
  ASSERT_TRUE(Enabled("MECHANICS_SPRING"));
  SendCommand("MECHANICS_SPRING");
  ASSERT_EQ(dialog->titles, std::vector<wxString>{"Spring-Damper-Actuator Parameters"});
  EXPECT_TRUE(dialog->shown.springPresent);
  EXPECT_FALSE(dialog->shown.damperPresent);
  EXPECT_FALSE(dialog->shown.actuatorPresent);
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Spring-Damper-Actuator"});
  const auto spring = Last<znSpringDamperActuator>();
  ASSERT_NE(spring, nullptr);
  znSpringDamperActuatorParams params;
  spring->GetParams(params);
  EXPECT_TRUE(params.springPresent);
  EXPECT_FALSE(params.damperPresent);
  EXPECT_NEAR(params.springLength.Value().value, 4.0, 1e-12);
  EXPECT_DOUBLE_EQ(params.springConstant.Value().value, 1.0);
  Select({ab});
  EXPECT_FALSE(Enabled("MECHANICS_DAMPER"));
}

TEST_F(MechanicsCommandsTest, ADamperOnTwoPointsAndTheDialogsRefusals) {
  // Cancel, or OK with no part ticked, adds nothing.
  for (const bool cancel : {true, false}) {
    dialog->answer = cancel ? wxID_CANCEL : wxID_OK;
    dialog->noParts = !cancel;
    Select({a, c});
    const std::size_t count = ItemCount();
    SendCommand("MECHANICS_SPRING_DAMPER_ACTUATOR");
    EXPECT_EQ(ItemCount(), count);
    EXPECT_TRUE(TakeSteps().empty());
  }
  EXPECT_TRUE(dialog->shown.springPresent && dialog->shown.damperPresent &&
              dialog->shown.actuatorPresent);
  dialog->answer = wxID_OK;
  dialog->noParts = false;
  Select({a, c});
  SendCommand("MECHANICS_DAMPER");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Spring-Damper-Actuator"});
  const auto element = Last<znSpringDamperActuator>();
  ASSERT_NE(element, nullptr);
  znSpringDamperActuatorParams params;
  element->GetParams(params);
  EXPECT_FALSE(params.springPresent);
  EXPECT_TRUE(params.damperPresent);
  EXPECT_FALSE(params.actuatorPresent);
  EXPECT_DOUBLE_EQ(params.damperCoefficient.Value().value, 1.0);
}

TEST_F(MechanicsCommandsTest, ReactionsAndAccelerationsAreMeasuresOfTheirOwn) {
  Select({ac, b});
  SendCommand("MECHANICS_PIN_REACTION_REAL");
  Select({distance});
  SendCommand("MECHANICS_REACTION_FORCE_SYMBOLIC");
  Select({a});
  SendCommand("MECHANICS_VELOCITY_ACCELERATION_REAL");
  EXPECT_EQ(TakeSteps(),
            (std::vector<wxString>{"Add Pin Reaction Measure", "Add Reaction Force Measure",
                                   "Add Velocity Acceleration Measure"}));
  // The equations of motion wait for a free coordinate (a mass alone gives none), then come
  // once.
  EXPECT_FALSE(Enabled("MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC"));
  Select({a});
  SendCommand("MECHANICS_MASS");
  EXPECT_FALSE(Enabled("MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC"));
  Select({distance});
  SendCommand("MECHANICS_RESULTANT_ACCELERATION_SYMBOLIC");
  ForgetSteps();
  EXPECT_TRUE(Enabled("MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC"));
  SendCommand("MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Equations of Motion"});
  EXPECT_FALSE(Enabled("MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC"));
}

}  // namespace

namespace {

// With the real value editor: Enter on the unchanged value still stores the new input, once.
TEST_F(MechanicsCommandsTest, AnInputLeftWithEnterUnchangedIsStillOneStep) {
  view->editStarter = nullptr;
  const std::pair<const char*, const char*> cases[] = {{"MECHANICS_MASS", "Add Mass"},
                                                       {"MECHANICS_FRICTION", "Add Applied Force"}};
  for (const auto& [command, step] : cases) {
    SCOPED_TRACE(command);
    Select({a});
    const std::size_t count = ItemCount();
    SendCommand(command);
    ASSERT_EQ(ItemCount(), count + 1);
    ASSERT_EQ(view->GetCurrentModeId(), kEditSymbolicModeId);
    EXPECT_TRUE(TakeSteps().empty());
    // The editor starts from the new input's name.
    auto* edit = dynamic_cast<znEditMode*>(view->CurrentMode().get());
    ASSERT_NE(edit, nullptr);
    edit->FlushPending();
    ASSERT_NE(edit->GetEditor(), nullptr);
    EXPECT_FALSE(edit->GetEditor()->Root()->LinearText().empty());
    SendChar(WXK_RETURN);
    EXPECT_TRUE(screen->messages.empty());
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    EXPECT_EQ(TakeSteps(), std::vector<wxString>{step});
    EXPECT_EQ(ItemCount(), count + 1);
  }
}

}  // namespace
