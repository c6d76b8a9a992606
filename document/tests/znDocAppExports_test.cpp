// The outputs an exported app can offer and the four app exports: what each generator is given
// and which exports mark the document modified.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/items/znResultantAcceleration.h"
#include "document/tests/support/PendulumFigure.h"
#include "document/tests/support/RecordingAppGenerators.h"

namespace znDocAppExports_test {

// Collects the names and looks of the results an exported app can show, then runs the four exports
// against recording generators. For the collection, results are added and named, the figure is
// solved and updated, and Collect() fills the two name sets and the map of looks that the tests
// compare. For the exports, the recorder returns preset texts and keeps each call, so that both
// the outputs and the options handed over can be checked. The last test runs the exports with no
// generators present.
class AppExportsTest : public PendulumFigure {
 protected:
  void Collect() { document.GetAllPotentialAppOutputs(measurements, expressions, looks); }
  // The count comes first because operator[] would insert an entry for an unknown name and so
  // change the size of the map, which a test compares.
  wxColour LineColour(const wxString& name) {
    return looks.count(name) ? looks[name].GetLineColour(4) : wxColour();
  }

  std::set<wxString> measurements, expressions;
  std::map<wxString, znDisplayProperties> looks;
};

TEST_F(AppExportsTest, EachNamedResultIsOfferedWithTheLooksOfItsLastItem) {
  const auto a = Fixed(0, 0), b = Fixed(3, 0), c = Fixed(0, 4);
  // Two measures under one name, as a file can hold them.
  znResultSettings settings = znResultSettings::BuiltIn();
  // With keepName set, the second measure takes the hinted name although the first already has it.
  // The assertion on its name below makes sure of this before the test builds on it.
  settings.nameHint = ZQName(L"s");
  settings.keepName = 1;
  const auto first = document.AddDistanceMeasure(a, b, 0, nullptr, &settings, false);
  const auto second = document.AddDistanceMeasure(a, c, 0, nullptr, &settings, false);
  ASSERT_TRUE(first && second);
  ASSERT_EQ(dynamic_cast<znItemSymbolicResult&>(*second).GetNameString(), "s");
  // The properties are copied from each item and only the line colour is replaced, which leaves
  // the colour as the mark that tells the two measures apart.
  for (const auto& [item, colour] : {std::pair{first, *wxRED}, std::pair{second, *wxBLUE}}) {
    znDisplayProperties properties(*item->GetDisplayProperties());
    properties.SetLineColour(colour);
    item->SetDisplayProperties(properties);
  }
  const auto sum =
      document.AddExpression(s_point(0, 0), MUIObjectPtr(CEString(L"s+1")), 0, nullptr, nullptr);
  ASSERT_TRUE(sum);
  // The expression gets no name from the test, so the one the document gave it is read back for
  // the comparison.
  const wxString sumName = dynamic_cast<znItemSymbolicResult&>(*sum).GetNameString();
  SolveAndUpdate();
  Collect();
  EXPECT_EQ(measurements, (std::set<wxString>{"s"}));
  EXPECT_EQ(expressions, (std::set<wxString>{sumName}));
  // Two items share the name s; blue shows that the later one supplied the looks. The map holds
  // two entries for three items, one per name.
  EXPECT_EQ(LineColour("s"), *wxBLUE);
  EXPECT_EQ(looks.size(), 2u);
}

TEST_F(AppExportsTest, AHiddenAccelerationIsNoOutputAndAVelocityGivesTwo) {
  Pendulum();
  const auto hidden = std::dynamic_pointer_cast<znResultantAcceleration>(
      document.AddResultantAcceleration(direction, 1, nullptr, nullptr, false, false));
  ASSERT_TRUE(hidden);
  const auto measure = document.AddVelocityAccelerationMeasure(bob, 1, nullptr, nullptr, false);
  ASSERT_TRUE(measure);
  // One measure holds two results, each renamed by its index: 1 becomes w and 2 becomes alpha.
  // Both names are then offered separately.
  ASSERT_TRUE(document.RenameResult(measure, "w", 1, false));
  ASSERT_TRUE(document.RenameResult(measure, "alpha", 2, false));
  SolveAndUpdate();
  Collect();
  EXPECT_EQ(measurements, (std::set<wxString>{"alpha", "w"}));
  EXPECT_TRUE(looks.count("w") && looks.count("alpha"));
  // Setting the flag is enough: collecting again finds the acceleration without another solve, and
  // the third name joins alpha and w.
  hidden->visible = true;
  Collect();
  EXPECT_TRUE(measurements.count(hidden->GetNameString()));
  EXPECT_EQ(measurements.size(), 3u);
}

TEST_F(AppExportsTest, TheExportsHandTheirOptionsOnAndMarkTheDocumentAsTheirKindDoes) {
  document.appletSettings.title = "Pendulum";
  document.appletSettings.width = 420;
  ScopedRecordingAppGenerators generators;
  // Three different texts, so that a swap of head, program and tail would show in the joined
  // result.
  generators->texts[0] = "head";
  generators->texts[1] = "program";
  generators->texts[2] = "tail";
  using Kind = RecordingAppGenerators::Kind;
  struct Case {
    Kind kind;
    std::function<wxString(znDoc&)> run;
    wxString text;
    bool marksModified;
  };
  const std::vector<Case> cases = {
      {Kind::kJavaScript,
       [](znDoc& d) {
         // The outputs start as "x", so an export that left one of its references unwritten would
         // be noticed.
         wxString head = "x", program = "x", tail = "x";
         d.ExportJavaScriptApp(head, program, tail, 3, "page.css", 0);
         return head + "|" + program + "|" + tail;
       },
       "head|program|tail", true},
      {Kind::kLua,
       [](znDoc& d) {
         wxString program = "x";
         d.ExportLuaApp(program);
         return program;
       },
       "program", true},
      {Kind::kJava, [](znDoc& d) { return d.ExportJavaApplet(); }, "program", true},
      {Kind::kMathematica, [](znDoc& d) { return d.ExportMathematicaApplet(); }, "program", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    generators->calls.clear();
    // The mark is cleared before every row. Otherwise the mark left by the Java export would still
    // stand when the Mathematica row expects none.
    document.Modify(false);
    EXPECT_EQ(c.run(document), c.text);
    ASSERT_EQ(generators->calls.size(), 1u);
    const RecordingAppGenerators::Call& call = generators->calls[0];
    EXPECT_EQ(call.kind, c.kind);
    EXPECT_EQ(call.document, &document);
    EXPECT_EQ(call.settings.title, "Pendulum");
    EXPECT_EQ(call.settings.width, 420);
    EXPECT_EQ(document.IsModified(), c.marksModified);
  }
  // The page's first option embeds the style sheet, the second asks for the credit line.
  generators->calls.clear();
  wxString head, program, tail;
  // The two options get opposite values, 0 and 1, so passing them on in the wrong order would fail
  // the checks below.
  document.ExportJavaScriptApp(head, program, tail, 0, "style.css", 1);
  ASSERT_EQ(generators->calls.size(), 1u);
  EXPECT_FALSE(generators->calls[0].embedStyle);
  EXPECT_EQ(generators->calls[0].styleSheet, "style.css");
  EXPECT_TRUE(generators->calls[0].showCredit);
  // Some exports mark the document modified, yet none of them stores an undo step.
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AppExportsTest, WithoutGeneratorsTheExportsGiveEmptyTexts) {
  // The document's own tests link no generators.
  ASSERT_EQ(znAppGenerators::Get(), nullptr);
  // All four start non-empty, so the empty texts below must have been written by the exports
  // themselves.
  wxString head = "x", program = "x", tail = "x", lua = "x";
  document.ExportJavaScriptApp(head, program, tail, 1, "style.css", 1);
  document.ExportLuaApp(lua);
  EXPECT_TRUE(head.empty() && program.empty() && tail.empty() && lua.empty());
  EXPECT_TRUE(document.ExportJavaApplet().empty());
  EXPECT_TRUE(document.ExportMathematicaApplet().empty());
}

}  // namespace znDocAppExports_test
