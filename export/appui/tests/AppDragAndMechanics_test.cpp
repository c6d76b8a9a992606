// Apps with drag handles, points dragged on paths and mechanisms: the main road's triangle and
// points on paths dragged by the mouse in chromium, the pendulum simulated on the page's clock
// against an integration of the program's exact acceleration, the mechanics symbols drawn by
// node at their parents' places, the Java applet compiled by javac and the Lua script run by
// lua5.1 with the runtimes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/tests/support/DocFigure.h"
#include "document/znAppletSettings.h"
#include "document/znDoc.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/variable_array.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletMechanicsObjects.h"
#include "export/appmodel/AppletModelBuilder.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/appui/tests/support/CoordinateIntegration.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "toolkit/tests/support/SourceFile.h"
#include "view/tests/support/ViewWindowTest.h"

namespace app_drag_mechanics_test {

SymScalar User(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), true);
}

SymScalar Number(double value) {
  return SymScalar(ZQReal(value));
}

std::string ReadSource(const char* path) {
  std::string full;
  EXPECT_TRUE(SourceFile(path, full)) << path;
  std::ifstream in(full, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Page {
  std::wstring program, head, tail;
};

Page WritePage(GeometryAppletModel& model) {
  Page page;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(model, L"app", true, false)
      ->WriteJavaScriptApp(page.program, page.head, page.tail);
  return page;
}

// The page with the test's script between the program and the runtime, opened in chromium.
BrowserReport Open(GeometryAppletModel& model, const std::string& script,
                   const std::string& caseName, const std::string& shot) {
  const Page page = WritePage(model);
  const std::string folder = MakeWorkFolder();
  const std::string file = folder + "/app.html";
  WriteTextFile(file, ToUtf8(page.head + page.program) + script + ReadSource("res/common.js") +
                          ToUtf8(page.tail));
  const BrowserReport report =
      RunInBrowser(file, caseName, ArtifactFolderOfCurrentTest() + "/" + shot);
  RemoveFolder(folder);
  return report;
}

// The numbers of a JSON text, in order.
std::vector<double> JsonNumbers(const std::string& json) {
  std::vector<double> numbers;
  for (const auto& m : TextPattern("-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?").SearchAll(json))
    numbers.push_back(std::stod(m[0]));
  return numbers;
}

AppletGeometryPoint* PointObject(GeometryAppletModel& model, const SymScalar& x,
                                 const SymScalar& y) {
  auto* point = static_cast<AppletGeometryPoint*>(
      model.objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(x, y)));
  point->pointSize = ZQReal(4);
  model.AddItemObject(point);
  return point;
}

// A(0, 0) and B(5, 0) free, C held at (x, y) by a coordinate constraint and dragged by its
// handle; the read-outs a = |BC|, b = |CA|, c = |AB| and the exact angle at A, 8 decimals.
struct DraggedTriangle {
  DraggedTriangle() : model(GeometryAppletModel::Create(engine)), build(*model) {
    x = User(L"x", 1.5);
    y = User(L"y", 2.5);
    engine.variables().variables().Add(x);
    engine.variables().variables().Add(y);
    A = engine.add_point_xy(Number(0), Number(0), true);
    B = engine.add_point_xy(Number(5), Number(0), true);
    C = engine.add_point_xy(Number(1.5), Number(2.5), true);
    EXPECT_TRUE(engine.add_coordinate(C.Get(), x, y));
    EXPECT_EQ(engine.solve(false), constraint_engine::solved);
    for (const gobject_ptr& side :
         {engine.add_segment(A.Get(), B.Get(), false), engine.add_segment(B.Get(), C.Get(), false),
          engine.add_segment(C.Get(), A.Get(), false)})
      model->AddItemObject(build.AddLineSegment(side.Get(), false));
    EXPECT_EQ(engine.solve(false), constraint_engine::solved);
    for (const gobject_ptr& p : {A, B, C}) model->AddItemObject(build.AddPoint(p.Get()));
    const SymPoint a = SymBasicGeomObj::ForObject(A.Get())->SymbolicPoint(),
                   b = SymBasicGeomObj::ForObject(B.Get())->SymbolicPoint(),
                   c = SymBasicGeomObj::ForObject(C.Get())->SymbolicPoint();
    const auto distance = [](const SymPoint& p, const SymPoint& q) {
      return sqrt((p.GetX() - q.GetX()) * (p.GetX() - q.GetX()) +
                  (p.GetY() - q.GetY()) * (p.GetY() - q.GetY()));
    };
    const SymScalar angle = atan2(c.GetY() - a.GetY(), c.GetX() - a.GetX()) -
                            atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX());
    const std::int32_t decimals = 0x20 | 8;
    // Named as the output builders name the read-outs' values.
    const auto named = [](const wchar_t* name, const SymScalar& value) {
      return SymScalar(new RVIntermediateVariable(name, value));
    };
    EXPECT_TRUE(
        model->AddTextOutputScalar(named(L"a", distance(b, c)), L"a", decimals, false, false));
    EXPECT_TRUE(
        model->AddTextOutputScalar(named(L"b", distance(c, a)), L"b", decimals, false, false));
    EXPECT_TRUE(
        model->AddTextOutputScalar(named(L"c", distance(a, b)), L"c", decimals, false, false));
    EXPECT_TRUE(model->AddTextOutputScalar(named(L"angle", angle), L"A", decimals, false, false));
    model->AddDragHandleInput(SymVector(x, y, false), ZQReal(3), C);
    model->canvasWidth = 400;
    model->canvasHeight = 300;
  }
  SymFigureEngine engine;
  std::unique_ptr<GeometryAppletModel> model;
  AppletModelBuilder build;
  SymScalar x, y;
  gobject_ptr A, B, C;
};

// What the page shows after each drag: C's variables, the four read-outs, the world-to-screen
// map, the last pointer position in the canvas, and the current draggable (-1 for none).
const char kTriangleScript[] = R"(
window.__lastMouse = [0, 0];
document.addEventListener('mousemove', function(e) {
  var r = document.getElementById('display').getBoundingClientRect();
  window.__lastMouse = [e.clientX - r.left, e.clientY - r.top];
}, true);
window.__read = function() {
  var g = commonGlobal, t = g.world2Screen;
  var spans = Array.from(document.querySelectorAll('#vqInputOutput span')).map(function(s) {
    return Number(s.textContent);
  });
  return [x, y].concat(spans, [t.a, t.d, t.e, t.f], window.__lastMouse,
                       [g.currentDraggable === null ? -1 : g.currentDraggable]);
};
window.__drags = [
  {from: 0, moves: [[4, -3], [8, -6], [12, -9], [16, -12], [20, -15], [24, -18], [28, -21],
                    [32, -24], [36, -27], [40, -30]]},
  {from: 0, moves: [[-4, 3], [-8, 6], [-12, 9], [-16, 12], [-20, 15], [-24, 18], [-28, 21],
                    [-32, 24], [-36, 27], [-40, 30]]},
  {from: [390, 10], moves: [[-20, 20], [-40, 40]]},
  {from: 0, moves: [[10, -5], [20, -10], {x: 200, y: 340}], after: [{x: 100, y: 100}]}
];
)";

struct Shown {
  double x, y, a, b, c, angle, sa, sd, se, sf, mx, my, dragging;
};

Shown ReadShown(const std::string& json) {
  const std::vector<double> n = JsonNumbers(json);
  EXPECT_EQ(n.size(), 13u) << json;
  Shown s{};
  if (n.size() != 13u) return s;
  return Shown{n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11], n[12]};
}

void ExpectLawOfCosines(const Shown& s) {
  const double lawOfCosines = std::acos((s.b * s.b + s.c * s.c - s.a * s.a) / (2 * s.b * s.c));
  EXPECT_NEAR(s.angle, lawOfCosines, 5e-8);
  EXPECT_NEAR(s.a, std::hypot(5 - s.x, s.y), 6e-9);
  EXPECT_NEAR(s.b, std::hypot(s.x, s.y), 6e-9);
}

// C follows the pointer: at its world place after each drag, the read-outs agreeing with the
// law of cosines; a press beside every handle moves nothing; a drag released outside the canvas
// rests at its last place inside and ends there.
TEST(AppDragHandle, TheMainRoadsTriangleFollowsTheMouseAndKeepsTheLawOfCosines) {
  QUIRELLE_REQUIRE_BROWSER();
  DraggedTriangle t;
  const BrowserReport report = Open(*t.model, kTriangleScript, "drag.js", "triangle.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  const Shown before = ReadShown(ReportField(report.json, "values.before"));
  EXPECT_NEAR(before.x, 1.5, 1e-12);
  EXPECT_NEAR(before.y, 2.5, 1e-12);
  ExpectLawOfCosines(before);
  std::vector<Shown> after;
  for (int n = 0; n < 4; ++n)
    after.push_back(ReadShown(ReportField(report.json, "values.drag" + std::to_string(n))));
  ASSERT_EQ(after.size(), 4u);
  for (int n : {0, 1}) {
    SCOPED_TRACE(n);
    const Shown& s = after[n];
    const Shown& last = n == 0 ? before : after[0];
    // At the pointer's world place, 40 px right and 30 px up (or back) within a pixel's rounding.
    EXPECT_NEAR(s.x, (s.mx - s.se) / s.sa, 1e-9);
    EXPECT_NEAR(s.y, (s.my - s.sf) / s.sd, 1e-9);
    const double sign = n == 0 ? 1 : -1;
    EXPECT_NEAR((s.x - last.x) * s.sa, sign * 40, 1.01);
    EXPECT_NEAR((s.y - last.y) * s.sd, sign * -30, 1.01);
    EXPECT_EQ(s.c, last.c);
    EXPECT_NE(s.a, last.a);
    EXPECT_NE(s.b, last.b);
    EXPECT_EQ(s.dragging, -1);
    ExpectLawOfCosines(s);
  }
  EXPECT_EQ(after[2].x, after[1].x);
  EXPECT_EQ(after[2].y, after[1].y);
  EXPECT_EQ(after[2].dragging, -1);
  // Released below the canvas: C stays where the last move inside put it, 20 px right and 10 px
  // up, and the move after the release drags nothing.
  EXPECT_NEAR((after[3].x - after[2].x) * after[3].sa, 20, 1.01);
  EXPECT_NEAR((after[3].y - after[2].y) * after[3].sd, -10, 1.01);
  EXPECT_EQ(after[3].dragging, -1);
  ExpectLawOfCosines(after[3]);
}

// Points placed on paths by a variable each: on a circle of radius 3 at the angle t restricted
// to [0, pi/2], on the segment (-4, -3)-(-1, -1) at s, and on the graph of x^2/4 over 0..5 at u.
struct PathsFigure {
  PathsFigure() : model(GeometryAppletModel::Create(engine)), build(*model) {
    t = User(L"t", 0.5);
    s = User(L"s", 0.5);
    u = User(L"u", 2);
    auto* circle = model->objects.Add(
        std::make_unique<SymScalarAppletGeometryCircle>(Number(0), Number(0), Number(3)));
    model->AddItemObject(circle);
    onCircle = PointObject(*model, Number(3) * cos(t), Number(3) * sin(t));
    model->AddDraggablePointProportional(t, ZQReal(0), ZQReal(M_PI / 2), ZQReal(0.5), ZQReal(4),
                                         onCircle, circle, nullptr);
    AppletGeometryPoint* first = PointObject(*model, Number(-4), Number(-3));
    AppletGeometryPoint* second = PointObject(*model, Number(-1), Number(-1));
    auto* segment =
        model->objects.Add(std::make_unique<SymScalarAppletGeometryLineSegment>(*first, *second));
    model->AddItemObject(segment);
    onSegment = PointObject(*model, Number(-4) + Number(3) * s, Number(-3) + Number(2) * s);
    model->AddDraggablePointProportional(s, ZQReal(0), ZQReal(1), ZQReal(0.5), ZQReal(4), onSegment,
                                         segment, nullptr);
    const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
    const gobject_ptr graph =
        engine.add_function_on_domain(x * x / Number(4), x, ZQReal(0), ZQReal(5));
    EXPECT_TRUE(graph);
    EXPECT_EQ(engine.solve(false), constraint_engine::solved);
    auto* curve = build.AddCurve(graph.Get(), false);
    EXPECT_NE(curve, nullptr);
    model->AddItemObject(curve);
    onGraph = PointObject(*model, u, u * u / Number(4));
    model->AddDraggablePointProportional(u, ZQReal(0), ZQReal(5), ZQReal(2), ZQReal(4), onGraph,
                                         curve, nullptr);
    model->canvasWidth = 400;
    model->canvasHeight = 400;
  }
  SymFigureEngine engine;
  std::unique_ptr<GeometryAppletModel> model;
  AppletModelBuilder build;
  SymScalar t, s, u;
  AppletGeometryPoint *onCircle = nullptr, *onSegment = nullptr, *onGraph = nullptr;
};

// Past the ends the points stay at the ends, also when the pointer jumps across the gap; inside
// they stay on their paths, wherever the pointer is beside them.
TEST(AppDraggedPoint, PointsStayOnTheirPathsAndAtTheirEnds) {
  QUIRELLE_REQUIRE_BROWSER();
  PathsFigure f;
  const auto name = [](const AppletGeometryPoint* p) {
    return ToUtf8(p->GetXName()) + ", " + ToUtf8(p->GetYName());
  };
  const std::string script = "window.__read = function() { return [t, s, u, " + name(f.onCircle) +
                             ", " + name(f.onSegment) + ", " + name(f.onGraph) + "]; };\n" + R"(
var deg = Math.PI / 180;
window.__drags = [
  {from: 0, moves: [{wx: 3 * Math.cos(-60 * deg), wy: 3 * Math.sin(-60 * deg)}]},
  {from: 0, moves: [{wx: 3 * Math.cos(170 * deg), wy: 3 * Math.sin(170 * deg)}]},
  {from: 0, moves: [{wx: 2 * Math.cos(50 * deg), wy: 2 * Math.sin(50 * deg)}]},
  {from: 0, moves: [{wx: 2.5, wy: -2.9}, {wx: -2.9, wy: 1}]},
  {from: 1, moves: [{wx: 2, wy: 1}]},
  {from: 1, moves: [{wx: -3, wy: -1}]},
  {from: 2, moves: [{wx: 3, wy: 0.5}]},
  {from: 2, moves: [{wx: 5.3, wy: 6}]}
];
)";
  const BrowserReport report = Open(*f.model, script, "drag.js", "paths.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  std::vector<std::vector<double>> v;
  for (int n = 0; n < 8; ++n) {
    v.push_back(JsonNumbers(ReportField(report.json, "values.drag" + std::to_string(n))));
    ASSERT_EQ(v.back().size(), 9u) << report.json;
  }
  for (const std::vector<double>& p : v) {
    EXPECT_NEAR(std::hypot(p[3], p[4]), 3, 1e-9);
    EXPECT_NEAR(-2 * (p[5] + 4) + 3 * (p[6] + 3), 0, 1e-9);
    EXPECT_NEAR(p[8], p[7] * p[7] / 4, 1e-9);
    EXPECT_GE(p[0], 0);
    EXPECT_LE(p[0], M_PI / 2);
  }
  EXPECT_EQ(v[0][0], 0);
  EXPECT_NEAR(v[1][0], M_PI / 2, 1e-6);
  EXPECT_NEAR(v[2][0], 50 * M_PI / 180, 0.02);
  EXPECT_NEAR(v[3][0], M_PI / 2, 1e-6);
  EXPECT_EQ(v[4][1], 1);
  EXPECT_EQ(v[4][5], -1);
  EXPECT_GT(v[5][1], 0);
  EXPECT_LT(v[5][1], 1);
  EXPECT_NEAR(v[6][2], 3, 0.05);
  EXPECT_EQ(v[7][2], 5);
}

// A mass on a rod of 1.5 about a pin, its angle theta1 free, exported with its acceleration.
struct Pendulum {
  Pendulum() : figure({{0.4, 1.5, 2.0}}, false, true) {
    figure.AddMasses();
    FreeConstraint& free = figure.Free(0);
    acceleration = figure.model().SymbolicAcceleration(free);
    theta = figure.angles[0];
    omega = free.VelocitySymbol();
    model = GeometryAppletModel::Create(figure.engine);
    AppletModelBuilder build(*model);
    AppletGeometryPoint* pin = build.AddPoint(figure.origin.Get());
    bob = build.AddPoint(figure.points[0].Get());
    model->AddItemObject(
        model->objects.Add(std::make_unique<SymScalarAppletGeometryLineSegment>(*pin, *bob)));
    model->AddItemObject(pin);
    model->AddItemObject(bob);
    model->AddItemObject(build.AddMass(figure.massObjects[0].Get(), figure.points[0].Get()));
    model->AddFreeAccelerationOutput(theta, acceleration, omega.Node()->PrintJava(1), false);
    model->timeVariable = figure.model().TimeSymbol();
    model->canvasWidth = 300;
    model->canvasHeight = 300;
  }
  static std::string Java(const SymScalar& value) { return ToUtf8(value.Node()->PrintJava(1)); }
  // steps fourth-order steps of h from (angle, 0).
  std::array<double, 2> Integrate(double angle, int steps, double h) const {
    return IntegrateCoordinate(acceleration, theta, omega, angle, steps, h);
  }

  chain_figure::ChainFigure figure;
  SymScalar acceleration, theta, omega;
  std::unique_ptr<GeometryAppletModel> model;
  AppletGeometryPoint* bob = nullptr;
};

// After 1 s of the page's clock, ten steps of 0.1, the angle and its rate are those of the same
// integration of the program's exact acceleration; the rod keeps its length; the reset brings
// the start back and the simulation goes on from there.
TEST(AppSimulation, ThePendulumFollowsTheProgramsAccelerationOnThePagesClock) {
  QUIRELLE_REQUIRE_BROWSER();
  Pendulum p;
  p.model->simulation = true;
  const std::string script =
      "window.__read = function() { return [" + Pendulum::Java(p.theta) + ", " +
      Pendulum::Java(p.omega) + ", " + ToUtf8(p.bob->GetXName()) + ", " +
      ToUtf8(p.bob->GetYName()) + "]; };\n" +
      "window.__clock = [{read: 'start'}, {run: 1000}, {read: 'second'}, "
      "{call: 'resetSimulation'}, {read: 'reset'}, {run: 300}, {read: 'again'}];\n";
  const BrowserReport report = Open(*p.model, script, "simulate.js", "pendulum.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  const auto read = [&](const char* key) {
    const std::vector<double> v =
        JsonNumbers(ReportField(report.json, std::string("values.") + key));
    EXPECT_EQ(v.size(), 4u) << key << " " << report.json;
    return v.size() == 4u ? v : std::vector<double>(4, 0.0);
  };
  const std::vector<double> start = read("start"), second = read("second"), reset = read("reset"),
                            again = read("again");
  EXPECT_NEAR(start[0], 0.4, 1e-12);
  EXPECT_EQ(start[1], 0);
  const std::array<double, 2> want = p.Integrate(0.4, 10, 0.1);
  EXPECT_NEAR(second[0], want[0], 1e-6);
  EXPECT_NEAR(second[1], want[1], 1e-6);
  EXPECT_GT(std::fabs(second[0] - 0.4), 0.1);
  EXPECT_NEAR(std::hypot(second[2], second[3]), 1.5, 1e-9);
  EXPECT_NEAR(reset[0], 0.4, 1e-12);
  EXPECT_EQ(reset[1], 0);
  const std::array<double, 2> resumed = p.Integrate(0.4, 3, 0.1);
  EXPECT_NEAR(again[0], resumed[0], 1e-6);
  EXPECT_NEAR(again[1], resumed[1], 1e-6);
}

// With the simulation off the program holds the read-out's declaration and a prescribed
// velocity's declarations and updates, and no simulation code.
TEST(AppSimulation, WithTheSimulationOffOnlyTheDeclarationsAndUpdatesAreWritten) {
  Pendulum p;
  const SymScalar phi = User(L"phi", 0.2), vphi = User(L"vphi", 0), w = User(L"w", 3);
  p.model->AddDefinedVelocityInput(phi, vphi, w, Number(2) * phi, false);
  const std::string program = ToUtf8(WritePage(*p.model).program);
  const std::string velocity = Pendulum::Java(p.omega);
  for (const std::string& line : {"var " + velocity + " = 0.0;", std::string("var vphi = vphi;"),
                                  std::string("var acc_phi = (2.0*phi);"), std::string("vphi = w;"),
                                  std::string("acc_phi = (2.0*phi);")})
    EXPECT_NE(program.find("\n" + line + "\n"), std::string::npos) << line << "\n" << program;
  for (const char* absent :
       {"InternalMechanics", "advanceSimulation", "resetSimulation", "RungeKutta", "ClearDataSets"})
    EXPECT_EQ(program.find(absent), std::string::npos) << absent;
}

// Runs the program over the runtime in node with the script after it; the output.
std::string RunInNode(const std::wstring& program, const std::string& script) {
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/app.js", ToUtf8(program) + ReadSource("res/common.js") + script);
  const ProgramRun run = RunProgram({"node", folder + "/app.js"});
  RemoveFolder(folder);
  EXPECT_EQ(run.status, 0) << run.output;
  return run.output;
}

// P held at (x, y), Q fixed at (4, 3), the segment PQ and the line through them, with a force
// (Fx, Fy) at P under a condition, a torque on PQ, a torque about the line, a mass at Q, a
// spring between P and Q and a rotational spring-damper-actuator.
TEST(AppMechanicsSymbols, NodeDrawsEachSymbolWhereItsParentsAre) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  SymFigureEngine engine;
  const SymScalar x = User(L"x", 1), y = User(L"y", 2), fx = User(L"Fx", 0.5), fy = User(L"Fy", -3);
  for (const SymScalar& v : {x, y, fx, fy}) engine.variables().variables().Add(v);
  const gobject_ptr P = engine.add_point_xy(Number(1), Number(2), true);
  const gobject_ptr Q = engine.add_point_xy(Number(4), Number(3), true);
  ASSERT_TRUE(engine.add_coordinate(P.Get(), x, y));
  const gobject_ptr segment = engine.add_segment(P.Get(), Q.Get(), false);
  const gobject_ptr line = engine.add_line(Number(1), Number(-3), Number(5), false);
  ASSERT_TRUE(engine.add_incidence(P.Get(), line.Get()));
  ASSERT_TRUE(engine.add_incidence(Q.Get(), line.Get()));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  const gobject_ptr force(new AppliedForce(P, SymVector(fx, fy, false)));
  static_cast<AppliedForce&>(*force).SetVisibilityCondition(x);
  const gobject_ptr mass(new MassObject(Q, Number(2)));
  auto model = GeometryAppletModel::Create(engine);
  AppletModelBuilder build(*model);
  auto* forceSymbol = build.AddAppliedForce(force.Get(), P.Get(), SymVector(fx, fy, false));
  ASSERT_NE(forceSymbol, nullptr);
  EXPECT_TRUE(forceSymbol->hasVisibilityCondition);
  SymScalarList computed;
  forceSymbol->BuildFromSymbolic(computed);
  EXPECT_EQ(computed.Count(), 3);
  auto* massSymbol = build.AddMass(mass.Get(), Q.Get());
  ASSERT_NE(massSymbol, nullptr);
  massSymbol->fillBlue = 255;
  massSymbol->transparency = 50;
  massSymbol->lineWidth = 2;
  // The torque's segment is new, over the points already made, and comes just before it.
  auto* torque = build.AddAppliedTorque(nullptr, segment.Get());
  ASSERT_NE(torque, nullptr);
  EXPECT_EQ(torque->name, L"JGOB" + std::to_wstring(model->objects.size() - 1));
  EXPECT_EQ(model->objects.size(), 6u);
  AppletAttachedItem* symbols[] = {
      forceSymbol,
      massSymbol,
      torque,
      build.AddInfiniteLineAppliedTorque(nullptr, line.Get()),
      build.AddSpringDamperActuator(nullptr, P.Get(), Q.Get(), false, true, false),
      build.AddRotationalSpringDamperActuator(nullptr)};
  for (AppletAttachedItem* symbol : symbols) {
    ASSERT_NE(symbol, nullptr);
    model->AddItemObject(symbol);
  }
  const Page page = WritePage(*model);
  const std::string program = ToUtf8(page.program);
  const std::string massName = ToUtf8(massSymbol->parentNames[0]);
  EXPECT_NE(program.find("drawMass(TranMat, ctx, " + massName + "X, " + massName +
                         "Y, 2, 'rgba(0, 0, 0, 0.50)', 'rgba(0, 0, 255, 0.50)');"),
            std::string::npos)
      << program;
  EXPECT_NE(program.find("/* placeholder for RotationalSpringDamperActuator draw code */"),
            std::string::npos);
  const std::string output = RunInNode(page.program, R"(
var calls = [];
drawForceArrow = function(T, c, x1, y1, fx, fy) { calls.push(['force', x1, y1, fx, fy]); };
drawAppliedTorque = function(T, c, x1, y1, x2, y2) { calls.push(['torque', x1, y1, x2, y2]); };
drawInfiniteLineAppliedTorque = function(W, T, c, A, B, C) {
  calls.push(['line', A * x + B * y + C, A * 4 + B * 3 + C, A * A + B * B]);
};
drawMass = function(T, c, mx, my) { calls.push(['mass', mx, my]); };
drawSDA = function(T, c, x1, y1, x2, y2, l, w, spring) {
  calls.push(['sda', x1, y1, x2, y2, spring ? 1 : 0]);
};
var ctx = new Proxy({}, { get: function() { return function() {}; } });
function show() {
  calls = [];
  computeGeometry();
  var I = new Transform(1, 0, 0, 1, 0, 0);
  drawShapes(I, I, new BoundingBox(), ctx);
  console.log(calls.map(function(c) { return c.join(' '); }).join('\n'));
}
show();
x = 2.5; y = -1; Fx = 7;
show();
x = 0;
show();
)");
  std::istringstream lines(output);
  std::vector<std::string> got;
  for (std::string l; std::getline(lines, l);) got.push_back(l);
  // Each run: the force while x > 0, then the mass, the torque, the line and the spring.
  ASSERT_EQ(got.size(), 5u + 5u + 4u) << output;
  struct Run {
    double x, y, fx;
    std::size_t first;
    bool force;
  };
  for (const Run& r :
       {Run{1, 2, 0.5, 0, true}, Run{2.5, -1, 7, 5, true}, Run{0, -1, 7, 10, false}}) {
    SCOPED_TRACE(r.first);
    std::size_t i = r.first;
    if (r.force) {
      EXPECT_EQ(JsonNumbers(got[i++]), (std::vector<double>{r.x, r.y, r.fx, -3}));
    }
    EXPECT_EQ(JsonNumbers(got[i++]), (std::vector<double>{4, 3}));
    EXPECT_EQ(JsonNumbers(got[i++]), (std::vector<double>{r.x, r.y, 4, 3}));
    const std::vector<double> onLine = JsonNumbers(got[i++]);
    ASSERT_EQ(onLine.size(), 3u);
    EXPECT_NEAR(onLine[0] / std::sqrt(onLine[2]), 0, 1e-9);
    EXPECT_NEAR(onLine[1] / std::sqrt(onLine[2]), 0, 1e-9);
    EXPECT_EQ(JsonNumbers(got[i++]), (std::vector<double>{r.x, r.y, 4, 3, 0}));
  }
}

// A step that reaches a value that is no number gives back the states it started from, shown
// again through the derivative function, and stops the simulation.
TEST(AppSimulation, AStepThatIsNoNumberStopsTheSimulationAtTheLastState) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const std::string output = RunInNode(L"", R"(
simulationOn = true;
var shown = null;
var f = function(t, y, dy) { shown = y.slice(); dy[0] = y[0] > 1.07 ? NaN : 1; };
var info = new RungeKuttaStepInfo(0, 1, 64);
var first = RungeKutta(1, f, [1], 0.1, info);
console.log(first[0], shown[0], info.t, simulationOn ? 1 : 0);
simulationOn = true;
var second = RungeKutta(1, f, [0], 0.05, info);
console.log(second[0], shown[0], info.t, simulationOn ? 1 : 0);
)");
  std::istringstream lines(output);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(JsonNumbers(line), (std::vector<double>{1, 1, 0, 0})) << output;
  std::getline(lines, line);
  const std::vector<double> stepped = JsonNumbers(line);
  ASSERT_EQ(stepped.size(), 4u) << output;
  EXPECT_NEAR(stepped[0], 0.05, 1e-15);
  EXPECT_NEAR(stepped[2], 0.05, 1e-15);
  EXPECT_EQ(stepped[3], 1);
}

// A point (u, v) dragged by its handle, t placing a point on a circle of radius 2 over
// [0, pi/2], and the pendulum-like read-out of an acceleration.
struct HandleFigure {
  HandleFigure() : model(GeometryAppletModel::Create(engine)) {
    u = User(L"u", 1);
    v = User(L"v", 2);
    t = User(L"t", 0.5);
    AppletGeometryPoint* point = PointObject(*model, u, v);
    (void)point;
    auto* circle = model->objects.Add(
        std::make_unique<SymScalarAppletGeometryCircle>(Number(0), Number(0), Number(2)));
    model->AddItemObject(circle);
    onCircle = PointObject(*model, Number(2) * cos(t), Number(2) * sin(t));
    model->AddDraggablePointProportional(t, ZQReal(0), ZQReal(M_PI / 2), ZQReal(0.5), ZQReal(4),
                                         onCircle, circle, nullptr);
    model->AddDragHandleInput(SymVector(u, v, false), ZQReal(3), gobject_ptr());
  }
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
  SymScalar u, v, t;
  AppletGeometryPoint* onCircle = nullptr;
};

// The Lua script with the runtime: luac reads it, and lua5.1 drags the point on the circle past
// both ends and inside, and the handle, through their entries' move functions.
TEST(AppDragLua, TheDraggedControlsMoveTheirVariablesUnderLua) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1", "/usr/bin/luac5.1");
  HandleFigure f;
  std::wstring program;
  AppletProgramWriterFactory().MakeLuaWriter(*f.model, L"app", true, 0)->WriteLuaApp(program);
  const std::string folder = MakeWorkFolder();
  const std::string script = folder + "/app.lua", harness = folder + "/harness.lua";
  WriteTextFile(script, ToUtf8(program) + ReadSource("res/common.lua"));
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", script});
  EXPECT_EQ(luac.status, 0) << luac.output;
  const std::string px = ToUtf8(f.onCircle->GetXName()), py = ToUtf8(f.onCircle->GetYName());
  WriteTextFile(harness,
                "dofile(arg[1])\naddControls()\ninit()\n"
                "local function drag(control, wx, wy)\n"
                "  local s = transformCoord(commonGlobal.world2Screen, wx, wy)\n"
                "  control.onMove(control, s.x, s.y)\n"
                "  print(t, " +
                    px + ", " + py +
                    ", u, v)\n"
                    "end\n"
                    "local d = math.pi / 180\n"
                    "drag(controlArray[1], 2 * math.cos(-60 * d), 2 * math.sin(-60 * d))\n"
                    "drag(controlArray[1], 2 * math.cos(170 * d), 2 * math.sin(170 * d))\n"
                    "drag(controlArray[1], math.cos(50 * d), math.sin(50 * d))\n"
                    "drag(controlArray[2], 1.5, -0.5)\n");
  const ProgramRun run = RunProgram({"/usr/bin/lua5.1", harness, script});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  std::vector<std::vector<double>> got;
  for (std::string line; std::getline(lines, line);) got.push_back(JsonNumbers(line));
  ASSERT_EQ(got.size(), 4u) << run.output;
  for (const std::vector<double>& g : got) {
    ASSERT_EQ(g.size(), 5u) << run.output;
    EXPECT_NEAR(std::hypot(g[1], g[2]), 2, 1e-9);
  }
  EXPECT_EQ(got[0][0], 0);
  EXPECT_NEAR(got[1][0], M_PI / 2, 1e-6);
  EXPECT_NEAR(got[2][0], 50 * M_PI / 180, 0.02);
  EXPECT_NEAR(got[3][3], 1.5, 0.02);
  EXPECT_NEAR(got[3][4], -0.5, 0.02);
}

// The Java applet with the drag handle and the mechanics read-out compiles with the runtime
// classes; the handle takes no row of the panel.
TEST(AppDragJava, TheAppletWithAHandleCompilesWithTheRuntime) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/javac");
  figure_engine engine;
  auto model = GeometryAppletModel::Create(engine);
  const SymScalar u = User(L"u", 1), v = User(L"v", 2), theta = User(L"theta", 0.3);
  PointObject(*model, u, v);
  PointObject(*model, cos(theta), sin(theta));
  model->AddDragHandleInput(SymVector(u, v, false), ZQReal(3), gobject_ptr());
  model->AddFreeAccelerationOutput(theta, Number(-9.8) * cos(theta), L"omega", false);
  std::wstring program;
  AppletProgramWriterFactory().MakeJavaWriter(*model, L"HandleApp")->WriteJavaApp(program);
  const std::string text = ToUtf8(program);
  for (const char* line : {"DraggableHandle UIvecu_v;",
                           "UIvecu_v = new DraggableHandle( UICanvas,UICanvas.u,UICanvas.v );",
                           "UIhandles.AddHandle(UIvecu_v);", "UICanvas.u = UIvecu_v.GetXValue();"})
    EXPECT_NE(text.find(std::string("\n") + line + "\n"), std::string::npos) << line << text;
  EXPECT_EQ(text.find("UIOUT"), std::string::npos);
  const std::string folder = MakeWorkFolder();
  const std::string source = folder + "/HandleApp.java";
  WriteTextFile(source, text + ReadSource("res/Utility.j") + ReadSource("res/RealCanv.j"));
  const ProgramRun javac =
      RunProgram({"/usr/bin/javac", "-encoding", "UTF-8", "-Werror", "-Xlint:-removal",
                  "-Xlint:-deprecation", "-d", folder + "/classes", source});
  RemoveFolder(folder);
  EXPECT_EQ(javac.status, 0) << javac.output << text;
}

class AppSimulationChoice : public DocFigure {};

// The export simulates when its settings ask for it and the figure has a free coordinate, with
// the mechanics model's time; otherwise, and without a mechanism, it writes no simulation.
TEST_F(AppSimulationChoice, TheSettingsAndAFreeCoordinateTurnTheSimulationOn) {
  auto a = Point(0, 0), b = Point(2, 0);
  const gobject_ptr distance =
      Engine().add_distance(a->GetGeometry().Get(), b->GetGeometry().Get(), Real(2));
  ASSERT_TRUE(distance);
  Settle();
  znAppletSettings settings = document.appletSettings;
  settings.simulationEnabled = true;
  {
    znAppletGeneratorVisitor noMechanism(&document, settings, znAppletGeneratorVisitor::kPage);
    ASSERT_TRUE(noMechanism.model);
    EXPECT_FALSE(noMechanism.model->simulation);
  }
  MechanicsModel& mechanics = *document.EnsureMechanicsModel();
  ASSERT_TRUE(mechanics.AddObject(gobject_ptr(new FreeConstraint(distance, mechanics))));
  for (const bool enabled : {false, true}) {
    settings.simulationEnabled = enabled;
    znAppletGeneratorVisitor generator(&document, settings, znAppletGeneratorVisitor::kPage);
    ASSERT_TRUE(generator.model);
    EXPECT_EQ(generator.model->simulation, enabled);
    EXPECT_EQ(generator.model->timeVariable.AsString(15),
              enabled ? mechanics.TimeSymbol().AsString(15) : L"0");
  }
}

// The page's builders run as the driver runs them.
class PageBuilder : public znJavaScriptGeneratorVisitor {
 public:
  PageBuilder(znDoc* doc, const znAppletSettings& records)
      : znJavaScriptGeneratorVisitor(doc, records, false, CEString(), false) {}
  void Build() { BuildModel(true); }
};

// A point on the circle of radius 3 about the origin driven by its parameter t, the record of t
// a "Draggable" naming the point and the circle: the builder finds both and makes the control.
class DraggableRecordTest : public DocFigure {};

TEST_F(DraggableRecordTest, ThePointOfTheRecordIsDraggedAlongItsCircle) {
  QUIRELLE_REQUIRE_BROWSER();
  const SymScalar t = UserVariable(L"t", 0.5);
  const auto centre = Point(0, 0), through = Point(3, 0), moving = Point(2, 2);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  ASSERT_TRUE(
      Engine().add_point_proportional(moving->GetGeometry().Get(), circle->GetGeometry().Get(), t));
  Settle();
  variable_array snapshot;
  document.GetVariableValues(snapshot);
  std::int32_t index = -1;
  for (std::int32_t i = 0; i < snapshot.count(); ++i)
    if (snapshot.name_at(i).ToString() == L"t") index = i;
  ASSERT_GE(index, 0);
  znAppletSettings settings;
  znExportVariableSettings record(L"t", L"t", 4, true, false);
  record.variableIndex = index;
  record.handleSize = ZQReal(4);
  record.pointObject = moving->GetGeometry();
  record.pathObject = circle->GetGeometry();
  settings.SetInputSettings(record);
  PageBuilder page(&document, settings);
  page.Build();
  ASSERT_EQ(page.model->inputs.size(), 1u);
  auto* point = dynamic_cast<AppletGeometryPoint*>(
      page.model->objects.FindByGraphObject(moving->GetGeometry().Get()));
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(point->draggable);
  page.model->canvasWidth = 400;
  page.model->canvasHeight = 400;
  const std::string script = "window.__read = function() { return [t, " +
                             ToUtf8(point->GetXName()) + ", " + ToUtf8(point->GetYName()) +
                             "]; };\n" + R"(
window.__drags = [
  {from: 0, moves: [{wx: 1, wy: 2}]},
  {from: 0, moves: [{wx: -2.5, wy: 0.4}, {wx: 0.3, wy: -3.2}]}
];
)";
  const BrowserReport report = Open(*page.model, script, "drag.js", "draggable-record.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  for (int n = 0; n < 2; ++n) {
    const std::vector<double> v =
        JsonNumbers(ReportField(report.json, "values.drag" + std::to_string(n)));
    ASSERT_EQ(v.size(), 3u) << report.json;
    EXPECT_NEAR(std::hypot(v[1], v[2]), 3, 1e-9) << n;
    EXPECT_NE(v[0], 0.5) << n;
  }
}

}  // namespace app_drag_mechanics_test
