// The drag handle, the point dragged on a path and the mechanics controls: their exact lines in
// every target, the angle mapping's decisions, and the handle indexes the list keeps aligned.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/DragHandleInputUIElement.h"
#include "export/appmodel/DraggablePointProportionalScalarUIElement.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appmodel/MechanicsUIElements.h"
#include "export/appmodel/UIElementList.h"
#include "export/tests/support/AppTestTexts.h"

namespace drag_mechanics_controls_test {

using app_test::Text;
using app_test::Var;

bool Contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// JGOB0 the dragged point, JGOB1 the path; JGOB2 a second point for the paths that take one.
struct Paths {
  // The list names its objects in the order they are added, so the point has to go in first to be
  // JGOB0 in the expected texts.
  Paths() {
    point =
        objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(Var(L"px", 0), Var(L"py", 0)));
  }
  // The list owns the circle and the caller gets a plain pointer into it. Called straight after
  // the constructor, this gives the path the name JGOB1.
  AppletGeometryObject* Circle() {
    return objects.Add(std::make_unique<SymScalarAppletGeometryCircle>(Var(L"cx", 0), Var(L"cy", 0),
                                                                       Var(L"r", 1)));
  }
  // The cast holds because the constructor stores a SymScalarAppletGeometryPoint in point. A graph
  // needs that point itself, where the circle is made without it.
  AppletGeometryObject* Function(double from, double to) {
    return objects.Add(std::make_unique<SymScalarAppletGeometryFunction>(
        static_cast<AppletGeometryPoint*>(point), Var(L"x", 0), from, to, 150));
  }
  AppletGeometryObjectList objects;
  // Borrowed from objects, so it lives as long as this struct does. The tests declare their
  // controls after the struct, which destroys the controls first.
  AppletGeometryObject* point = nullptr;
};

// Starts the handle counter at 0 and expects the control to move it on by one. The texts obtained
// here therefore name dragHandlesList[0], and the count is checked even for a path that gets no
// mapping.
std::string MouseMove(DraggablePointProportionalScalarUIElement& control) {
  return Text([&](CodeIndent& w) {
    std::int32_t index = 0;
    control.WriteMouseMoveUpdate(w, index);
    EXPECT_EQ(index, 1);
  });
}

// The false argument asks for an entry without the leading comma that a later entry in the Lua
// table gets. The true return is what tells the caller an entry was written.
std::string LuaEntry(DraggablePointProportionalScalarUIElement& control) {
  return Text([&](CodeIndent& w) { EXPECT_TRUE(control.WriteLuaControlEntry(w, false)); });
}

TEST(DragHandleInput, WritesTheGivenLinesInEveryTarget) {
  // The two components give both the variables a and b and the joined name UIveca_b that the Java
  // and Mathematica lines use. The size 3 comes out doubled, as 6.000000, in the Circle entry.
  DragHandleInputUIElement handle(SymVector(Var(L"a", 1), Var(L"b", 2.5), false), ZQReal(3),
                                  gobject_ptr());
  EXPECT_EQ(handle.kind, UIElement::kDragHandle);
  EXPECT_EQ(handle.JavaPanelRows(), 0);
  struct Case {
    const char* what;
    std::function<void(CodeIndent&)> write;
    const char* text;
  };
  // The writers capture handle by reference and run in the loop below, while it is still alive.
  // Where a writer takes an index, the lambda also checks that it leaves the index one higher.
  const Case cases[] = {
      {"entry", [&](CodeIndent& w) { EXPECT_TRUE(handle.WriteDragHandleEntry(w)); },
       "new Circle(a, b, 6.000000)\n"},
      {"mouse move",
       [&](CodeIndent& w) {
         // Starting at 1 rather than 0 shows that the number in the text comes from the counter
         // passed in and not from a fixed first slot.
         std::int32_t i = 1;
         handle.WriteMouseMoveUpdate(w, i);
         EXPECT_EQ(i, 2);
       },
       "if ((commonGlobal.currentDraggable == 1) || updateAll ) {\n"
       "a = dragHandlesList[1].x; b = dragHandlesList[1].y; \n}\n"},
      {"handle position",
       [&](CodeIndent& w) {
         // The opposite direction to the mouse move: here the handle takes its place from a and b,
         // so a change made elsewhere also moves the handle on the page.
         std::int32_t i = 0;
         handle.WriteHandlePositionUpdate(w, i);
         EXPECT_EQ(i, 1);
       },
       "dragHandlesList[0].x = a; dragHandlesList[0].y = b; \n"},
      {"java field", [&](CodeIndent& w) { handle.WriteJavaField(w); },
       "DraggableHandle UIveca_b;\n"},
      {"java construction",
       [&](CodeIndent& w) { handle.WriteJavaConstruction(L"UICanvas", L"UIPanel", w); },
       "UIveca_b = new DraggableHandle( UICanvas,UICanvas.a,UICanvas.b );\n"
       "UIhandles.AddHandle(UIveca_b);\n"},
      {"java update", [&](CodeIndent& w) { handle.WriteJavaUpdateInput(L"UICanvas", w); },
       "UICanvas.a = UIveca_b.GetXValue();\nUICanvas.b = UIveca_b.GetYValue();\n"},
      {"mathematica local",
       [&](CodeIndent& w) { EXPECT_TRUE(handle.WriteMathematicaVariable(w, false)); },
       "UIveca_b={1,2.5}\n"},
      {"mathematica later local",
       [&](CodeIndent& w) {
         // The text already present stands for an earlier local variable. With true the writer
         // puts its comma in front of its own entry, so the list needs no trailing comma when
         // nothing follows.
         w.text = L"x=1\n";
         handle.WriteMathematicaVariable(w, true);
       },
       "x=1\n,UIveca_b={1,2.5}\n"},
      {"mathematica binding", [&](CodeIndent& w) { handle.WriteMathematicaBinding(w); },
       "a=Dynamic@First[UIveca_b];\nb=Dynamic@First[Rest[UIveca_b]];\n"},
      {"mathematica locator", [&](CodeIndent& w) { handle.WriteMathematicaLocator(w); },
       ",Locator[Dynamic[UIveca_b]]\n"},
      {"lua update, third entry",
       [&](CodeIndent& w) {
         // The counter runs from 0 as in the other targets, but Lua arrays start at 1: counter 2
         // writes controlArray[3] and then becomes 3.
         std::int32_t i = 2;
         handle.WriteLuaUpdateInput(w, i);
         EXPECT_EQ(i, 3);
       },
       "controlArray[3].x = a\ncontrolArray[3].y = b\n"},
      {"lua entry", [&](CodeIndent& w) { EXPECT_TRUE(handle.WriteLuaControlEntry(w, true)); },
       ",{ x = a, y = b, type = \"dragHandle\"\n,onMove = function(control,sx,sy)\n"
       "    control:setPos(sx,sy)\n    local p  = transformCoord(commonGlobal.screen2World, "
       "sx,sy)\n    a = p.x\n    b = p.y\n    onDragHandleMove()\nend\n}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.write), c.text) << c.what;
  // Both an exact zero and the tiny 1e-13 must print as 0.0. Mathematica would not read the
  // exponent form 1e-13 as a number.
  DragHandleInputUIElement zero(SymVector(Var(L"a", 0), Var(L"b", 1e-13), false), ZQReal(3),
                                gobject_ptr());
  EXPECT_EQ(Text([&](CodeIndent& w) { zero.WriteMathematicaVariable(w, false); }),
            "UIveca_b={0.0,0.0}\n");
}

TEST(DraggablePoint, TheCircleOnAQuarterTurnSnapsToTheNearerEnd) {
  // The allowed arc runs from 0 to a quarter turn, which leaves three quarters of the circle where
  // a drag has to be sent to one of the ends.
  Paths p;
  DraggablePointProportionalScalarUIElement control(Var(L"t", 0.3), ZQReal(0.3), ZQReal(0),
                                                    ZQReal(M_PI / 2), p.point, p.Circle(), nullptr,
                                                    ZQReal(4));
  // The forbidden gap is split at its middle, -2.356194, so a drag lands on the end it is nearer
  // to. An angle of -1 becomes 0, an angle of 1 is kept by the empty branch, and both 3 and -3
  // fall through to 1.570796.
  EXPECT_EQ(
      MouseMove(control),
      "if ((commonGlobal.currentDraggable == 0) || updateAll ) {\n"
      "t = parameterOnCircle(dragHandlesList[0].x , dragHandlesList[0].y , JGOB1X , JGOB1Y );\n"
      "if ((t>-2.356194) && (t<=0.000000)) t=0.000000;\n"
      "else if ((t>0.000000) && (t<=1.570796)) ;\n"
      "else t=1.570796;\n}\n");
  // The handle is placed at the coordinates of the dragged point, not at the parameter t, and its
  // size 4 is doubled to 8.
  EXPECT_EQ(Text([&](CodeIndent& w) { control.WriteDragHandleEntry(w); }),
            "new Circle(JGOB0X, JGOB0Y, 8.000000)\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { control.WriteJavaField(w); }), "DraggableHandle UIt;\n");
  // The same three decisions as in JavaScript, in Lua syntax. The control's own x and y are set to
  // world coordinates first, because parameterOnCircle then reads them in place of a handle list.
  EXPECT_EQ(LuaEntry(control),
            "{ x = JGOB0X, y = JGOB0Y, type = \"dragHandle\"\n"
            ",onMove = function(control,sx,sy)\n"
            "    control:setPos(sx,sy)\n"
            "    local p  = transformCoord(commonGlobal.screen2World, sx,sy)\n"
            "    control.x,control.y = p.x,p.y\t\n"
            "    t = parameterOnCircle(control.x , control.y , JGOB1X , JGOB1Y );\n"
            "    if (t>-2.356194) and (t<=0.000000) then t=0.000000 \n"
            "    elseif (t>0.000000) and (t<=1.570796) then  \n"
            "    else t=1.570796 end\n"
            "    onDragHandleMove()\nend\n}\n");
}

// The angle mapping's shapes over ranges that cross pi, make whole turns and lie a turn up.
TEST(DraggablePoint, TheAngleMappingFollowsTheRangesShape) {
  // The entries of lines must match whole JavaScript lines, those of luaLines may be parts of Lua
  // lines, and those of absent are looked for in the JavaScript text.
  struct Case {
    double low, high;
    std::vector<std::string> lines, luaLines, absent;
  };
  // From pi/2 to 3pi/2 the gap is centred on 0: -1 snaps to 3pi/2, written as -1.570796 plus a
  // turn, 1 snaps to pi/2, and -3 gains a turn to become 3.283185. A whole turn has no gap, so it
  // gets no snapping: from 0, -1 becomes 5.283185, and from 2pi another turn is added, giving
  // 11.566371. From -pi to pi the angle needs no change.
  const Case cases[] = {
      {M_PI / 2,
       3 * M_PI / 2,
       {"if ((t>-1.570796) && (t<=-0.000000)) t=-1.570796+2*Math.PI;",
        "else if ((t>-0.000000) && (t<=1.570796)) t=1.570796;",
        "else if (t< 1.570796) t += 2*Math.PI;;"},
       {"if (t>-1.570796) and (t<=-0.000000) then t=-1.570796+2*math.pi ",
        "else if t<0 then t = t + 2*math.pi end end"},
       {"t+="}},
      {0,
       2 * M_PI,
       {"if (t< 0.000000) t += 2*Math.PI;"},
       {"if t<0.000000 then t = t + 2*math.pi end"},
       {"&&", "t+="}},
      {2 * M_PI,
       4 * M_PI,
       {"if (t< -0.000000) t += 2*Math.PI;", "t+=6.283185;"},
       {"t=t+6.283185"},
       {"&&"}},
      {-M_PI, M_PI, {}, {}, {"2*Math.PI", "+="}},
  };
  for (const Case& c : cases) {
    Paths p;
    DraggablePointProportionalScalarUIElement control(Var(L"t", c.low), ZQReal(c.low),
                                                      ZQReal(c.low), ZQReal(c.high), p.point,
                                                      p.Circle(), nullptr, ZQReal(4));
    const std::string js = MouseMove(control), lua = LuaEntry(control);
    // The line breaks on both sides make this a match of a complete line, so an extra statement on
    // the same line fails the test.
    for (const std::string& line : c.lines)
      EXPECT_TRUE(Contains(js, "\n" + line + "\n")) << c.low << " " << line << "\n" << js;
    for (const std::string& line : c.luaLines)
      EXPECT_TRUE(Contains(lua, line)) << c.low << " " << line << "\n" << lua;
    // Spacing tells the two shifts apart: "t+=" is the fixed shift to a higher turn, while the
    // wrap of a negative angle is written "t += ". The bare "+=" of the last case rules out both.
    for (const std::string& piece : c.absent)
      EXPECT_FALSE(Contains(js, piece)) << c.low << " " << piece << "\n" << js;
  }
}

TEST(DraggablePoint, OtherPathsClampAndUnsupportedOnesWriteOnlyTheFrame) {
  Paths p;
  // A graph parameter does not wrap round like an angle, so two plain comparisons are enough: 7
  // becomes 5 and -2 becomes 0.
  DraggablePointProportionalScalarUIElement graph(Var(L"t", 1), ZQReal(1), ZQReal(0), ZQReal(5),
                                                  p.point, p.Function(0, 5), nullptr, ZQReal(4));
  EXPECT_EQ(MouseMove(graph),
            "if ((commonGlobal.currentDraggable == 0) || updateAll ) {\n"
            "t = parameterOnFunction(dragHandlesList[0].x , dragHandlesList[0].y );\n"
            "if(t<0.000000) t=0.000000;\nif(t>5.000000) t=5.000000;\n}\n");
  // The second end is added before the first, making it JGOB2 and the first JGOB3. The expected
  // call names JGOB3 before JGOB2, which proves that the constructor's order counts and not the
  // order of creation.
  AppletGeometryObject* second =
      p.objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(Var(L"qx", 0), Var(L"qy", 0)));
  AppletGeometryObject* first =
      p.objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(Var(L"ox", 0), Var(L"oy", 0)));
  DraggablePointProportionalScalarUIElement twoPoints(Var(L"s", 0), ZQReal(0), ZQReal(0), ZQReal(1),
                                                      p.point, first, second, ZQReal(4));
  // A point as the path together with a second point is treated as a segment, with its parameter
  // clamped to the range 0 to 1.
  EXPECT_TRUE(Contains(MouseMove(twoPoints),
                       "s = parameterOnSegment(dragHandlesList[0].x , dragHandlesList[0].y , "
                       "JGOB3X , JGOB3Y , JGOB2X , JGOB2Y );\nif(s<0.000000) s=0.000000;\n"));
  // A point path without a second point, and a null path: the frame alone.
  for (AppletGeometryObject* path : {first, static_cast<AppletGeometryObject*>(nullptr)}) {
    // Neither path offers a parameter to compute, yet MouseMove still expects the counter to
    // advance, so the control keeps its handle slot.
    DraggablePointProportionalScalarUIElement bare(Var(L"s", 0), ZQReal(0), ZQReal(0), ZQReal(1),
                                                   p.point, path, nullptr, ZQReal(4));
    EXPECT_EQ(MouseMove(bare), "if ((commonGlobal.currentDraggable == 0) || updateAll ) {\n}\n");
    // LuaEntry also expects an entry to be written here. The handle exists and can be moved; what
    // is left out is the call that would turn its position into a parameter.
    EXPECT_FALSE(Contains(LuaEntry(bare), "parameterOn"));
  }
}

// A point dragged on an unsupported path before a drag handle: both sections give the handle
// index 1, its place in the handle array.
TEST(DraggablePoint, HandleIndexesStayAlignedWithTheHandleArray) {
  Paths p;
  UIElementList inputs;
  // The null path comes first on purpose. A control that skipped its number for lack of a mapping
  // would shift the handle behind it to index 0.
  inputs.Append(std::make_unique<DraggablePointProportionalScalarUIElement>(
      Var(L"s", 0), ZQReal(0), ZQReal(0), ZQReal(1), p.point, nullptr, nullptr, ZQReal(4)));
  inputs.Append(std::make_unique<DragHandleInputUIElement>(
      SymVector(Var(L"a", 1), Var(L"b", 2), false), ZQReal(3), gobject_ptr()));
  // Both handles are created, in list order, which fixes the slots that the two update sections
  // below have to use.
  const std::string entries = Text([&](CodeIndent& w) { inputs.WriteDragHandleEntries(w); });
  EXPECT_TRUE(Contains(entries, "new Circle(JGOB0X, JGOB0Y, 8.000000)")) << entries;
  EXPECT_TRUE(Contains(entries, "new Circle(a, b, 6.000000)")) << entries;
  // The mouse move reads slot 1 into a and b. Reading slot 0 would tie them to the position of the
  // dragged point instead.
  const std::string moves = Text([&](CodeIndent& w) { inputs.WriteMouseMoveUpdate(w); });
  EXPECT_TRUE(Contains(moves, "a = dragHandlesList[1].x; b = dragHandlesList[1].y; ")) << moves;
  // The output section numbers the handles in a pass of its own, so its agreement with the
  // creation order is checked separately.
  const std::string updates = Text([&](CodeIndent& w) { inputs.WriteJavaScriptUpdateOutput(w); });
  EXPECT_TRUE(Contains(updates, "dragHandlesList[0].x = JGOB0X; ")) << updates;
  EXPECT_TRUE(Contains(updates, "dragHandlesList[1].x = a; dragHandlesList[1].y = b; ")) << updates;
}

TEST(DraggablePoint, TheAngleHelpers) {
  using D = DraggablePointProportionalScalarUIElement;
  // 3pi/2 less a whole turn is -pi/2.
  EXPECT_NEAR(D::NormalizeAngle(ZQReal(3 * M_PI / 2)).value, -M_PI / 2, 1e-15);
  // The gap beyond a range from 0 to pi/2 runs from pi/2 to 2pi. Its middle is 5pi/4, which
  // normalizes to -3pi/4, the -2.356194 of the quarter-turn test.
  EXPECT_NEAR(D::GapMidAngle(ZQReal(0), ZQReal(M_PI / 2)).value, -3 * M_PI / 4, 1e-15);
  // A low end above the high end means the range crosses pi. The gap then runs from -pi/2 up to
  // pi/2 with its middle at 0, as for the range from pi/2 to 3pi/2 above.
  EXPECT_NEAR(D::GapMidAngle(ZQReal(M_PI / 2), ZQReal(-M_PI / 2)).value, 0, 1e-15);
}

// t and its velocity vt; the prescribed velocity w, the acceleration k t.
struct DefinedVelocity {
  // The coordinate is also a factor of the acceleration, and it may be a plain number instead of a
  // variable, which the case in degrees uses.
  DefinedVelocity(bool degrees, const SymScalar& coordinate)
      : control(coordinate, Var(L"vt", 0.5), Var(L"w", 2), Var(L"k", 3) * coordinate, degrees) {}
  MechanicsDefinedVelocityScalarUIElement control;
};

TEST(MechanicsControls, TheDefinedVelocitysLines) {
  DefinedVelocity plain(false, Var(L"t", 1));
  MechanicsDefinedVelocityScalarUIElement& v = plain.control;
  EXPECT_EQ(v.coordinateName, L"t");
  EXPECT_EQ(v.velocityName, L"vt");
  // The acceleration has no variable of its own among the arguments, so its name is built from the
  // coordinate's.
  EXPECT_EQ(v.AccelerationName(), L"acc_t");
  EXPECT_EQ(Text([&](CodeIndent& w) { v.WriteJavaScriptDeclaration(w); }),
            "var vt = vt;\nvar acc_t = (k*t);\n");
  // An update assigns without var: the names exist by then, and the velocity takes the prescribed
  // value before the step uses it.
  EXPECT_EQ(Text([&](CodeIndent& w) { v.WriteJavaScriptUpdateInput(w); }),
            "vt = w;\nacc_t = (k*t);\n");
  // A coordinate fills two neighbouring slots, its value and then its velocity. From offset 4 the
  // rate of the coordinate goes to slot 4 and the acceleration to slot 5.
  EXPECT_EQ(Text([&](CodeIndent& w) { v.WriteStateDerivative(w, L"dy", 4); }),
            "dy[4] = vt;\ndy[5] = acc_t;\n");
  // The return value is the number of slots used and not the next free index, which would be 4
  // here. The caller adds it to its own offset.
  EXPECT_EQ(Text([&](CodeIndent& w) { EXPECT_EQ(v.WriteSimulationStore(w, 2), 2); }),
            "InternalMechanicsY[2] = t;\nInternalMechanicsY[3] = vt;\n");
  // The velocity given by a plain variable takes the step's velocity back.
  EXPECT_EQ(Text([&](CodeIndent& w) { EXPECT_EQ(v.WriteSimulationResult(w, 0), 2); }),
            "t = InternalMechanicsDY[0];\nvt = InternalMechanicsDY[1];\nvt = vt;\nw = vt;\n");
  SymScalarList symbols;
  v.CollectInternalVariables(symbols);
  EXPECT_EQ(symbols.Count(), 4);

  // A number has no name to build on, so the acceleration's name falls back to acc_var.
  DefinedVelocity degrees(true, SymScalar(ZQReal(2)));
  EXPECT_EQ(degrees.control.AccelerationName(), L"acc_var");
  // The angle is kept in degrees while its velocity is in radians, so its rate carries the factor
  // with 180. The acceleration goes to the next slot unconverted.
  const std::string derivative =
      Text([&](CodeIndent& w) { degrees.control.WriteStateDerivative(w, L"dy", 0); });
  EXPECT_TRUE(Contains(derivative, "180")) << derivative;
  EXPECT_TRUE(Contains(derivative, "vt")) << derivative;
  EXPECT_TRUE(Contains(derivative, "dy[1] = acc_var;\n")) << derivative;
  // Only the coordinate's rate is in degrees: the velocity the step gives back stays in radians
  // per unit of time, also for the variable that prescribes it.
  const std::string result =
      Text([&](CodeIndent& w) { degrees.control.WriteSimulationResult(w, 0); });
  EXPECT_TRUE(Contains(result, "\nvt = vt;\nw = vt;\n")) << result;
  EXPECT_FALSE(Contains(result, "180")) << result;
}

TEST(MechanicsControls, TheFreeAccelerationAndThePairing) {
  const SymScalar t = Var(L"t", 1);
  UIElementList outputs;
  // Append hands back the element it has taken ownership of, so readOut stays usable as long as
  // outputs exists. The cast is certain, since the element was built in the same expression.
  auto* readOut = static_cast<MechanicsFreeAccelerationScalarUIElement*>(
      outputs.Append(std::make_unique<MechanicsFreeAccelerationScalarUIElement>(t, Var(L"g", 9) * t,
                                                                                L"vt", false)));
  EXPECT_EQ(readOut->AccelerationName(), L"acc_t");
  // The velocity starts at rest, at 0.0, since no prescribed value exists for it here.
  EXPECT_EQ(Text([&](CodeIndent& w) { readOut->WriteJavaScriptDeclaration(w); }),
            "var vt = 0.0;\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { EXPECT_EQ(readOut->WriteSimulationDerivative(w, 0), 2); }),
            "InternalMechanicsDY[0] = vt;\nInternalMechanicsDY[1] = acc_t;\n");
  // The read-out has no Lua control to update. Leaving the counter at 0 matters, because a step
  // taken here would shift the array index of the controls after it.
  std::int32_t index = 0;
  EXPECT_EQ(Text([&](CodeIndent& w) { readOut->WriteLuaUpdateOutput(w, index); }), "");
  EXPECT_EQ(index, 0);
  DefinedVelocity input(false, Var(L"t", 1));
  // Both elements describe the coordinate t and the velocity vt. Pairing marks the input as
  // covered, so that one of the two writes the shared lines.
  input.control.PairWithFreeAccelerations(outputs);
  EXPECT_TRUE(input.control.covered);
  // The read-out already declares vt, so a covered input leaves its declaration out.
  EXPECT_EQ(Text([&](CodeIndent& w) { input.control.WriteJavaScriptDeclaration(w); }), "");
  // Returning 0 tells the caller that no slots were taken. Otherwise t and vt would fill two pairs
  // in the state of the simulation.
  EXPECT_EQ(Text([&](CodeIndent& w) { EXPECT_EQ(input.control.WriteSimulationLoad(w, 0), 0); }),
            "");
  EXPECT_EQ(Text([&](CodeIndent& w) { readOut->WriteJavaScriptReset(w); }), "vt = vt;\n");
}

// A subscripted velocity is v[1] in the linear syntax but v_1 in the program: the program's
// spelling names its variable.
TEST(MechanicsControls, TheVelocityIsNamedAsTheProgramSpellsIt) {
  const SymScalar velocity = Var(L"v[1]", 0);
  // If the two spellings were equal, the checks below would pass whichever one the control used,
  // so the test stops here.
  ASSERT_NE(velocity.AsString(15), velocity.Node()->PrintJava(1));
  MechanicsDefinedVelocityScalarUIElement input(Var(L"t", 1), velocity, Var(L"w", 2), Var(L"k", 3),
                                                false);
  EXPECT_EQ(input.velocityName, velocity.Node()->PrintJava(1));
  const std::string declaration = Text([&](CodeIndent& w) { input.WriteJavaScriptDeclaration(w); });
  // Searching backwards from position 0 can match nowhere but at the start, which makes this a
  // test of the prefix. The value after the equals sign is left open.
  EXPECT_EQ(declaration.rfind("var " + ToUtf8(velocity.Node()->PrintJava(1)) + " = ", 0), 0u)
      << declaration;
}

}  // namespace drag_mechanics_controls_test
