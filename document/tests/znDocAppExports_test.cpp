// The outputs an exported app can offer and the four app exports: what each generator is given
// and which exports mark the document modified.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "document/items/znDisplayProperties.h"
#include "document/items/znResultantAcceleration.h"
#include "document/tests/support/PendulumFigure.h"
#include "document/znAppGeneratorVisitors.h"

namespace znDocAppExports_test {

class AppExportsTest : public PendulumFigure {
 protected:
  void Collect() { document.GetAllPotentialAppOutputs(measurements, expressions, looks); }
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
  settings.nameHint = ZQName(L"s");
  settings.keepName = 1;
  const auto first = document.AddDistanceMeasure(a, b, 0, nullptr, &settings, false);
  const auto second = document.AddDistanceMeasure(a, c, 0, nullptr, &settings, false);
  ASSERT_TRUE(first && second);
  ASSERT_EQ(dynamic_cast<znItemSymbolicResult&>(*second).GetNameString(), "s");
  for (const auto& [item, colour] : {std::pair{first, *wxRED}, std::pair{second, *wxBLUE}}) {
    znDisplayProperties properties(*item->GetDisplayProperties());
    properties.SetLineColour(colour);
    item->SetDisplayProperties(properties);
  }
  const auto sum =
      document.AddExpression(s_point(0, 0), MUIObjectPtr(CEString(L"s+1")), 0, nullptr, nullptr);
  ASSERT_TRUE(sum);
  const wxString sumName = dynamic_cast<znItemSymbolicResult&>(*sum).GetNameString();
  SolveAndUpdate();
  Collect();
  EXPECT_EQ(measurements, (std::set<wxString>{"s"}));
  EXPECT_EQ(expressions, (std::set<wxString>{sumName}));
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
  ASSERT_TRUE(document.RenameResult(measure, "w", 1, false));
  ASSERT_TRUE(document.RenameResult(measure, "alpha", 2, false));
  SolveAndUpdate();
  Collect();
  EXPECT_EQ(measurements, (std::set<wxString>{"alpha", "w"}));
  EXPECT_TRUE(looks.count("w") && looks.count("alpha"));
  hidden->visible = true;
  Collect();
  EXPECT_TRUE(measurements.count(hidden->GetNameString()));
  EXPECT_EQ(measurements.size(), 3u);
}

TEST_F(AppExportsTest, TheExportsHandTheirOptionsOnAndMarkTheDocumentAsTheirKindDoes) {
  document.appletSettings.title = "Pendulum";
  document.appletSettings.width = 420;
  struct Seen {
    int count = 0;
    wxString title;
    std::int32_t width = 0, target = -1, firstOption = 0, secondOption = 0;
    wxString text;
  } seen;
  znAppletGeneratorVisitor::generated = [&](const znAppletGeneratorVisitor& g) {
    ++seen.count;
    seen.title = g.settings.title;
    seen.width = g.settings.width;
    seen.target = g.target;
    EXPECT_EQ(g.document, &document);
  };
  znJavaScriptGeneratorVisitor::generated = [&](const znJavaScriptGeneratorVisitor& g) {
    ++seen.count;
    seen.title = g.settings.title;
    seen.firstOption = g.firstOption;
    seen.secondOption = g.secondOption;
    seen.text = g.text;
    EXPECT_EQ(g.document, &document);
  };
  znLuaGeneratorVisitor::generated = [&](const znLuaGeneratorVisitor& g) {
    ++seen.count;
    seen.width = g.settings.width;
    EXPECT_EQ(g.document, &document);
  };

  document.Modify(false);
  wxString a = "x", b = "x", c = "x";
  document.ExportJavaScriptApp(a, b, c, 3, "page.html", -7);
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(seen.title, "Pendulum");
  EXPECT_EQ(seen.firstOption, 3);
  EXPECT_EQ(seen.secondOption, -7);
  EXPECT_EQ(seen.text, "page.html");
  // The generator's texts, empty until the generators come.
  EXPECT_TRUE(a.empty() && b.empty() && c.empty());
  EXPECT_TRUE(document.IsModified());

  document.Modify(false);
  wxString program = "x";
  document.ExportLuaApp(program);
  EXPECT_EQ(seen.count, 2);
  EXPECT_EQ(seen.width, 420);
  EXPECT_TRUE(program.empty());
  EXPECT_TRUE(document.IsModified());

  document.Modify(false);
  document.ExportJavaApplet();
  EXPECT_EQ(seen.count, 3);
  EXPECT_EQ(seen.target, 0);
  EXPECT_TRUE(document.IsModified());

  document.Modify(false);
  document.ExportMathematicaApplet();
  EXPECT_EQ(seen.count, 4);
  EXPECT_EQ(seen.target, 1);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(document.storedSteps.empty());

  znAppletGeneratorVisitor::generated = nullptr;
  znJavaScriptGeneratorVisitor::generated = nullptr;
  znLuaGeneratorVisitor::generated = nullptr;
}

}  // namespace znDocAppExports_test
