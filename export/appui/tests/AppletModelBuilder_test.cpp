// The model builder over solved figures: what each operation shares, orders and copies, and the
// figures' points, curves, polygons, traces and pictures made as app objects, whose programs node
// and chromium run to the program's own values.
#include "export/appmodel/AppletModelBuilder.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/znImageLimits.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "export/appmodel/AppletGeometryArc.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryConic.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPicture.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryPolygon.h"
#include "export/appmodel/AppletGeometryTrace.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletGeometryPictureImage.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/ControlledVisibilityVertex.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymGCurvilinearPolygon.h"
#include "geometry/symbolic/SymGNgon.h"
#include "view/tests/support/ViewWindowTest.h"

namespace applet_model_builder_test {

SymScalar UserVariable(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), true);
}

SymScalar Int(int value) {
  return SymScalar(value);
}

std::string Runtime() {
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A solved figure with user variables, and a model made from it through the builder.
class BuiltFigure {
 public:
  BuiltFigure() : model(GeometryAppletModel::Create(engine)), build(*model) {}

  SymScalar Variable(const wchar_t* name, double value) {
    SymScalar v = UserVariable(name, value);
    engine.variables().variables().Add(v);
    variables[name] = v;
    return v;
  }
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  void Set(const wchar_t* name, double value) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, variables[name]);
    values.set_value(0, ZQReal(value));
    values.set_flag(0, 0);
    engine.set_variable_values(values);
  }
  // The object drawn as an item of the figure.
  template <class Object>
  Object* Drawn(Object* object) {
    EXPECT_NE(object, nullptr);
    model->AddItemObject(object);
    return object;
  }
  std::wstring Program() {
    std::wstring program, head, tail;
    AppletProgramWriterFactory()
        .MakeJavaScriptWriter(*model, L"built", true, false)
        ->WriteJavaScriptApp(program, head, tail);
    page = head + program;
    pageTail = tail;
    return program;
  }

  SymFigureEngine engine;
  std::unique_ptr<GeometryAppletModel> model;
  AppletModelBuilder build;
  std::map<std::wstring, SymScalar> variables;
  std::wstring page, pageTail;
};

// The program's own numbers for every point's X and Y and every circle's X, Y and R, by the
// names the app gives them.
std::map<std::string, double> ProgramValues(const GeometryAppletModel& model) {
  std::map<std::string, double> values;
  for (std::size_t i = 0; i < model.objects.size(); ++i) {
    AppletGeometryObject& object = model.objects[i];
    const std::string name = ToUtf8(object.name);
    if (dynamic_cast<SymScalarAppletGeometryPoint*>(&object)) {
      const s_point p = object.key->position();
      values[name + "X"] = p.x.value;
      values[name + "Y"] = p.y.value;
    } else if (dynamic_cast<SymScalarAppletGeometryCircle*>(&object)) {
      const s_circle c = object.key->as_circle();
      values[name + "X"] = c.centre.x.value;
      values[name + "Y"] = c.centre.y.value;
      values[name + "R"] = c.radius.value;
    }
  }
  return values;
}

// Every X, Y or R number the program declares: a point function's X and Y are functions.
std::set<std::string> DeclaredCoordinates(const GeometryAppletModel& model,
                                          const std::wstring& program) {
  std::set<std::string> functions;
  for (std::size_t i = 0; i < model.objects.size(); ++i)
    if (dynamic_cast<SymScalarAppletGeometryPointFunction*>(&model.objects[i]))
      for (const char* suffix : {"X", "Y"})
        functions.insert(ToUtf8(model.objects[i].name) + suffix);
  std::set<std::string> names;
  const std::string text = ToUtf8(program);
  for (const auto& m : TextPattern("var (JGOB[0-9]+[XYR]) =").SearchAll(text))
    if (!functions.count(m[1])) names.insert(m[1]);
  return names;
}

// Runs the program over the runtime in node with the script after it; the output's lines.
std::vector<std::string> RunInNode(const std::wstring& program, const std::string& script) {
  const std::string runtime = Runtime();
  EXPECT_FALSE(runtime.empty());
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/built.js", ToUtf8(program) + runtime + script);
  const ProgramRun run = RunProgram({"node", folder + "/built.js"});
  RemoveFolder(folder);
  EXPECT_EQ(run.status, 0) << run.output << ToUtf8(program);
  std::vector<std::string> lines;
  std::istringstream in(run.output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One line of "name value" pairs for the names, printed to 17 digits.
std::string PrintNames(const std::map<std::string, double>& names) {
  std::string script = "console.log([";
  for (const auto& [name, value] : names) {
    (void)value;
    script += "'" + name + " ' + " + name + ".toPrecision(17), ";
  }
  return script + "].join(' '));\n";
}

std::map<std::string, double> ParseNames(const std::string& line) {
  std::map<std::string, double> values;
  std::istringstream in(line);
  std::string name;
  double value = 0;
  while (in >> name >> value) values[name] = value;
  return values;
}

void ExpectSameValues(const std::map<std::string, double>& got,
                      const std::map<std::string, double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (const auto& [name, value] : want) {
    ASSERT_TRUE(got.count(name)) << name;
    EXPECT_NEAR(got.at(name), value, 1e-9) << name;
  }
}

using app_test::Text;

std::vector<std::string> Names(const GeometryAppletModel& model) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < model.objects.size(); ++i)
    names.push_back(ToUtf8(model.objects[i].name));
  return names;
}

// Points shared by their graph object, every object after those it names, and what the builder
// cannot read left out with nothing added.
TEST(AppletModelBuilder, PointsAreSharedAndComeBeforeWhatNamesThem) {
  BuiltFigure f;
  const gobject_ptr p = f.Point(0, 0), q = f.Point(3, 0), r = f.Point(3, 2);
  const gobject_ptr pq = f.engine.add_segment(p.Get(), q.Get(), true);
  const gobject_ptr qr = f.engine.add_vector(q.Get(), r.Get(), true);
  const gobject_ptr circle = f.engine.add_circle(p.Get(), q.Get(), true);
  const gobject_ptr arc = f.engine.add_arc(circle.Get());
  f.engine.add_curve_point(arc.Get(), q.Get(), 0);
  f.engine.add_curve_point(arc.Get(), r.Get(), -1);
  ASSERT_TRUE(f.Solve());

  // Refused: nothing, a circle as a point, a point as a segment, a circle as a line or an arc,
  // a line as a circle.
  EXPECT_EQ(f.build.AddPoint(nullptr), nullptr);
  EXPECT_EQ(f.build.AddPoint(circle.Get()), nullptr);
  EXPECT_EQ(f.build.AddLineSegment(p.Get(), false), nullptr);
  EXPECT_EQ(f.build.AddInfiniteLine(circle.Get(), false), nullptr);
  EXPECT_EQ(f.build.AddArc(circle.Get()), nullptr);
  EXPECT_EQ(f.build.AddCircle(pq.Get(), false), nullptr);
  EXPECT_EQ(f.build.AddConic(circle.Get(), false), nullptr);
  EXPECT_EQ(f.build.AddPointTrace(circle.Get(), nullptr), nullptr);
  EXPECT_TRUE(f.model->objects.empty());

  auto* first = f.build.AddLineSegment(pq.Get(), true);
  auto* second = f.build.AddLineSegment(qr.Get(), false);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Names(*f.model),
            (std::vector<std::string>{"JGOB0", "JGOB1", "JGOB2", "JGOB3", "JGOB4"}));
  EXPECT_TRUE(first->builderFlag);
  EXPECT_FALSE(second->builderFlag);
  // The second segment starts at the first one's end point: JGOB1, made once.
  EXPECT_EQ(Text([&](CodeIndent& w) { second->WriteJavaScriptDraw(w, L"ctx"); }),
            "drawLine(TranMat, ctx, JGOB1X, JGOB1Y, JGOB3X, JGOB3Y, \"#000000\", 1, 0);\n");
  EXPECT_EQ(first->key.Get(), pq.Get());
  EXPECT_EQ(f.model->objects.FindByGraphObject(q.Get()), &f.model->objects[1]);

  // A labelled point already made takes the label; no object is added.
  AppletGeometryPoint* labelled = f.build.AddLabeledPoint(q.Get(), L"Q");
  EXPECT_EQ(labelled, &f.model->objects[1]);
  EXPECT_TRUE(labelled->showLabel);
  EXPECT_EQ(labelled->label, L"Q");
  EXPECT_EQ(f.model->objects.size(), 5u);

  // The arc, then its point function with the next name; the parameter is the arc's.
  SymScalarAppletGeometryArc* built = f.build.AddArc(arc.Get());
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->name, L"JGOB5");
  ASSERT_NE(built->pointFunction, nullptr);
  EXPECT_EQ(built->pointFunction->name, L"JGOB6");
  EXPECT_EQ(built->parameterText, L"JGOB5T");
  EXPECT_TRUE(built->wrap);

  // A point trace after its point, which is the one already made; the axis has no key.
  auto* trace = f.build.AddPointTrace(r.Get(), nullptr);
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->tracedPoint, &f.model->objects[3]);
  EXPECT_EQ(trace->name, L"JGOB7");
  auto* axis = f.build.AddAxis(nullptr);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->key.Get(), nullptr);
  EXPECT_FALSE(axis->HasVisibilityCondition());
  EXPECT_EQ(f.model->objects.size(), 9u);
}

// A condition set on the figure's object reaches the app object as its Vis test; without one,
// or after it was cleared, the object draws unconditionally.
TEST(AppletModelBuilder, ConditionsAreCopiedOnlyWhereTheFigureSetsThem) {
  BuiltFigure f;
  const SymScalar k = f.Variable(L"k", 1);
  const gobject_ptr p = f.Point(0, 0), q = f.Point(2, 0), r = f.Point(1, 1);
  const gobject_ptr circle = f.engine.add_circle(p.Get(), q.Get(), true);
  const gobject_ptr line = f.engine.add_line(Int(0), Int(1), Int(-1), true);
  f.engine.set_condition(*q, k - Int(2));
  f.engine.set_condition(*circle, k);
  f.engine.set_condition(*line, k);
  f.engine.clear_condition(*line);
  ASSERT_TRUE(f.Solve());
  AppletGeometryPoint* plain = f.build.AddPoint(p.Get());
  AppletGeometryPoint* shown = f.build.AddPoint(q.Get());
  auto* round = f.build.AddCircle(circle.Get(), true);
  auto* straight = f.build.AddInfiniteLine(line.Get(), false);
  auto* traced = f.build.AddPointTrace(r.Get(), circle.Get());
  auto* stepped = f.build.AddTrace(k, ZQReal(0), ZQReal(1), ZQReal(10), nullptr);
  ASSERT_TRUE(plain && shown && round && straight && traced && stepped);
  struct Case {
    AppletGeometryObject* object;
    bool conditional;
  };
  for (const Case& c : {Case{plain, false}, Case{shown, true}, Case{round, true},
                        Case{straight, false}, Case{traced, true}, Case{stepped, false}}) {
    SCOPED_TRACE(ToUtf8(c.object->name));
    EXPECT_EQ(c.object->HasVisibilityCondition(), c.conditional);
    SymScalarList variables;
    c.object->BuildFromSymbolic(variables);
    const std::string vis = ToUtf8(c.object->GetVisibilityName());
    bool named = false;
    SymScalarListIterator each(variables);
    for (const SymScalar* v = each.First(); v; v = each.Next())
      named = named || ToUtf8(v->Node()->PrintJava(1)).find(vis) != std::string::npos;
    EXPECT_EQ(named, c.conditional);
    EXPECT_EQ(
        Text([&](CodeIndent& w) { c.object->WriteJavaScriptDraw(w, L"ctx"); }).find("if (" + vis),
        c.conditional && c.object != traced ? 0u : std::string::npos);
  }
  EXPECT_TRUE(round->builderFlag);
  // The copy is the figure's own condition.
  const auto* part = dynamic_cast<const ControlledVisibilityVertex*>(q.Get());
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(ToUtf8(static_cast<SymScalarAppletGeometryPoint*>(shown)
                       ->visibilityCondition.Node()
                       ->PrintLinear(15)),
            ToUtf8(part->ConditionOrOne().Node()->PrintLinear(15)));
  EXPECT_NE(ToUtf8(part->ConditionOrOne().Node()->PrintLinear(15)).find('k'), std::string::npos);
}

// The conic's six, computed by node, vanish on the figure's conic.
TEST(AppletModelBuilder, NodeComputesACentralConicThatPassesThroughItsPoints) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  for (const conic_type type : {conic_type::ellipse, conic_type::hyperbola}) {
    SCOPED_TRACE(static_cast<int>(type));
    BuiltFigure f;
    const SymScalar a = f.Variable(L"a", 3);
    const gobject_ptr f1 = f.Point(-1, 0.5), f2 = f.Point(2, 1), on = f.Point(0.5, 3);
    ASSERT_TRUE(f.engine.add_coordinate(f2.Get(), a, Int(1)));
    const gobject_ptr conic = f.engine.add_central_conic(f1.Get(), f2.Get(), on.Get(), type, true);
    ASSERT_TRUE(conic);
    ASSERT_TRUE(f.Solve());
    auto* built = f.Drawn(f.build.AddConic(conic.Get(), true));
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->builderFlag);
    const std::wstring program = f.Program();
    const std::string n = ToUtf8(built->name);
    const std::vector<std::string> lines =
        RunInNode(program, "\ncomputeGeometry();\nconsole.log([" + n + "A, " + n + "B, " + n +
                               "C, " + n + "D, " + n + "E, " + n +
                               "F].map(function(v) { return v.toPrecision(17); })"
                               ".join(' '));\n");
    ASSERT_EQ(lines.size(), 1u);
    std::istringstream in(lines[0]);
    double k[6] = {};
    for (double& v : k) in >> v;
    ASSERT_TRUE(in) << lines[0];
    const double scale = std::max({std::fabs(k[0]), std::fabs(k[1]), std::fabs(k[2])});
    ASSERT_GT(scale, 0);
    for (const double t : {0.3, 1.1, 2.0, 4.2}) {
      const s_point p = conic->point_at(ZQReal(t));
      if (!std::isfinite(p.x.value) || !std::isfinite(p.y.value)) continue;
      const double x = p.x.value, y = p.y.value;
      const double residual =
          k[0] * x * x + k[1] * x * y + k[2] * y * y + k[3] * x + k[4] * y + k[5];
      EXPECT_NEAR(residual / (scale * (1 + x * x + y * y)), 0, 1e-9) << t;
    }
  }
}

// A(0, 0) and B(a, 0), the circle about A through B, the point P on it, the segment BP and the
// arc of the circle from B to P, made through the builder. Unpinned, P is free on the circle and
// follows it as it grows; pinned, the infinite line AP at 60 degrees places it.
struct CircleFigure : BuiltFigure {
  explicit CircleFigure(bool pinned = false) {
    const SymScalar a = Variable(L"a", 2);
    A = Point(0, 0);
    B = Point(2, 0.1);
    P = Point(1.1, 1.7);
    EXPECT_TRUE(engine.add_coordinate(A.Get(), Int(0), Int(0)));
    EXPECT_TRUE(engine.add_coordinate(B.Get(), a, Int(0)));
    circle = engine.add_circle(A.Get(), B.Get(), true);
    EXPECT_TRUE(engine.add_incidence(P.Get(), circle.Get()));
    segment = engine.add_segment(B.Get(), P.Get(), true);
    if (pinned) {
      line = engine.add_line(Int(1), Int(-1), Int(0), true);
      EXPECT_TRUE(engine.add_incidence(A.Get(), line.Get()));
      EXPECT_TRUE(engine.add_incidence(P.Get(), line.Get()));
      EXPECT_TRUE(engine.add_direction(line.Get(), Int(60), true));
    }
    arc = engine.add_arc(circle.Get());
    EXPECT_TRUE(arc);
    engine.add_curve_point(arc.Get(), B.Get(), 0);
    engine.add_curve_point(arc.Get(), P.Get(), -1);
    EXPECT_TRUE(Solve());
    Drawn(build.AddCircle(circle.Get(), false));
    Drawn(build.AddLineSegment(segment.Get(), false));
    if (pinned) infinite = Drawn(build.AddInfiniteLine(line.Get(), false));
    built = Drawn(build.AddArc(arc.Get()));
    // The points last, so that they are drawn over the lines through them.
    pointA = Drawn(build.AddPoint(A.Get()));
    Drawn(build.AddLabeledPoint(B.Get(), L"B"));
    Drawn(build.AddPoint(P.Get()));
  }
  gobject_ptr A, B, P, circle, segment, line, arc;
  SymScalarAppletGeometryInfiniteLine* infinite = nullptr;
  SymScalarAppletGeometryArc* built = nullptr;
  AppletGeometryPoint* pointA = nullptr;
};

// The main road's triangle: BC = a, CA = b, AB = c as user variables at (4, 5, 6).
struct TriangleFigure : BuiltFigure {
  TriangleFigure() {
    const SymScalar a = Variable(L"a", 4), b = Variable(L"b", 5), c = Variable(L"c", 6);
    A = Point(0, 0);
    B = Point(6, 0.2);
    C = Point(1, 4);
    EXPECT_TRUE(engine.add_distance(B.Get(), C.Get(), a));
    EXPECT_TRUE(engine.add_distance(C.Get(), A.Get(), b));
    EXPECT_TRUE(engine.add_distance(A.Get(), B.Get(), c));
    EXPECT_TRUE(Solve());
    for (const gobject_ptr& side :
         {engine.add_segment(A.Get(), B.Get(), false), engine.add_segment(B.Get(), C.Get(), false),
          engine.add_segment(C.Get(), A.Get(), false)})
      Drawn(build.AddLineSegment(side.Get(), false));
    EXPECT_TRUE(Solve());
    pointA = Drawn(build.AddLabeledPoint(A.Get(), L"A"));
    Drawn(build.AddLabeledPoint(B.Get(), L"B"));
    Drawn(build.AddLabeledPoint(C.Get(), L"C"));
  }
  gobject_ptr A, B, C;
  AppletGeometryPoint* pointA = nullptr;
};

double Hypot(const std::map<std::string, double>& v, const std::string& p, const std::string& q) {
  return std::hypot(v.at(p + "X") - v.at(q + "X"), v.at(p + "Y") - v.at(q + "Y"));
}

// Every coordinate global the program declares equals the program's own number, at a = 2 and
// again at a = 3; the arc's samples run from B to P on the circle, and the line, when there is
// one, passes through A and P.
void CheckCircleFigureInNode(bool pinned) {
  CircleFigure f(pinned);
  ASSERT_TRUE(f.built && f.pointA);
  ASSERT_EQ(f.infinite != nullptr, pinned);
  const std::wstring program = f.Program();
  std::map<std::string, double> want[2] = {ProgramValues(*f.model), {}};
  std::set<std::string> expected;
  for (const auto& [name, value] : want[0]) expected.insert(name);
  EXPECT_EQ(DeclaredCoordinates(*f.model, program), expected);
  // The circle, the segment's ends and the segment, the line when pinned, the arc and its point
  // function, then A.
  ASSERT_EQ(f.model->objects.size(), pinned ? 8u : 7u) << ToUtf8(program);
  const std::string arc = ToUtf8(f.built->GetPointsName());
  std::string ends = "console.log([" + arc + "[0].x, " + arc + "[0].y, " + arc + "[" + arc +
                     ".length - 1].x, " + arc + "[" + arc + ".length - 1].y";
  if (pinned) {
    const std::string line = ToUtf8(f.infinite->name);
    ends += ", " + line + "A, " + line + "B, " + line + "C";
  }
  ends += "].map(function(v) { return v.toPrecision(17); }).join(' '));\n";
  const std::string print = PrintNames(want[0]) + ends;
  const std::vector<std::string> lines =
      RunInNode(program, "\ncomputeGeometry();\n" + print + "a = 3; computeGeometry();\n" + print);
  ASSERT_EQ(lines.size(), 4u);
  f.Set(L"a", 3);
  ASSERT_TRUE(f.Solve());
  want[1] = ProgramValues(*f.model);
  const std::string pointB = ToUtf8(f.model->objects[1].name),
                    pointP = ToUtf8(f.model->objects[2].name),
                    round = ToUtf8(f.model->objects[0].name), pointA = ToUtf8(f.pointA->name);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "a = 2" : "a = 3");
    const std::map<std::string, double> got = ParseNames(lines[2 * run]);
    ExpectSameValues(got, want[run]);
    EXPECT_NEAR(want[run].at(pointB + "X"), run == 0 ? 2 : 3, 1e-9);
    EXPECT_NEAR(want[run].at(round + "R"), run == 0 ? 2 : 3, 1e-9);
    std::istringstream in(lines[2 * run + 1]);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, la = 0, lb = 0, lc = 0;
    in >> x0 >> y0 >> x1 >> y1;
    if (pinned) in >> la >> lb >> lc;
    ASSERT_TRUE(in) << lines[2 * run + 1];
    const std::map<std::string, double>& v = want[run];
    EXPECT_NEAR(x0, v.at(pointB + "X"), 1e-9);
    EXPECT_NEAR(y0, v.at(pointB + "Y"), 1e-9);
    EXPECT_NEAR(x1, v.at(pointP + "X"), 1e-9);
    EXPECT_NEAR(y1, v.at(pointP + "Y"), 1e-9);
    // P on the circle as the program draws it, at either value.
    EXPECT_NEAR(std::hypot(v.at(pointP + "X"), v.at(pointP + "Y")), run == 0 ? 2 : 3, 1e-9);
    EXPECT_NEAR(std::hypot(x1, y1), v.at(round + "R"), 1e-9);
    if (!pinned) continue;
    const double norm = std::hypot(la, lb);
    ASSERT_GT(norm, 0);
    for (const std::string& on : {pointA, pointP})
      EXPECT_NEAR((la * v.at(on + "X") + lb * v.at(on + "Y") + lc) / norm, 0, 1e-9) << on;
  }
}

// P free on the circle as it grows, and P placed on it by the line AP.
TEST(AppletModelBuilderFigures, NodeComputesTheCircleFigureAsTheProgramDoes) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  for (const bool pinned : {false, true}) {
    SCOPED_TRACE(pinned ? "P on the line AP" : "P free on the circle");
    CheckCircleFigureInNode(pinned);
  }
}

// The triangle's corners in node equal the program's positions, with sides 4, 5 and 6.
TEST(AppletModelBuilderFigures, NodeComputesTheTriangleAsTheProgramDoes) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  TriangleFigure f;
  const std::wstring program = f.Program();
  const std::map<std::string, double> want = ProgramValues(*f.model);
  ASSERT_EQ(want.size(), 6u);
  std::set<std::string> expected;
  for (const auto& [name, value] : want) expected.insert(name);
  EXPECT_EQ(DeclaredCoordinates(*f.model, program), expected);
  const std::vector<std::string> lines =
      RunInNode(program, "\ncomputeGeometry();\n" + PrintNames(want));
  ASSERT_EQ(lines.size(), 1u);
  const std::map<std::string, double> got = ParseNames(lines[0]);
  ExpectSameValues(got, want);
  const std::string a = ToUtf8(f.model->objects.FindByGraphObject(f.A.Get())->name),
                    b = ToUtf8(f.model->objects.FindByGraphObject(f.B.Get())->name),
                    c = ToUtf8(f.model->objects.FindByGraphObject(f.C.Get())->name);
  EXPECT_NEAR(Hypot(got, b, c), 4, 1e-9);
  EXPECT_NEAR(Hypot(got, c, a), 5, 1e-9);
  EXPECT_NEAR(Hypot(got, a, b), 6, 1e-9);
}

// Both figures' pages load in chromium with no page error, and the pixel where the world puts A
// has A's colour.
TEST(AppletModelBuilderFigures, ChromiumDrawsEachFigureWithItsPointAtA) {
  QUIRELLE_REQUIRE_BROWSER();
  CircleFigure circle;
  TriangleFigure triangle;
  struct Case {
    const char* name;
    BuiltFigure& figure;
    AppletGeometryPoint* a;
  };
  const std::string runtime = Runtime();
  ASSERT_FALSE(runtime.empty());
  for (const Case& c :
       {Case{"circle", circle, circle.pointA}, Case{"triangle", triangle, triangle.pointA}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.a, nullptr);
    c.figure.model->canvasWidth = 320;
    c.figure.model->canvasHeight = 240;
    c.a->lineRed = 200;
    c.a->lineGreen = 10;
    c.a->lineBlue = 20;
    c.a->pointSize = ZQReal(4);
    c.figure.Program();
    // The world position of A as the page computed it, read when the case asks.
    const std::string position =
        "\nObject.defineProperty(window, '__positions', { get: function() "
        "{ return [[" +
        ToUtf8(c.a->GetXName()) + ", " + ToUtf8(c.a->GetYName()) + "]]; } });\n";
    const std::string folder = MakeWorkFolder();
    const std::string page = folder + "/" + c.name + ".html";
    WriteTextFile(page, ToUtf8(c.figure.page) + position + runtime + ToUtf8(c.figure.pageTail));
    const BrowserReport report =
        RunInBrowser(page, "pixels.js", ArtifactFolderOfCurrentTest() + "/" + c.name + ".png");
    RemoveFolder(folder);
    ASSERT_EQ(report.status, 0) << report.json;
    EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "values.pixels"), "[[200,10,20,255]]");
  }
}

// Whitespace-separated numbers of one output line.
std::vector<double> Numbers(const std::string& line) {
  std::vector<double> values;
  std::istringstream in(line);
  for (double v = 0; in >> v;) values.push_back(v);
  return values;
}

// Curves keep one object each, after their moving point; an arc on a curve of formulas makes the
// curve first, once; a polygon's vertices and arcs and an n-gon's vertices come before it; the
// pictures take the page's ids in turn.
TEST(AppletModelBuilder, CurvesPolygonsAndPicturesComeAfterWhatTheyUse) {
  BuiltFigure f;
  const SymScalar a = f.Variable(L"a", 1.5);
  const SymScalar t(std::wstring(L"t"), ZQReal(0), false), x(std::wstring(L"x"), ZQReal(0), false);
  const gobject_ptr curve =
      f.engine.add_parametric_curve(cos(t), sin(Int(2) * t), t, ZQReal(0), ZQReal(2 * M_PI));
  const gobject_ptr graph = f.engine.add_function_on_domain(a * x * x, x, ZQReal(-2), ZQReal(2));
  const gobject_ptr parabola =
      f.engine.add_parametric_curve(t, (t * t) / Int(2), t, ZQReal(-3), ZQReal(3));
  const gobject_ptr p = f.Point(-1, 0.5), q = f.Point(2, 2);
  const gobject_ptr arc = f.engine.add_arc(parabola.Get());
  ASSERT_TRUE(curve && graph && parabola && arc);
  f.engine.add_curve_point(arc.Get(), p.Get(), 0);
  f.engine.add_curve_point(arc.Get(), q.Get(), -1);
  const gobject_ptr centre = f.Point(5, 0), corner = f.Point(6, 0);
  ASSERT_TRUE(f.Solve());

  EXPECT_EQ(f.build.AddCurve(p.Get(), false), nullptr);
  EXPECT_EQ(f.build.AddPolygon(p.Get()), nullptr);
  EXPECT_EQ(f.build.AddNgon(curve.Get()), nullptr);
  EXPECT_TRUE(f.model->objects.empty());
  auto* drawn = f.build.AddCurve(curve.Get(), true);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(Names(*f.model), (std::vector<std::string>{"JGOB0", "JGOB1"}));
  EXPECT_EQ(drawn->key.Get(), curve.Get());
  EXPECT_TRUE(drawn->builderFlag);
  EXPECT_EQ(dynamic_cast<SymScalarAppletGeometryFunction*>(drawn), nullptr);
  ASSERT_EQ(drawn->point, &f.model->objects[0]);
  EXPECT_TRUE(drawn->point->fixed);
  EXPECT_EQ(drawn->point->key.Get(), nullptr);
  EXPECT_EQ(drawn->sampleCount, 150);
  EXPECT_EQ(drawn->GetEnd().value, 2 * M_PI);
  EXPECT_EQ(f.build.AddCurve(curve.Get(), false), drawn);
  EXPECT_EQ(f.model->objects.size(), 2u);
  auto* function =
      dynamic_cast<SymScalarAppletGeometryFunction*>(f.build.AddCurve(graph.Get(), false));
  ASSERT_NE(function, nullptr);
  EXPECT_TRUE(function->boundedDomain);
  EXPECT_EQ(ToUtf8(function->ParameterText()), "x");

  // The arc's carrier, then the arc and its point function; a second arc reuses the carrier.
  SymScalarAppletGeometryArc* piece = f.build.AddArc(arc.Get());
  ASSERT_NE(piece, nullptr);
  auto* carrier = dynamic_cast<SymScalarAppletGeometryParametricCurve*>(&f.model->objects[5]);
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->key.Get(), parabola.Get());
  EXPECT_EQ(piece->name, L"JGOB6");
  EXPECT_FALSE(piece->wrap);
  ASSERT_NE(f.build.AddArc(arc.Get()), nullptr);
  EXPECT_EQ(f.model->objects.size(), 10u);

  // Side counts of 5 and 4.6: the figure keeps the whole count, 5 and 4, and the polygon has as
  // many vertices, in vertex order, after them.
  for (const auto& [count, corners] : {std::pair<double, std::size_t>{5.0, 5}, {4.6, 4}}) {
    SCOPED_TRACE(count);
    const gobject_ptr ngon =
        f.engine.add_regular_polygon(centre.Get(), corner.Get(), SymScalar(ZQReal(count)));
    ASSERT_TRUE(ngon);
    const std::size_t before = f.model->objects.size();
    auto* polygon = f.build.AddNgon(ngon.Get());
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->elements.size(), corners);
    EXPECT_EQ(polygon->elements[0].vertex, f.model->objects.FindByGraphObject(corner.Get()));
    for (const AppletGeometryPolygon::Element& e : polygon->elements) {
      EXPECT_EQ(e.kind, AppletGeometryPolygon::kVertex);
      ASSERT_NE(e.vertex, nullptr);
    }
    EXPECT_EQ(&f.model->objects[f.model->objects.size() - 1], polygon);
    EXPECT_LE(f.model->objects.size(), before + 6);
  }

  // Two pictures: ids in turn, each image kept once under its id; no key.
  const std::size_t before = f.model->objects.size();
  s_region box;
  box.left = ZQReal(1);
  box.top = ZQReal(4);
  box.right = ZQReal(3);
  box.bottom = ZQReal(2);
  auto* first = f.build.AddPicture(L"AAAA", box, nullptr);
  auto* second = f.build.AddPicture(L"BBBB", box, curve.Get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->elementId, L"vqImage_0");
  EXPECT_EQ(second->elementId, L"vqImage_1");
  EXPECT_EQ(f.model->pictureCounter, 2);
  EXPECT_EQ(f.model->imageData,
            (std::map<CEString, CEString>{{L"vqImage_0", L"AAAA"}, {L"vqImage_1", L"BBBB"}}));
  EXPECT_EQ(first->key.Get(), nullptr);
  EXPECT_EQ(f.model->objects.size(), before + 2);
  EXPECT_EQ(Text([&](CodeIndent& w) { first->WriteJavaScriptBounds(w); }),
            "wrld.extend(1.000000, 4.000000);\nwrld.extend(3.000000, 2.000000);\n");
}

// The figure's curve (cos t, sin 2t), its graph y = a·x² on [-2, 2] and an arc of the parabola
// (t, t²/2) made through the builder: node's coordinate functions give the figure's points at
// a = 1.5 and a = 2, the arc's samples lie on the parabola from its first point to its last, and
// the world holds the graph.
TEST(AppletModelBuilderFigures, NodeSamplesTheBuiltCurvesOnTheFiguresCurves) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  BuiltFigure f;
  const SymScalar a = f.Variable(L"a", 1.5);
  const SymScalar t(std::wstring(L"t"), ZQReal(0), false), x(std::wstring(L"x"), ZQReal(0), false);
  const gobject_ptr curve =
      f.engine.add_parametric_curve(cos(t), sin(Int(2) * t), t, ZQReal(0), ZQReal(2 * M_PI));
  const gobject_ptr graph = f.engine.add_function_on_domain(a * x * x, x, ZQReal(-2), ZQReal(2));
  const gobject_ptr parabola =
      f.engine.add_parametric_curve(t, (t * t) / Int(2), t, ZQReal(-3), ZQReal(3));
  const gobject_ptr p = f.Point(-1, 0.5), q = f.Point(2, 2);
  const gobject_ptr arc = f.engine.add_arc(parabola.Get());
  ASSERT_TRUE(curve && graph && parabola && arc);
  f.engine.add_curve_point(arc.Get(), p.Get(), 0);
  f.engine.add_curve_point(arc.Get(), q.Get(), -1);
  ASSERT_TRUE(f.Solve());
  auto* drawnCurve = f.Drawn(f.build.AddCurve(curve.Get(), false));
  auto* drawnGraph = f.Drawn(f.build.AddCurve(graph.Get(), false));
  auto* drawnArc = f.Drawn(f.build.AddArc(arc.Get()));
  ASSERT_TRUE(drawnCurve && drawnGraph && drawnArc);
  const std::wstring program = f.Program();
  const double ts[] = {-1.2, 0, 0.7, 2.5, 5.9};
  std::string calls = "function show(v) { return v.toPrecision(17); }\n";
  const std::string cx = ToUtf8(drawnCurve->GetXName()), cy = ToUtf8(drawnCurve->GetYName()),
                    gy = ToUtf8(drawnGraph->GetYName()),
                    arcPoints = ToUtf8(drawnArc->GetPointsName());
  const std::string sample = "console.log([" + std::string("-1.2, 0, 0.7, 2.5, 5.9") +
                             "].map(function(v) { return [" + cx + "(v), " + cy + "(v), " + gy +
                             "(v)].map(show).join(' '); }).join(' '));\n";
  const std::string arcLine =
      "console.log(" + arcPoints + ".length, " + arcPoints +
      ".map(function(p) { return show(p.x) + ' ' + show(p.y); }).join(' '));\n";
  const std::string world =
      "var box = new BoundingBox(); setMinBounds(box);\n"
      "console.log([box.left, box.right, box.bottom, box.top].map(show).join(' '));\n";
  const std::vector<std::string> lines =
      RunInNode(program, calls + "computeGeometry();\n" + sample + arcLine + world +
                             "a = 2; computeGeometry();\n" + sample);
  ASSERT_EQ(lines.size(), 4u);
  auto* figureCurve = dynamic_cast<SymGAbstractParametricCurve*>(curve.Get());
  auto* figureGraph = dynamic_cast<SymGAbstractParametricCurve*>(graph.Get());
  ASSERT_TRUE(figureCurve && figureGraph);
  for (const int run : {0, 3}) {
    SCOPED_TRACE(run == 0 ? "a = 1.5" : "a = 2");
    if (run == 3) {
      f.Set(L"a", 2);
      ASSERT_TRUE(f.Solve());
    }
    const std::vector<double> got = Numbers(lines[run]);
    ASSERT_EQ(got.size(), 15u) << lines[run];
    for (std::size_t i = 0; i < 5; ++i) {
      const ZQReal v(ts[i]);
      const SymPoint on = figureCurve->PointAt(SymScalar(v));
      EXPECT_NEAR(got[3 * i], on.GetX().ValueAt(t, v).value, 1e-9) << ts[i];
      EXPECT_NEAR(got[3 * i + 1], on.GetY().ValueAt(t, v).value, 1e-9) << ts[i];
      EXPECT_NEAR(got[3 * i + 2], figureGraph->PointAt(SymScalar(v)).GetY().Value().value, 1e-9)
          << ts[i];
    }
  }
  // The arc from P to Q along the parabola, as the program placed them.
  const std::vector<double> samples = Numbers(lines[1]);
  ASSERT_GE(samples.size(), 3u);
  const std::size_t n = static_cast<std::size_t>(samples[0]);
  ASSERT_EQ(samples.size(), 1 + 2 * n);
  ASSERT_GT(n, 10u);
  const s_point from = p->position(), to = q->position();
  EXPECT_NEAR(samples[1], from.x.value, 1e-9);
  EXPECT_NEAR(samples[2], from.y.value, 1e-9);
  EXPECT_NEAR(samples[2 * n - 1], to.x.value, 1e-9);
  EXPECT_NEAR(samples[2 * n], to.y.value, 1e-9);
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_NEAR(samples[2 + 2 * i], samples[1 + 2 * i] * samples[1 + 2 * i] / 2, 1e-9) << i;
  // The graph reaches x = ±2 and 1.5·4 = 6; the whole parabola (the arc's carrier) 4.5.
  const std::vector<double> box = Numbers(lines[2]);
  ASSERT_EQ(box.size(), 4u);
  EXPECT_NEAR(box[0], -3, 1e-9);
  EXPECT_NEAR(box[1], 3, 1e-9);
  EXPECT_NEAR(box[3], 6, 1e-9);
}

// A(0, 0), B(a, 0) and P on the circle about A through B at 60 degrees, with the arc from B to P:
// the sector A B P, its boundary walked along the arc forwards, and the same walked backwards.
struct SectorFigure : BuiltFigure {
  SectorFigure() {
    const SymScalar a = Variable(L"a", 2);
    A = Point(0, 0);
    B = Point(2, 0.1);
    P = Point(1.1, 1.7);
    EXPECT_TRUE(engine.add_coordinate(A.Get(), Int(0), Int(0)));
    EXPECT_TRUE(engine.add_coordinate(B.Get(), a, Int(0)));
    circle = engine.add_circle(A.Get(), B.Get(), true);
    EXPECT_TRUE(engine.add_incidence(P.Get(), circle.Get()));
    line = engine.add_line(Int(1), Int(-1), Int(0), true);
    EXPECT_TRUE(engine.add_incidence(A.Get(), line.Get()));
    EXPECT_TRUE(engine.add_incidence(P.Get(), line.Get()));
    EXPECT_TRUE(engine.add_direction(line.Get(), Int(60), true));
    arc = engine.add_arc(circle.Get());
    EXPECT_TRUE(arc);
    engine.add_curve_point(arc.Get(), B.Get(), 0);
    engine.add_curve_point(arc.Get(), P.Get(), -1);
    forward = Boundary({B, P, A}, 0);
    backward = Boundary({B, A, P}, 2);
    EXPECT_TRUE(Solve());
  }
  // The sides between the corners in turn, the one from the corner at index `along` on the arc.
  gobject_ptr Boundary(const std::vector<gobject_ptr>& corners, std::size_t along) {
    gobject_ptr polygon = engine.add_empty_polygon();
    auto& sides = static_cast<SymGCurvilinearPolygon&>(*polygon);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      gobject* from = corners[i].Get();
      gobject* to = corners[(i + 1) % corners.size()].Get();
      sides.sides.append(
          (i == along ? sides.make_curve_side(from, to, static_cast<SymGCurveApproximation&>(*arc))
                      : sides.make_side(from, to))
              .Get());
    }
    return polygon;
  }
  gobject_ptr A, B, P, circle, line, arc, forward, backward;
};

// node walks each sector's boundary through its corners at the program's positions and through
// the arc's samples, forwards for the side from B to P and backwards for the side from P to B.
TEST(AppletModelBuilderFigures, NodeWalksAPolygonThroughItsArcSideInTheSidesDirection) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  SectorFigure f;
  auto* forward = f.Drawn(f.build.AddPolygon(f.forward.Get()));
  auto* backward = f.Drawn(f.build.AddPolygon(f.backward.Get()));
  ASSERT_TRUE(forward && backward);
  ASSERT_EQ(forward->elements.size(), 3u);
  ASSERT_EQ(backward->elements.size(), 3u);
  EXPECT_EQ(forward->elements[0].kind, AppletGeometryPolygon::kArcSide);
  EXPECT_TRUE(forward->elements[0].forward);
  EXPECT_EQ(backward->elements[2].kind, AppletGeometryPolygon::kArcSide);
  EXPECT_FALSE(backward->elements[2].forward);
  // Every corner and arc before the polygon that walks it.
  for (auto* polygon : {forward, backward})
    for (const AppletGeometryPolygon::Element& e : polygon->elements) {
      const AppletGeometryObject* used = e.kind == AppletGeometryPolygon::kVertex
                                             ? static_cast<const AppletGeometryObject*>(e.vertex)
                                             : e.arc;
      EXPECT_LT(std::stoi(ToUtf8(used->name).substr(4)),
                std::stoi(ToUtf8(polygon->name).substr(4)));
    }
  const std::string arcs[] = {ToUtf8(forward->elements[0].arc->GetPointsName()),
                              ToUtf8(backward->elements[2].arc->GetPointsName())};
  std::string script =
      "\nvar paths = [], path = null;\n"
      "var rec = { beginPath: function() { path = []; paths.push(path); },"
      " moveTo: function(x, y) { path.push(x, y); }, lineTo: function(x, y) { path.push(x, y); },"
      " fill: function() {}, stroke: function() {}, arc: function() {}, save: function() {},"
      " restore: function() {}, closePath: function() {} };\n"
      "computeGeometry();\n"
      "drawShapes(new Transform(1, 0, 0, 1, 0, 0), null, new BoundingBox(), rec);\n"
      "paths.forEach(function(p) { console.log(p.join(' ')); });\n";
  for (const std::string& points : arcs)
    script +=
        "console.log(" + points + ".map(function(p) { return p.x + ' ' + p.y; }).join(' '));\n";
  const std::vector<std::string> lines = RunInNode(f.Program(), script);
  ASSERT_EQ(lines.size(), 4u);
  const s_point a = f.A->position(), b = f.B->position(), p = f.P->position();
  EXPECT_NEAR(std::hypot(p.x.value, p.y.value), 2, 1e-9);
  const auto Corner = [](const s_point& c) { return std::vector<double>{c.x.value, c.y.value}; };
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "forwards" : "backwards");
    std::vector<double> arc = Numbers(lines[2 + k]);
    ASSERT_EQ(arc.size(), 300u);
    EXPECT_NEAR(arc[0], b.x.value, 1e-9);
    EXPECT_NEAR(arc[1], b.y.value, 1e-9);
    EXPECT_NEAR(arc[298], p.x.value, 1e-9);
    EXPECT_NEAR(arc[299], p.y.value, 1e-9);
    std::vector<double> want;
    const auto Append = [&want](const std::vector<double>& more) {
      want.insert(want.end(), more.begin(), more.end());
    };
    if (k == 0) {
      // Along the arc from B, then to P and A, and back to where the arc began.
      Append(arc);
      Append(Corner(p));
      Append(Corner(a));
      Append({arc[0], arc[1]});
    } else {
      // From B to A and P, back along the arc to B, and the closing line to B.
      Append(Corner(b));
      Append(Corner(b));
      Append(Corner(a));
      for (std::size_t i = 150; i-- > 0;) Append({arc[2 * i], arc[2 * i + 1]});
      Append(Corner(b));
    }
    const std::vector<double> got = Numbers(lines[k]);
    ASSERT_EQ(got.size(), want.size()) << lines[k];
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
  }
}

// A hexagon of a symbolic side count whose figure has only vertices 0 to 2: all six corners are
// made, the figure's three shared, and node places them on the circumcircle with equal sides.
TEST(AppletModelBuilderFigures, NodePlacesEveryVertexOfARegularPolygon) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  BuiltFigure f;
  const SymScalar n = f.Variable(L"n", 6);
  const gobject_ptr c = f.Point(1, 1), v = f.Point(3, 1);
  const gobject_ptr g = f.engine.add_regular_polygon_with_count(c.Get(), v.Get(), n, 0, 0, false);
  ASSERT_TRUE(g);
  auto* ngon = static_cast<SymGNgon*>(g.Get());
  f.engine.add_ngon_vertex_edge(v.Get(), g.Get(), 0);
  f.engine.add_ngon_vertices(ngon, 1, 2);
  ASSERT_TRUE(f.Solve());
  ASSERT_EQ(ngon->HighestIndex(), 2);
  auto* polygon = f.Drawn(f.build.AddNgon(g.Get()));
  ASSERT_NE(polygon, nullptr);
  ASSERT_EQ(polygon->elements.size(), 6u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(polygon->elements[i].vertex,
              f.model->objects.FindByGraphObject(ngon->VertexPoint(i)));
  std::string names;
  for (const AppletGeometryPolygon::Element& e : polygon->elements)
    names += ToUtf8(e.vertex->GetXName()) + ", " + ToUtf8(e.vertex->GetYName()) + ", ";
  const std::vector<std::string> lines =
      RunInNode(f.Program(), "computeGeometry();\nconsole.log([" + names + "].join(' '));\n");
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<double> got = Numbers(lines[0]);
  ASSERT_EQ(got.size(), 12u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(std::hypot(got[2 * i] - 1, got[2 * i + 1] - 1), 2, 1e-9);
    const int j = (i + 1) % 6;
    EXPECT_NEAR(std::hypot(got[2 * j] - got[2 * i], got[2 * j + 1] - got[2 * i + 1]), 2, 1e-9);
    if (i < 3) {
      const s_point at = ngon->VertexPoint(i)->position();
      EXPECT_NEAR(got[2 * i], at.x.value, 1e-9);
      EXPECT_NEAR(got[2 * i + 1], at.y.value, 1e-9);
    }
  }
}

// The lines through (t, 0) and (0, 1 - t), whose envelope the figure draws for t from 0 to 1:
// node draws each traced line where the program puts the line at that t, and t and the line are
// back at 0.3 afterwards.
TEST(AppletModelBuilderFigures, NodeDrawsTheEnvelopesLinesWhereTheProgramPutsThem) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  BuiltFigure f;
  const SymScalar t = f.Variable(L"t", 0.3);
  const gobject_ptr A = f.Point(0.3, 0), B = f.Point(0, 0.7);
  ASSERT_TRUE(f.engine.add_coordinate(A.Get(), t, Int(0)));
  ASSERT_TRUE(f.engine.add_coordinate(B.Get(), Int(0), Int(1) - t));
  const gobject_ptr line = f.engine.add_line(Int(1), Int(1), Int(-1), true);
  ASSERT_TRUE(f.engine.add_incidence(A.Get(), line.Get()));
  ASSERT_TRUE(f.engine.add_incidence(B.Get(), line.Get()));
  const gobject_ptr envelope = f.engine.add_envelope(line.Get(), t, ZQReal(0), ZQReal(1));
  ASSERT_TRUE(envelope);
  ASSERT_TRUE(f.Solve());
  auto* traced = f.build.AddInfiniteLine(line.Get(), false);
  auto* trace = f.Drawn(f.build.AddTrace(t, ZQReal(0), ZQReal(1), ZQReal(5), envelope.Get()));
  ASSERT_TRUE(traced && trace);
  trace->AddTracedObject(traced);
  const std::string n = ToUtf8(traced->name);
  const std::vector<std::string> lines =
      RunInNode(f.Program(),
                "\nvar drawn = [];\n"
                "drawInfiniteLine = function(w, m, c, a, b, k) { drawn.push([a, b, k]); };\n"
                "computeGeometry(); drawShapes(null, null, null, null);\n"
                "drawn.forEach(function(l) { console.log(l.join(' ')); });\n"
                "console.log(t, " +
                    n + "A, " + n + "B, " + n + "C);\n");
  ASSERT_EQ(lines.size(), 6u);
  const auto SameLine = [](const std::vector<double>& got, const s_line& want) {
    ASSERT_EQ(got.size(), 3u);
    const double scale = std::hypot(got[0], got[1]),
                 own = std::hypot(want.normal.x.value, want.normal.y.value);
    ASSERT_GT(scale, 0);
    // The same line whichever way its normal points.
    const double sign = got[0] * want.normal.x.value + got[1] * want.normal.y.value < 0 ? -1 : 1;
    EXPECT_NEAR(sign * got[0] / scale, want.normal.x.value / own, 1e-9);
    EXPECT_NEAR(sign * got[1] / scale, want.normal.y.value / own, 1e-9);
    EXPECT_NEAR(sign * got[2] / scale, want.c.value / own, 1e-9);
  };
  const std::vector<double> after = Numbers(lines[5]);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0], 0.3);
  SameLine({after[1], after[2], after[3]}, line->as_line());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    f.Set(L"t", i / 4.0);
    ASSERT_TRUE(f.Solve());
    SameLine(Numbers(lines[i]), line->as_line());
  }
}

// A picture through the builder with its image encoded for the page: the page embeds it once,
// under its id, and chromium draws its colour inside its rectangle.
TEST(AppletModelBuilderFigures, APictureIsEmbeddedOnceUnderItsId) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  BuiltFigure f;
  f.model->canvasWidth = 200;
  f.model->canvasHeight = 200;
  wxImage image(8, 6);
  image.SetRGB(wxRect(0, 0, 8, 6), 30, 160, 90);
  CEString text;
  ASSERT_TRUE(AppletPicturePngText(image, znImageLimits(), text));
  s_region box;
  box.left = ZQReal(-1);
  box.top = ZQReal(1);
  box.right = ZQReal(1);
  box.bottom = ZQReal(-1);
  auto* picture = f.Drawn(f.build.AddPicture(text, box, nullptr));
  ASSERT_NE(picture, nullptr);
  const std::wstring program = f.Program();
  const std::string page = ToUtf8(f.page + f.pageTail), data = ToUtf8(text);
  const std::size_t at = page.find(data);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(page.find(data, at + 1), std::string::npos);
  EXPECT_NE(page.find("<img id=\"vqImage_0\" style=\"display:none\" src=\"data:image/png;base64," +
                      data + "\""),
            std::string::npos);
  EXPECT_NE(ToUtf8(program).find("document.getElementById(\"vqImage_0\"), -1.000000, 1.000000, "
                                 "1.000000, -1.000000,"),
            std::string::npos);
  QUIRELLE_REQUIRE_BROWSER();
  const std::string folder = MakeWorkFolder();
  const std::string file = folder + "/picture.html";
  WriteTextFile(file, ToUtf8(f.page) + "\nvar __positions = [[0.2, -0.3]];\n" + Runtime() +
                          ToUtf8(f.pageTail));
  const BrowserReport report = RunInBrowser(file, "pixels.js");
  RemoveFolder(folder);
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]") << report.json;
  // The picture's own colour inside its rectangle.
  EXPECT_EQ(ReportField(report.json, "values.pixels"), "[[30,160,90,255]]") << report.json;
}

}  // namespace applet_model_builder_test
