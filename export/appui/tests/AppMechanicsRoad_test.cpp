// Mechanisms made in a document and exported through its app exports: the pendulum, alone and
// with a spring, a torque and a force, simulated in chromium on the page's clock against an
// integration of the program's exact acceleration, its symbols drawn at their parents; the same
// figure's Lua and Java programs read back by lua5.1 and javac/java; which items reach the app.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/znAppliedForce.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znLine.h"
#include "document/items/znMass.h"
#include "document/items/znResultantAcceleration.h"
#include "document/tests/support/PendulumFigure.h"
#include "document/znAngleMode.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/variable_array.h"
#include "export/appmodel/AppletMechanicsObjects.h"
#include "export/appmodel/MechanicsUIElements.h"
#include "export/appui/tests/support/CoordinateIntegration.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/JavaAppRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymPoint.h"
#include "toolkit/tests/support/SourceFile.h"
#include "view/tests/support/ViewWindowTest.h"

namespace app_mechanics_road_test {

std::string ReadSource(const char* path) {
  std::string full;
  EXPECT_TRUE(SourceFile(path, full)) << path;
  std::ifstream in(full, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<double> JsonNumbers(const std::string& json) {
  std::vector<double> numbers;
  for (const auto& m : TextPattern("-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?").SearchAll(json))
    numbers.push_back(std::stod(m[0]));
  return numbers;
}

std::string Java(const SymScalar& value) {
  return value.Node() ? ToUtf8(value.Node()->PrintJava(1)) : std::string();
}

// The pendulum of the document's tests with its direction the user's variable theta, freed; with
// extras also a spring from the fixed anchor to the bob, a torque on the rod and a force on the
// bob; with more a force along a vector from the anchor to the bob, a torque about the bob's line
// and a rotational spring between that line and a fixed segment from the pivot to the anchor;
// driven, its direction turned by a motor at 1 per unit of time instead, given as a number or as
// the user's variable w. In degrees the angle mode is degrees and theta counts the direction in
// degrees, from the same start.
class MechanicsRoad : public PendulumFigure {
 protected:
  enum Kind { kPendulum, kExtras, kMore, kDriven, kDrivenByVariable };
  static constexpr double kStart = 0.4, kDegree = std::numbers::pi / 180;
  void Build(Kind kind, bool inDegrees = false) {
    const bool extras = kind == kExtras, more = kind == kMore;
    anchor.reset();
    rod.reset();
    for (auto* item : {&mass, &spring, &torque, &force, &motor}) item->reset();
    acceleration.reset();
    degrees = inDegrees;
    SetAngleMode(degrees ? 1 : 0);
    theta = UserVariable(L"theta", degrees ? kStart / kDegree : kStart);
    Rod(kStart, 1.5);
    if (extras || more) anchor = Fixed(2, -1);
    if (extras) rod = Segment(pivot, bob);
    std::shared_ptr<znItem> reach, base;
    if (more) {
      reach = Add<znVector>(
          Engine().add_vector(anchor->GetGeometry().Get(), bob->GetGeometry().Get(), false));
      base = Segment(pivot, anchor);
    }
    Settle();
    direction = document.AddDirectionConstraint(
        line, 1, MakeValueObject(SymExpression(theta), degrees ? 1 : 0));
    distance = document.AddDistanceConstraint(pivot, bob, Number(1.5));
    ASSERT_TRUE(direction && distance);
    mass = document.AddMass(bob, Number(2));
    ASSERT_NE(mass, nullptr);
    znSpringDamperActuatorParams params;
    params.SetSpring(Real(1), Real(3), true);
    if (extras) {
      spring = document.AddSpringDamperActuator(anchor, bob, params);
      torque = document.AddAppliedTorque(rod, Number(0.5));
      force = document.AddAppliedForce(bob, Pair(0.3, 0.2));
      ASSERT_TRUE(spring && torque && force);
    }
    if (more) {
      force = document.AddAppliedForce(reach, Number(0.8));
      torque = document.AddAppliedTorque(line, Number(0.5));
      spring = document.AddSpringDamperActuator(line, base, params);
      ASSERT_TRUE(spring && torque && force);
      ASSERT_EQ(spring->GetGeometry()->kind(), gk_rotational_spring_damper_actuator_force);
    }
    document.appletSettings.simulationEnabled = true;
    document.appletSettings.name = "Pendulum";
    document.appletSettings.width = 300;
    document.appletSettings.height = 300;
    if (kind == kDriven || kind == kDrivenByVariable) {
      const znValuePtr velocity =
          kind == kDriven ? Number(1) : MakeValueObject(SymExpression(UserVariable(L"w", 1)));
      motor = document.AddVelocityAcceleration(direction, velocity, Number(0));
      ASSERT_NE(motor, nullptr);
      Settle();
      return;
    }
    acceleration = std::dynamic_pointer_cast<znResultantAcceleration>(
        document.AddResultantAcceleration(direction, 0, nullptr, nullptr, false, true));
    ASSERT_NE(acceleration, nullptr);
    Settle();
    FreeConstraint* free = acceleration->GetFreeConstraint();
    ASSERT_NE(free, nullptr);
    omega = free->VelocitySymbol();
    exact = document.GetMechanicsModel()->SymbolicAcceleration(*free);
  }
  // theta's value in radians.
  double Radians(double value) const { return degrees ? value * kDegree : value; }
  // The generator's model of the page, for the objects' names.
  std::unique_ptr<znAppletGeneratorVisitor> Walk() {
    auto generator = std::make_unique<znJavaScriptGeneratorVisitor>(
        &document, document.appletSettings, false, CEString(), false);
    if (generator->model) document.Accept(*generator, false);
    return generator;
  }
  std::string PointName(znAppletGeneratorVisitor& generator, const std::shared_ptr<znItem>& item) {
    AppletGeometryObject* object =
        generator.model->objects.FindByGraphObject(item->GetGeometry().Get());
    EXPECT_NE(object, nullptr);
    return object ? ToUtf8(object->name) : std::string();
  }
  // The bob where the program puts it at the angle.
  s_point BobAt(double angle) {
    variable_array values;
    document.GetVariableValues(values);
    for (std::int32_t i = 0; i < values.count(); ++i)
      if (values.name_at(i).ToString() == L"theta") values.set_value(i, ZQReal(angle));
    document.SetVariables(values);
    Settle();
    return bob->GetGeometry()->position();
  }
  // From theta's start, in theta's own unit, by the acceleration the program holds now, as the
  // export took it: results still arriving after the figure was built may refine it.
  std::array<double, 2> Integrate(int steps, double h) {
    Settle();
    if (acceleration && acceleration->GetFreeConstraint())
      exact =
          document.GetMechanicsModel()->SymbolicAcceleration(*acceleration->GetFreeConstraint());
    return IntegrateCoordinate(exact, theta, omega, degrees ? kStart / kDegree : kStart, steps, h,
                               degrees ? 1 / kDegree : 1);
  }

  SymScalar theta, omega, exact;
  bool degrees = false;
  std::shared_ptr<znPoint> anchor;
  std::shared_ptr<znLineSegment> rod;
  std::shared_ptr<znItem> mass, spring, torque, force, motor;
  std::shared_ptr<znResultantAcceleration> acceleration;
};

// Records each mechanics symbol's last drawn place, then draws it as the runtime does.
const char kSymbolHooks[] = R"(
window.__drawn = {mass: [1e300, 1e300], force: [1e300, 1e300, 1e300, 1e300],
                  sda: [1e300, 1e300, 1e300, 1e300], torque: [1e300, 1e300, 1e300, 1e300],
                  lineTorque: [1e300, 1e300, 1e300]};
[['drawMass', 'mass', 2, 2], ['drawForceArrow', 'force', 2, 4], ['drawSDA', 'sda', 2, 4],
 ['drawAppliedTorque', 'torque', 2, 4],
 ['drawInfiniteLineAppliedTorque', 'lineTorque', 3, 3]].forEach(function(hook) {
  var original = window[hook[0]];
  window[hook[0]] = function() {
    window.__drawn[hook[1]] = Array.prototype.slice.call(arguments, hook[2], hook[2] + hook[3]);
    return original.apply(this, arguments);
  };
});
)";

// After 1 s of the page's clock the angle and its rate are ten steps of 0.1 of the program's
// exact acceleration; the bob stays on its rod; every symbol is drawn at its parents' places at
// the start and once the simulation moved them; the reset brings the start back. In degrees the
// page counts the same motion in degrees.
TEST_F(MechanicsRoad, TheExportedMechanismFollowsTheProgramsAccelerationInChromium) {
  QUIRELLE_REQUIRE_BROWSER();
  struct Case {
    const char* name;
    Kind kind;
    bool degrees;
    const char* shot;
  };
  const std::vector<Case> cases = {
      {"pendulum", kPendulum, false, "/pendulum.png"},
      {"pendulum with spring, torque and force", kExtras, false, "/mechanism.png"},
      {"pendulum with a force along a vector, a torque about its line and a rotational spring",
       kMore, false, "/more.png"},
      {"pendulum in degrees", kPendulum, true, "/degrees.png"},
      {"the second mechanism in degrees", kMore, true, "/moredegrees.png"},
  };
  std::map<Kind, double> radians;
  constexpr double kUnset = 1e300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    document.ClearContents();
    document.GetEngine();
    Build(c.kind, c.degrees);
    if (HasFatalFailure()) return;
    const std::unique_ptr<znAppletGeneratorVisitor> generator = Walk();
    const std::string b = PointName(*generator, bob), p = PointName(*generator, pivot);
    const std::string a = anchor ? PointName(*generator, anchor) : p;
    ASSERT_EQ(generator->model->outputs.size(), 1u);
    auto* freed =
        dynamic_cast<MechanicsFreeAccelerationScalarUIElement*>(&generator->model->outputs[0]);
    ASSERT_NE(freed, nullptr);
    EXPECT_EQ(freed->inDegrees, c.degrees);
    wxString head, program, tail;
    document.ExportJavaScriptApp(head, program, tail, 0, wxString(), 0);
    ASSERT_NE(program.find("function advanceSimulation("), wxString::npos) << program;
    EXPECT_EQ(program.find("/* placeholder for RotationalSpringDamperActuator draw code */") !=
                  wxString::npos,
              c.kind == kMore);
    const std::string read = "window.__read = function() { var d = window.__drawn; return [" +
                             Java(theta) + ", " + Java(omega) + ", " + b + "X, " + b + "Y, " + a +
                             "X, " + a + "Y, " + p + "X, " + p + "Y].concat(d.mass, d.force, " +
                             "d.sda, d.torque, d.lineTorque); };\n" +
                             "window.__clock = [{read: 'start'}, {run: 1000}, {read: 'second'}, "
                             "{call: 'resetSimulation'}, {read: 'reset'}];\n";
    const std::string folder = MakeWorkFolder();
    const std::string file = folder + "/pendulum.html";
    WriteTextFile(file, ToUtf8((head + program).ToStdWstring()) + ReadSource("res/common.js") +
                            kSymbolHooks + read + ToUtf8(tail.ToStdWstring()));
    const BrowserReport report =
        RunInBrowser(file, "simulate.js", ArtifactFolderOfCurrentTest() + c.shot);
    RemoveFolder(folder);
    ASSERT_EQ(report.status, 0) << report.json;
    EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
    const auto values = [&](const char* key) {
      const std::vector<double> v =
          JsonNumbers(ReportField(report.json, std::string("values.") + key));
      EXPECT_EQ(v.size(), 25u) << key << " " << report.json;
      return v.size() == 25u ? v : std::vector<double>(25, 0.0);
    };
    const std::vector<double> start = values("start"), second = values("second"),
                              reset = values("reset");
    const double first = c.degrees ? kStart / kDegree : kStart;
    EXPECT_NEAR(start[0], first, 1e-12);
    EXPECT_EQ(start[1], 0);
    const std::array<double, 2> want = Integrate(10, 0.1);
    const double scale = c.degrees ? 1 / kDegree : 1;
    EXPECT_NEAR(second[0], want[0], 1e-6 * scale);
    EXPECT_NEAR(second[1], want[1], 1e-6);
    EXPECT_GT(std::fabs(Radians(second[0]) - kStart), 0.05);
    // The same mechanism counted in degrees moves as it does in radians.
    if (!c.degrees) {
      radians[c.kind] = second[0];
    } else if (radians.count(c.kind)) {
      EXPECT_NEAR(Radians(second[0]), radians[c.kind], 1e-9);
    }
    EXPECT_NEAR(reset[0], first, 1e-12);
    EXPECT_EQ(reset[1], 0);
    for (const std::vector<double>* shown : {&start, &second}) {
      const std::vector<double>& v = *shown;
      const std::vector<double> bobAt = {v[2], v[3]};
      EXPECT_NEAR(v[2], 1.5 * std::cos(Radians(v[0])), 1e-9);
      EXPECT_NEAR(v[3], 1.5 * std::sin(Radians(v[0])), 1e-9);
      // The mass at the bob; with the extras the force at the bob, the spring from the anchor to
      // the bob and the torque along the rod from the pivot; with more the force at the vector's
      // head along it from the anchor, the torque about the line through the pivot and the bob,
      // and the rotational spring drawn by nothing.
      EXPECT_EQ((std::vector<double>{v[8], v[9]}), bobAt);
      const std::vector<double> arrow(v.begin() + 10, v.begin() + 14),
          sda(v.begin() + 14, v.begin() + 18), turn(v.begin() + 18, v.begin() + 22),
          about(v.begin() + 22, v.end());
      switch (c.kind) {
        case kExtras:
          EXPECT_EQ(arrow, (std::vector<double>{v[2], v[3], 0.3, 0.2}));
          EXPECT_EQ(sda, (std::vector<double>{v[4], v[5], v[2], v[3]}));
          EXPECT_EQ(turn, (std::vector<double>{v[6], v[7], v[2], v[3]}));
          EXPECT_EQ(about, std::vector<double>(3, kUnset));
          break;
        case kMore: {
          EXPECT_EQ((std::vector<double>{arrow[0], arrow[1]}), bobAt);
          const double length = std::hypot(v[2] - v[4], v[3] - v[5]);
          EXPECT_NEAR(arrow[2], (v[2] - v[4]) / length, 1e-9);
          EXPECT_NEAR(arrow[3], (v[3] - v[5]) / length, 1e-9);
          const double norm = std::hypot(about[0], about[1]);
          ASSERT_GT(norm, 1e-9);
          // The line through the pivot and the bob, its symbol drawn at a point of it.
          for (const std::array<double, 2> at :
               {std::array{v[6], v[7]}, std::array{v[2], v[3]}, std::array{turn[0], turn[1]}})
            EXPECT_NEAR((about[0] * at[0] + about[1] * at[1] + about[2]) / norm, 0, 1e-9);
          EXPECT_EQ(sda, std::vector<double>(4, kUnset));
          break;
        }
        default:
          for (const std::vector<double>* none : {&arrow, &sda, &turn, &about})
            EXPECT_EQ(*none, std::vector<double>(none->size(), kUnset));
      }
    }
  }
}

// Draws: each visible symbol once, at its parents' objects; a hidden one adds nothing, nor does
// one whose parent left the engine. Read-outs: the acceleration of the freed direction whether
// its item shows or not, none once the direction left the engine.
TEST_F(MechanicsRoad, OnlyVisibleSymbolsWithLiveParentsAndLiveCoordinatesReachTheApp) {
  struct Counts {
    int masses, springs, torques, forces, accelerations;
  };
  struct Case {
    const char* name;
    std::function<void()> change;
    Counts want;
  };
  const std::vector<Case> cases = {
      {"as made", [] {}, {1, 1, 1, 1, 1}},
      {"mass hidden", [this] { document.SetItemHidden(mass, true); }, {0, 1, 1, 1, 1}},
      {"spring, torque and force hidden",
       [this] {
         for (const auto& item : {spring, torque, force}) document.SetItemHidden(item, true);
       },
       {1, 0, 0, 0, 1}},
      {"acceleration not shown", [this] { acceleration->visible = false; }, {1, 1, 1, 1, 1}},
      {"friction on the bob besides",
       [this] { ASSERT_NE(document.AddFrictionForce(bob, Number(0.1)), nullptr); },
       {1, 1, 1, 2, 1}},
      {"bob gone from the engine",
       [this] { Engine().remove_object(bob->GetGeometry().Get(), nullptr, true); },
       {0, 0, 0, 0, 1}},
      {"anchor gone from the engine",
       [this] { Engine().remove_object(anchor->GetGeometry().Get(), nullptr, true); },
       {1, 0, 1, 1, 1}},
      {"direction gone from the engine",
       [this] { Engine().remove_object(direction->GetGeometry().Get(), nullptr, true); },
       {1, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    document.ClearContents();
    document.GetEngine();
    Build(kExtras);
    if (HasFatalFailure()) return;
    c.change();
    const std::unique_ptr<znAppletGeneratorVisitor> generator = Walk();
    Counts got{0, 0, 0, 0, 0};
    for (AppletGeometryObject* drawn : generator->model->itemObjects) {
      got.masses += dynamic_cast<SymScalarAppletMechanicsMassObject*>(drawn) != nullptr;
      got.springs += dynamic_cast<SymScalarAppletMechanicsSpringDamperActuator*>(drawn) != nullptr;
      got.torques += dynamic_cast<SymScalarAppletMechanicsAppliedTorque*>(drawn) != nullptr;
      got.forces += dynamic_cast<SymScalarAppletMechanicsAppliedForce*>(drawn) != nullptr;
      if (auto* symbol = dynamic_cast<AppletMechanicsSymbol*>(drawn))
        for (const CEString& parent : symbol->parentNames) {
          bool made = false;
          for (std::size_t i = 0; i < generator->model->objects.size(); ++i)
            made = made || generator->model->objects[i].name == parent;
          EXPECT_TRUE(made) << ToUtf8(parent);
        }
    }
    for (std::size_t i = 0; i < generator->model->outputs.size(); ++i)
      got.accelerations += dynamic_cast<MechanicsFreeAccelerationScalarUIElement*>(
                               &generator->model->outputs[i]) != nullptr;
    EXPECT_EQ(got.masses, c.want.masses);
    EXPECT_EQ(got.springs, c.want.springs);
    EXPECT_EQ(got.torques, c.want.torques);
    EXPECT_EQ(got.forces, c.want.forces);
    EXPECT_EQ(got.accelerations, c.want.accelerations);
    EXPECT_EQ(generator->model->inputs.size(), 0u);
  }
}

// The motor turns the direction at 1 per unit of time: after 1 s of the page's clock theta has
// grown by 1 radian, counted in degrees when theta is, and the bob stands on its rod there; a
// velocity given by the user's variable keeps its value; the program declares the motor's
// velocity.
TEST_F(MechanicsRoad, ADrivenDirectionTurnsAtTheMotorsVelocityInChromium) {
  QUIRELLE_REQUIRE_BROWSER();
  struct Case {
    const char* name;
    Kind kind;
    bool inDegrees;
    const char* shot;
  };
  const std::vector<Case> cases = {
      {"radians", kDriven, false, "/driven.png"},
      {"degrees", kDriven, true, "/drivendegrees.png"},
      {"velocity w, radians", kDrivenByVariable, false, "/drivenbyw.png"},
      {"velocity w, degrees", kDrivenByVariable, true, "/drivenbywdegrees.png"},
  };
  for (const auto& [name, kind, inDegrees, shot] : cases) {
    SCOPED_TRACE(name);
    const bool byVariable = kind == kDrivenByVariable;
    document.ClearContents();
    document.GetEngine();
    Build(kind, inDegrees);
    if (HasFatalFailure()) return;
    const std::unique_ptr<znAppletGeneratorVisitor> generator = Walk();
    ASSERT_EQ(generator->model->inputs.size(), 1u);
    auto* driven =
        dynamic_cast<MechanicsDefinedVelocityScalarUIElement*>(&generator->model->inputs[0]);
    ASSERT_NE(driven, nullptr);
    EXPECT_EQ(driven->coordinateName, L"theta");
    EXPECT_EQ(driven->inDegrees, inDegrees);
    const std::string b = PointName(*generator, bob);
    wxString head, program, tail;
    document.ExportJavaScriptApp(head, program, tail, 0, wxString(), 0);
    const std::string text = ToUtf8(program.ToStdWstring());
    EXPECT_NE(text.find("\nvar " + ToUtf8(driven->velocityName) + " = "), std::string::npos)
        << text;
    const std::string read = "window.__read = function() { return [theta, " + b + "X, " + b + "Y" +
                             (byVariable ? ", w" : "") +
                             "]; };\nwindow.__clock = [{read: 'start'}, {run: 1000}, "
                             "{read: 'second'}];\n";
    const std::string folder = MakeWorkFolder();
    const std::string file = folder + "/driven.html";
    WriteTextFile(file, ToUtf8((head + program).ToStdWstring()) + read +
                            ReadSource("res/common.js") + ToUtf8(tail.ToStdWstring()));
    const BrowserReport report =
        RunInBrowser(file, "simulate.js", ArtifactFolderOfCurrentTest() + shot);
    RemoveFolder(folder);
    ASSERT_EQ(report.status, 0) << report.json;
    EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
    const std::vector<double> start = JsonNumbers(ReportField(report.json, "values.start")),
                              second = JsonNumbers(ReportField(report.json, "values.second"));
    ASSERT_EQ(start.size(), 3u + byVariable) << report.json;
    ASSERT_EQ(second.size(), 3u + byVariable) << report.json;
    const double unit = inDegrees ? 1 / kDegree : 1;
    EXPECT_NEAR(start[0], kStart * unit, 1e-12);
    EXPECT_NEAR(second[0], (kStart + 1) * unit, 1e-9 * unit);
    // The velocity stays the user's, in radians per unit of time.
    if (byVariable) {
      EXPECT_EQ(second[3], 1);
    }
    for (const std::vector<double>* v : {&start, &second}) {
      EXPECT_NEAR((*v)[1], 1.5 * std::cos(Radians((*v)[0])), 1e-9);
      EXPECT_NEAR((*v)[2], 1.5 * std::sin(Radians((*v)[0])), 1e-9);
    }
  }
}

// A point held at (x, y) carrying a mass, its coordinates freed, falls with the program's
// acceleration; a point held at (u, w) driven at the velocity (1, 2) moves along it. Each pair
// of coordinates makes two read-outs or two inputs.
TEST_F(MechanicsRoad, FreedAndDrivenCoordinatePairsMoveTheirPointsInChromium) {
  QUIRELLE_REQUIRE_BROWSER();
  const SymScalar x = UserVariable(L"x", 1), y = UserVariable(L"y", 2), u = UserVariable(L"u", 4),
                  w = UserVariable(L"w", 0);
  const auto falling = Point(1, 2), driven = Point(4, 0);
  Settle();
  const auto at = [](const SymScalar& a, const SymScalar& b) {
    return MakeValueObject(SymExpression(SymPoint(a, b)));
  };
  const auto held = document.AddCoordinateConstraint(falling, at(x, y));
  const auto pushed = document.AddCoordinateConstraint(driven, at(u, w));
  ASSERT_TRUE(held && pushed);
  ASSERT_NE(document.AddMass(falling, Number(2)), nullptr);
  const auto freed = std::dynamic_pointer_cast<znResultantAcceleration>(
      document.AddResultantAcceleration(held, 0, nullptr, nullptr, false, true));
  ASSERT_NE(freed, nullptr);
  ASSERT_NE(document.AddVelocityAcceleration(pushed, Pair(1, 2), Pair(0, 0)), nullptr);
  Settle();
  document.appletSettings.simulationEnabled = true;
  const SymVector fall =
      document.GetMechanicsModel()->SymbolicAccelerationVector(*freed->GetFreeConstraint());
  SymScalar ax = fall.GetX(), ay = fall.GetY();
  ax.Reevaluate();
  ay.Reevaluate();
  ASSERT_LT(ay.Value().value, -1);
  const std::unique_ptr<znAppletGeneratorVisitor> generator = Walk();
  ASSERT_EQ(generator->model->outputs.size(), 2u);
  ASSERT_EQ(generator->model->inputs.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(
        dynamic_cast<MechanicsFreeAccelerationScalarUIElement*>(&generator->model->outputs[i]),
        nullptr);
    EXPECT_NE(dynamic_cast<MechanicsDefinedVelocityScalarUIElement*>(&generator->model->inputs[i]),
              nullptr);
  }
  const std::string f = PointName(*generator, falling), d = PointName(*generator, driven);
  wxString head, program, tail;
  document.ExportJavaScriptApp(head, program, tail, 0, wxString(), 0);
  const std::string read = "window.__read = function() { return [x, y, " + f + "X, " + f +
                           "Y, u, w, " + d + "X, " + d +
                           "Y]; };\nwindow.__clock = [{read: 'start'}, {run: 1000}, "
                           "{read: 'second'}];\n";
  const std::string folder = MakeWorkFolder();
  const std::string file = folder + "/pairs.html";
  WriteTextFile(file, ToUtf8((head + program).ToStdWstring()) + read + ReadSource("res/common.js") +
                          ToUtf8(tail.ToStdWstring()));
  const BrowserReport report =
      RunInBrowser(file, "simulate.js", ArtifactFolderOfCurrentTest() + "/pairs.png");
  RemoveFolder(folder);
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  const std::vector<double> start = JsonNumbers(ReportField(report.json, "values.start")),
                            second = JsonNumbers(ReportField(report.json, "values.second"));
  ASSERT_EQ(start.size(), 8u) << report.json;
  ASSERT_EQ(second.size(), 8u) << report.json;
  EXPECT_EQ(start, (std::vector<double>{1, 2, 1, 2, 4, 0, 4, 0}));
  const std::vector<double> want = {1 + ax.Value().value / 2, 2 + ay.Value().value / 2, 5, 2};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(second[k < 2 ? k : k + 2], want[k], 1e-9);
    EXPECT_NEAR(second[k < 2 ? k + 2 : k + 4], want[k], 1e-9);
  }
}

// The mechanisms' Lua programs with common.lua under lua5.1, and their Java applets compiled
// with the runtime classes and computed by the reflection driver: at each angle, in theta's own
// unit, the bob stands where the program puts it, and the mechanics items add no control of
// their own; the exports leave the program's mechanics as they were.
TEST_F(MechanicsRoad, TheLuaAndJavaProgramsPlaceTheBobAsTheProgramDoes) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1", "/usr/bin/luac5.1", "/usr/bin/javac",
                             "/usr/bin/java");
  struct Case {
    const char* name;
    Kind kind;
    bool degrees;
  };
  const std::vector<Case> cases = {
      {"spring, torque and force", kExtras, false},
      {"force along a vector, torque about a line, rotational spring", kMore, false},
      {"the same in degrees", kMore, true},
      {"driven in degrees", kDriven, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    document.ClearContents();
    document.GetEngine();
    Build(c.kind, c.degrees);
    if (HasFatalFailure()) return;
    const std::string b = PointName(*Walk(), bob);
    // Written with six decimals into the Lua harness and the Java driver's arguments.
    const std::vector<double> angles = c.degrees ? std::vector<double>{23, 52, -69, 143.5}
                                                 : std::vector<double>{0.4, 0.9, -1.2, 2.5};
    std::vector<s_point> want;
    for (const double angle : angles) want.push_back(BobAt(angle));
    BobAt(angles[0]);
    // What the exports must leave as it was: the document's acceleration, the direction's
    // value, the force and the mass.
    const auto texts = [this] {
      std::vector<std::wstring> held = {
          SymEdge::ValueOfRelation(direction->GetGeometry().Get()).AsString(15),
          dynamic_cast<znMass&>(*mass).GetMassObject()->Mass().AsString(15)};
      if (acceleration)
        held.push_back(GetValueExpression(Finished(*acceleration).GetValue(), 0).AsString(15));
      if (auto* pushing = force ? dynamic_cast<znAppliedForce&>(*force).AsAppliedForce() : nullptr)
        for (const SymScalar& part : {pushing->Force().GetX(), pushing->Force().GetY()})
          held.push_back(part.AsString(15));
      return held;
    };
    const std::vector<std::wstring> before = texts();
    const std::string folder = MakeWorkFolder();
    wxString lua;
    document.ExportLuaApp(lua);
    const std::string script = folder + "/pendulum.lua";
    WriteTextFile(script, ToUtf8(lua.ToStdWstring()) + ReadSource("res/common.lua"));
    const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", script});
    EXPECT_EQ(luac.status, 0) << luac.output;
    std::string harness =
        "dofile(arg[1])\naddControls()\ninit()\nprint('controls', #controlArray)\n";
    for (const double angle : angles)
      harness += "theta = " + std::to_string(angle) +
                 "\ncomputeGeometry()\nprint(string.format('%.17g %.17g', " + b + "X, " + b +
                 "Y))\n";
    WriteTextFile(folder + "/harness.lua", harness);
    const ProgramRun run = RunProgram({"/usr/bin/lua5.1", folder + "/harness.lua", script});
    EXPECT_EQ(run.status, 0) << run.output;
    std::vector<std::vector<double>> lines;
    std::istringstream in(run.output);
    for (std::string text; std::getline(in, text);) lines.push_back(JsonNumbers(text));
    ASSERT_EQ(lines.size(), angles.size() + 1) << run.output;
    EXPECT_EQ(lines[0], std::vector<double>{0});
    const std::string java = ToUtf8(document.ExportJavaApplet().ToStdWstring());
    const ProgramRun javac = CompileJavaApp(folder, "Pendulum", java);
    EXPECT_EQ(javac.status, 0) << javac.output << "\n" << java;
    ExpectOnlyAppletNotes(javac.output);
    for (std::size_t i = 0; i < angles.size(); ++i) {
      SCOPED_TRACE(angles[i]);
      ASSERT_EQ(lines[i + 1].size(), 2u) << run.output;
      EXPECT_NEAR(lines[i + 1][0], want[i].x.value, 1e-9);
      EXPECT_NEAR(lines[i + 1][1], want[i].y.value, 1e-9);
      std::map<std::string, double> fields =
          JavaFields(RunJavaApp(folder, {"PendulumCanvas", "theta=" + std::to_string(angles[i]),
                                         b + "X", b + "Y"})
                         .output);
      EXPECT_NEAR(fields[b + "X"], want[i].x.value, 1e-9);
      EXPECT_NEAR(fields[b + "Y"], want[i].y.value, 1e-9);
    }
    RemoveFolder(folder);
    wxString head, page, tail;
    document.ExportJavaScriptApp(head, page, tail, 0, wxString(), 0);
    EXPECT_EQ(texts(), before);
  }
}

// A read-out of the distance from the anchor to the bob keeps a data display while the mechanism
// simulates: after 1 s its data set holds the distance at every step's time as the integration
// of the program's acceleration gives it, its table lists the latest rows, and its button shows
// the table and the inked graph and hides them again.
TEST_F(MechanicsRoad, AReadOutRecordsItsValueAgainstTheSimulationTime) {
  QUIRELLE_REQUIRE_BROWSER();
  Build(kExtras);
  if (HasFatalFailure()) return;
  znResultSettings named = znResultSettings::BuiltIn();
  named.nameHint = ZQName(L"d");
  named.keepName = 1;
  const auto measure = std::dynamic_pointer_cast<znItemSymbolicResult>(
      document.AddDistanceMeasure(anchor, bob, 0, nullptr, &named, false));
  ASSERT_NE(measure, nullptr);
  ASSERT_EQ(measure->GetNameString(), "d");
  ASSERT_EQ(Finished(*measure).state, znResult::kComplete);
  document.appletSettings.SetOutputSettings(znExportVariableSettings("d", "d", 11, true, false));
  wxString head, program, tail;
  document.ExportJavaScriptApp(head, program, tail, 0, wxString(), 0);
  const std::string text = ToUtf8(program.ToStdWstring());
  const auto found = TextPattern("var data(UIOUT\\w+);").Search(text);
  ASSERT_FALSE(found.empty()) << text;
  const std::string id = found[1];
  // "numbers": theta, then each row of the data set; "display": whether the table and the graph
  // show, the button's face, the graph's inked pixels and the table's rows as numbers.
  std::string read = R"(
var __what = 'numbers';
window.__display = function() { __what = 'display'; };
window.__toggle = function() { document.getElementById('@Expand').click(); };
window.__read = function() {
  var data = data@, table = table@, graph = graph@;
  if (__what === 'numbers') return [THETA].concat([].concat.apply([], data.data));
  var pixels = graph.getContext('2d').getImageData(0, 0, graph.width, graph.height).data;
  var ink = 0;
  for (var i = 3; i < pixels.length; i += 4) if (pixels[i] > 0) ++ink;
  var rows = table.value.split('\n');
  return [table.style.display, graph.style.display,
          document.getElementById('@Expand').innerHTML, ink, rows[0],
          [].concat.apply([], rows.slice(1).map(function(r) {
            return r.split('\t').map(Number);
          }))];
};
window.__clock = [{run: 1000}, {read: 'second'}, {call: '__display'}, {read: 'hidden'},
                  {call: '__toggle'}, {read: 'shown'}, {call: '__toggle'}, {read: 'hiddenAgain'}];
)";
  read = TextPattern("THETA").ReplaceAll(TextPattern("@").ReplaceAll(read, id), Java(theta));
  const std::string folder = MakeWorkFolder();
  const std::string file = folder + "/data.html";
  WriteTextFile(file, ToUtf8((head + program).ToStdWstring()) + read + ReadSource("res/common.js") +
                          ToUtf8(tail.ToStdWstring()));
  const BrowserReport report =
      RunInBrowser(file, "simulate.js", ArtifactFolderOfCurrentTest() + "/data.png");
  RemoveFolder(folder);
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  // Ten steps of 0.1, each row the step's time and the distance at the integrated angle.
  const std::vector<double> second = JsonNumbers(ReportField(report.json, "values.second"));
  ASSERT_EQ(second.size(), 1u + 2 * 10) << report.json;
  std::vector<double> rows(second.begin() + 1, second.end());
  const auto spanned = [](double angle) {
    return std::hypot(1.5 * std::cos(angle) - 2, 1.5 * std::sin(angle) + 1);
  };
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(rows[2 * (k - 1)], 0.1 * k, 1e-12);
    EXPECT_NEAR(rows[2 * k - 1], spanned(Integrate(k, 0.1)[0]), 1e-6);
  }
  EXPECT_NEAR(second[0], Integrate(10, 0.1)[0], 1e-6);
  // Hidden at first; the button shows the table of every row, to its eight digits, and the inked
  // graph, and hides them again.
  const std::string hidden = ReportField(report.json, "values.hidden");
  EXPECT_EQ(hidden.rfind("[\"none\",\"none\",\"▼\"", 0), 0u) << hidden;
  const std::string shown = ReportField(report.json, "values.shown");
  ASSERT_EQ(shown.rfind("[\"\",\"\",\"▲\",", 0), 0u) << shown;
  const std::size_t headings = shown.find("\"time\\td\"");
  ASSERT_NE(headings, std::string::npos) << shown;
  const std::vector<double> ink = JsonNumbers(shown.substr(0, headings));
  ASSERT_EQ(ink.size(), 1u) << shown;
  EXPECT_GT(ink[0], 100);
  const std::vector<double> listed = JsonNumbers(shown.substr(headings + 8));
  ASSERT_EQ(listed.size(), rows.size()) << shown;
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_NEAR(listed[i], rows[i], 1e-7 * std::max(1.0, std::fabs(rows[i]))) << i;
  const std::string again = ReportField(report.json, "values.hiddenAgain");
  EXPECT_EQ(again.rfind("[\"none\",\"none\",\"▼\"", 0), 0u) << again;
}

// A force's arrow has its tip on the point and points along the force, one length on the screen
// whatever the force's size (the screen's y axis points down); a force of no size or no number
// draws nothing.
TEST(AppMechanicsSymbols, AForceArrowEndsOnItsPointAndPointsAlongTheForce) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/arrow.js", ReadSource("res/common.js") + R"(
var TranMat = {apply: function(x, y) { return {x: 100 + 10 * x, y: 100 - 10 * y}; }};
[[1, 2, 0.3, 0.4], [0, 0, -200, 0], [-1, 1, 0, 1e-3], [1, 1, 0, 0], [1, 1, NaN, 1]].forEach(
    function(c) {
  var lines = [];
  var ctx = {beginPath: function() {}, stroke: function() {}, fill: function() {},
             closePath: function() {},
             moveTo: function(x, y) { lines.push(['M', x, y]); },
             lineTo: function(x, y) { lines.push(['L', x, y]); }};
  drawForceArrow(TranMat, ctx, c[0], c[1], c[2], c[3], 1, 'red', 'blue');
  console.log(JSON.stringify(lines.slice(0, 2).map(function(p) {
    return [p[0], Math.round(p[1] * 1e6) / 1e6, Math.round(p[2] * 1e6) / 1e6];
  })));
});
)");
  const ProgramRun run = RunProgram({"node", folder + "/arrow.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output,
            "[[\"M\",92,104],[\"L\",110,80]]\n"
            "[[\"M\",130,100],[\"L\",100,100]]\n"
            "[[\"M\",90,120],[\"L\",90,90]]\n"
            "[]\n"
            "[]\n");
}

// A vector read-out's data set keeps both components of each row; once full it keeps every
// other row and takes every other sample, so the run stays covered; a row that is no number is
// left out; clearing starts afresh.
TEST(AppDataSets, RowsKeepEveryColumnAndAFullSetThinsEvenly) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/data.js", ReadSource("res/common.js") + R"(
var d = CreateDataSet(3, 4, 'interval halving', true, 6, ['time', 'P', '']);
for (var i = 0; i < 12; ++i) d.AddData(i, 2 * i, -i);
d.AddData(12, NaN, 1);
console.log(JSON.stringify(d.data));
var table = {value: ''};
d.UpdateTable(table);
console.log(JSON.stringify(table.value));
d.ClearDataSet();
d.AddData(0.5, 1, 2);
console.log(JSON.stringify(d.data));
)");
  const ProgramRun run = RunProgram({"node", folder + "/data.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output,
            "[[0,0,0],[4,8,-4],[8,16,-8]]\n"
            "\"time\\tP\\t\\n0.00000\\t0.00000\\t0.00000\\n4.00000\\t8.00000\\t-4.00000\\n"
            "8.00000\\t16.0000\\t-8.00000\"\n"
            "[[0.5,1,2]]\n");
}

}  // namespace app_mechanics_road_test
