// Tests of the command interpreter: value operands, object lookups, engine scoping, and
// documents that the XML layer refuses before any command runs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

#include "engine/core/ZQReal.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "services/CH_Algebra.h"
#include "services/CH_Geometry.h"
#include "services/CH_Print.h"
#include "services/tests/support/CommandDocument.h"

namespace {

// One operand and the text its scalar must print as. A negative result is expected in parentheses,
// the way AsString writes it, so -2.9 is listed with (-2) rather than -2.
struct ValueOperand {
  const wchar_t* text;
  const wchar_t* resolved;  // null: does not resolve
};

const ValueOperand kValueOperands[] = {
    {L"2.9", L"2"},
    {L"-2.9", L"(-2)"},
    {L"1e3", L"1000"},
    {L"0.5", L"0"},
    {L"-0.5", L"0"},
    {L" \t7", L"7"},
    {L"+4.", L"4"},
    {L".75e1", L"7"},
    {L"2E-1", L"0"},
    // Far beyond an int, still exact.
    {L"1e20", L"100000000000000000000"},
    {L"-12345678901.5", L"(-12345678901)"},
    {L"", nullptr},
    {L"x", nullptr},
    {L"3 ", nullptr},
    {L"1,5", nullptr},
    {L"1e", nullptr},
    {L".", nullptr},
    {L"--1", nullptr},
    {L"0x10", nullptr},
    {L"inf", nullptr},
    {L"nan", nullptr},
    {L"1e999", nullptr},
    {L"\u0661", nullptr},  // an Arabic-Indic digit one
};

TEST(CommandValues, LiteralsAreDecimalNumbersTruncatedTowardZero) {
  const znCommandParser parser;
  for (const ValueOperand& c : kValueOperands) {
    // No row of the table resolves to 99, so finding it afterwards proves that a refused operand
    // left the output as it was.
    SymScalar out(99);
    const bool resolved = parser.ResolveValue(c.text, out);
    EXPECT_EQ(resolved, c.resolved != nullptr) << "\"" << std::wstring(c.text) << "\"";
    EXPECT_EQ(out.AsString(15), resolved ? c.resolved : L"99") << std::wstring(c.text);
  }
}

TEST(CommandValues, AVariableWinsOverALiteralOfItsSpellingAndNamesAreCaseSensitive) {
  CommandDocument run;
  // The document first gives the symbol named 5 the value 8, so the two readings of src1="5"
  // differ. The second Add asks for X where only x exists, and X is no number either.
  ASSERT_TRUE(
      run.Run(LR"(<r><SymScalar name="5" value="8"/><SymScalar name="x" value="1"/>
      <Add src1="5" src2="0" dest="five"/><Add src1="X" src2="0" dest="big"/></r>)"));
  EXPECT_EQ(run.Value(L"five"), L"5");  // the symbol named 5, not the number
  SymScalar five;
  ASSERT_TRUE(run.parser.LookupVariable(L"five", five));
  // Value prints the expression, which is the symbol's name; the number behind it is 8 + 0 = 8. A
  // literal 5 would print the same text but hold 5 here.
  EXPECT_EQ(five.Value().value, 8);
  // An operand that does not resolve stops the command before it stores anything, so the
  // destination was never created.
  EXPECT_EQ(run.Value(L"big"), L"unset");
  SymScalar kept(3);
  // A failed lookup must not touch its output, which still holds the 3 it was made with.
  EXPECT_FALSE(run.parser.LookupVariable(L"X", kept));
  EXPECT_EQ(kept.AsString(15), L"3");
}

// Objects of one name: the first of the engine's list is found, and a lookup of one kind
// passes over objects of the others.
TEST(CommandLookups, TheFirstObjectOfTheNameAndOfTheKindIsFound) {
  CommandDocument run;
  // Pushed by hand before the run, so the document's objects go into an engine that is still there
  // for the lookups below. An engine opened by NewDocument would be gone once its element ended.
  SymFigureEngine* engine = run.parser.PushEngine();
  ASSERT_TRUE(
      run.Run(LR"(<r><Point name="A" x="0" y="0"/><Point name="B" x="3" y="0"/>
      <Point name="s" x="0" y="4"/><Segment name="A" point1="A" point2="B"/>
      <Segment name="s" point1="s" point2="B"/></r>)"));
  // Two objects are named A. The point comes first in the document, so the lookup by name alone
  // returns it, and the segment is reached only by asking for its kind.
  gobject* point = run.parser.FindObject(L"A");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->kind(), gk_point);
  gobject* segment = run.parser.FindObjectOfKind(L"A", gk_segment);
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(segment->kind(), gk_segment);
  EXPECT_EQ(run.parser.FindObjectOfKind(L"s", gk_point)->kind(), gk_point);
  EXPECT_EQ(run.parser.FindObjectOfKind(L"s", gk_segment)->kind(), gk_segment);
  // B exists, but only as a point: a lookup of one kind gives null rather than an object of
  // another kind.
  EXPECT_EQ(run.parser.FindObjectOfKind(L"B", gk_segment), nullptr);
  EXPECT_EQ(run.parser.FindObject(L"a"), nullptr);
  EXPECT_EQ(run.parser.FindObject(L""), nullptr);
  EXPECT_EQ(run.parser.CurrentEngine(), engine);
  // Its objects go out of reach with the engine: the same FindObject call that found A above now
  // gives null.
  EXPECT_EQ(run.parser.PopEngine(), nullptr);
  EXPECT_EQ(run.parser.FindObject(L"A"), nullptr);
  // Popping an empty stack leaves it empty.
  EXPECT_EQ(run.parser.PopEngine(), nullptr);
}

// Every command that needs an engine, with operands that would resolve inside one.
const wchar_t kEngineCommands[] =
    LR"(<Point name="A" x="0" y="0"/><Point name="B" x="3" y="4"/>
        <Segment name="s" point1="A" point2="B"/><SelectObject name="A"/>
        <SelectObject name="B"/><MakePolygonFromSelection dest="T"/>
        <Distance obj1="A" obj2="B" value="5"/><Angle obj1="s" obj2="s" value="1"/>
        <Incidence obj1="A" obj2="s"/><PerpendicularConstraint obj1="s" obj2="s"/>
        <Congruence obj1="s" obj2="s"/><ResolveConstraints/>
        <MeasureArea obj="T" dest="area"/><MeasureDistance obj1="A" obj2="B" dest="d"/>
        <Print format="%g" arg="d" type="double"/>)";

TEST(CommandScopes, CommandsThatNeedAnEngineDoNothingWithoutOne) {
  // The second document opens and ends two engines before the commands, one by an empty tag and
  // one by a tag pair. Both must be popped at their end, or the commands would find an engine and
  // run.
  for (const std::wstring& document : {L"<r>" + std::wstring(kEngineCommands) + L"</r>",
                                       L"<r><NewDocument/><NewDocument></NewDocument>" +
                                           std::wstring(kEngineCommands) + L"</r>"}) {
    CommandDocument run;
    // A command that cannot do its work does not make the document fail; Run still reports
    // success.
    ASSERT_TRUE(run.Run(document));
    EXPECT_EQ(run.parser.CurrentEngine(), nullptr);
    EXPECT_EQ(run.Value(L"area"), L"unset");
    EXPECT_EQ(run.Value(L"d"), L"unset");
    // Print needs no engine. Nothing was stored in d, so %g prints it as 0, and the line break is
    // added by the command.
    EXPECT_EQ(run.printed, "0\n");
  }
}

TEST(CommandScopes, AnInnerDocumentHidesTheOuterOnesObjectsUntilItEnds) {
  CommandDocument run;
  ASSERT_TRUE(
      run.Run(LR"(<r><NewDocument>
      <Point name="A" x="0" y="0"/><Point name="B" x="3" y="4"/>
      <NewDocument>
        <MeasureDistance obj1="A" obj2="B" dest="inner"/>
        <Print format="%g" arg="inner" type="double"/>
        <Point name="A" x="0" y="0"/><Point name="B" x="6" y="8"/>
        <MeasureDistance obj1="A" obj2="B" dest="own"/>
      </NewDocument>
      <MeasureDistance obj1="A" obj2="B" dest="outer"/>
      <Print format="%g" arg="outer" type="double"/>
    </NewDocument></r>)"));
  // The inner Print comes first and gives 0, because the outer A and B are hidden and nothing was
  // measured. After the inner end tag they are found again, and the 3 by 4 offset gives 5.
  EXPECT_EQ(run.printed, "0\n5\n");
  EXPECT_EQ(run.Value(L"inner"), L"unset");
  // Measured between the inner document's own points, 6 by 8 apart. The outer pair would have
  // given 5.
  EXPECT_EQ(run.Value(L"own"), L"10");
  EXPECT_EQ(run.Value(L"outer"), L"5");
  EXPECT_EQ(run.parser.CurrentEngine(), nullptr);
}

TEST(CommandDocuments, UnknownElementsAreSkippedAndTheirChildrenRun) {
  CommandDocument run;
  ASSERT_TRUE(
      run.Run(LR"(<script><group kind="x"><Print format="one"/>
      <print format="lower case is no command"/><Print format="two">text is ignored</Print>
      </group></script>)"));
  // Neither the unknown script and group elements nor the lower case print add output, yet the
  // Prints inside the group run. Element text does not reach the output either.
  EXPECT_EQ(run.printed, "one\ntwo\n");
}

TEST(CommandDocuments, NamedValuesAndEnginesLastUntilTheInterpreterIsTornDown) {
  CommandDocument run;
  ASSERT_TRUE(run.Run(LR"(<r><SymScalar name="k" value="2"/></r>)"));
  ASSERT_TRUE(run.Run(LR"(<r><Mult src1="k" src2="3" dest="m"/></r>)"));
  // The second run finds the k of the first. It stays a symbol in the product, so m prints as k*3
  // and not as 6.
  EXPECT_EQ(run.Value(L"m"), L"(k*3)");
  // Two engines, so that a TearDown which popped only the top one would leave a current engine
  // behind.
  run.parser.PushEngine();
  run.parser.PushEngine();
  run.parser.TearDown();
  EXPECT_EQ(run.parser.CurrentEngine(), nullptr);
  EXPECT_EQ(run.Value(L"k"), L"unset");
  EXPECT_EQ(run.Value(L"m"), L"unset");
}

// Documents the XML layer refuses run no command: nothing is printed and no value changes.
TEST(CommandDocuments, RefusedDocumentsRunNothing) {
  // The process id keeps test programs running side by side from sharing, and removing, one
  // marker.
  const std::filesystem::path marker = std::filesystem::temp_directory_path() /
                                       ("quirelle-command-marker-" + std::to_string(getpid()));
  {
    std::ofstream out(marker);
    out << "secret-of-the-marker";
  }
  // Any opening of the marker would be reported here.
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  // The watch is added after the block above has closed its stream, so the test's own writing is
  // not reported.
  ASSERT_GE(inotify_add_watch(watch, marker.c_str(), IN_OPEN | IN_ACCESS), 0);
  const std::wstring external =
      L"<!DOCTYPE r [<!ENTITY leak SYSTEM \"file://" + marker.wstring() +
      L"\">]>"
      L"<r><Print format=\"&leak;\"/><SymScalar name=\"v\" value=\"9\"/></r>";
  // Each entity ten of the one before: a billion characters if it were expanded.
  std::wstring laughs = L"<!DOCTYPE r [<!ENTITY l0 \"lol\">";
  // With i = 1 this defines l1 as ten references to l0, and each round multiplies by ten: l9
  // stands for 10^9 copies of lol.
  for (int i = 1; i < 10; ++i) {
    laughs += L"<!ENTITY l" + std::to_wstring(i) + L" \"";
    for (int j = 0; j < 10; ++j) laughs += L"&l" + std::to_wstring(i - 1) + L";";
    laughs += L"\">";
  }
  laughs += L"]><r><Print format=\"&l9;\"/><SymScalar name=\"v\" value=\"9\"/></r>";
  // NewDocument is never closed. Everything before the error is well formed, so an interpreter
  // that ran commands while still reading would print "first" and set v to 9.
  const std::wstring broken =
      L"<r><Print format=\"first\"/><SymScalar name=\"v\" value=\"9\"/><NewDocument>"
      L"<Point name=\"A\" x=\"1\" y=\"1\"/><Print format=\"second\"/></r>";
  for (const std::wstring& document : {external, laughs, broken}) {
    CommandDocument run;
    ASSERT_TRUE(run.Run(LR"(<r><SymScalar name="v" value="1"/></r>)"));
    EXPECT_FALSE(run.Run(document)) << document.substr(0, 60);
    EXPECT_EQ(run.printed, "");
    // The earlier v is still there as a symbol, and its number below is still 1, not the 9 that
    // each refused document assigns.
    EXPECT_EQ(run.Value(L"v"), L"v");
    SymScalar v;
    ASSERT_TRUE(run.parser.LookupVariable(L"v", v));
    EXPECT_EQ(v.Value().value, 1);
    EXPECT_EQ(run.parser.CurrentEngine(), nullptr);
  }
  alignas(inotify_event) char events[4096];
  // With no event queued the non-blocking read returns -1; a positive count means an opening or a
  // read. It has to come before the marker is removed, since removal queues an event of its own on
  // the watch.
  EXPECT_LE(read(watch, events, sizeof events), 0) << "the marker file was opened";
  close(watch);
  std::filesystem::remove(marker);
}

// A handler made without an interpreter does nothing at its start or its end tag.
TEST(CommandDocuments, AHandlerWithoutItsInterpreterDoesNothing) {
  // One map holds the attributes for both Print and SymScalar, so a missing attribute cannot be
  // what keeps them from acting.
  znXMLAttributeMap attributes{{L"format", L"x"}, {L"name", L"a"}, {L"value", L"1"}};
  ::testing::internal::CaptureStderr();
  CH_Print(nullptr).StartElement(L"Print", attributes);
  CH_SymScalar(nullptr).StartElement(L"SymScalar", attributes);
  CH_NewDocument(nullptr).StartElement(L"NewDocument", attributes);
  CH_NewDocument(nullptr).EndElement(L"NewDocument", L"");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The Print is itself one level, hence depth - 1 wrappers: Nested(3) is two g elements around a
// Print. It is the only command, so its output shows whether the innermost element was reached.
std::wstring Nested(int depth) {
  std::wstring document;
  for (int i = 0; i < depth - 1; ++i) document += L"<g>";
  document += L"<Print format=\"deep\"/>";
  for (int i = 0; i < depth - 1; ++i) document += L"</g>";
  return document;
}

TEST(CommandDocuments, NestingBeyondAThousandElementsIsRefusedQuickly) {
  CommandDocument run;
  // The limit is inclusive: 1000 levels still run, 1001 are refused.
  ASSERT_TRUE(run.Run(Nested(1000)));
  EXPECT_EQ(run.printed, "deep\n");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(run.Run(Nested(1001)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // printed holds the output of the latest run alone, so the "deep" of the accepted document is
  // gone.
  EXPECT_EQ(run.printed, "");
}

}  // namespace
