// The developer's test tools in the program's own frame, from the test menu that switch t adds:
// a C++ test source written from saved figures, which g++ accepts, and a suite of two of them
// run with its log beside it; both kept as artefacts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "app/znFileAsker.h"
#include "services/tests/support/TestToolFigures.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/YieldUntil.h"

namespace znTestToolsRoad_test {

// Answers every chooser with the files the test put.
class AnsweringAsker : public znFileAsker {
 public:
  AnsweringAsker(wxString* suite, wxArrayString* inputs, wxString* output)
      : suite_(suite), inputs_(inputs), output_(output) {}
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return *output_; }
  wxString AskOpenFile(wxWindow*, const wxString&, const wxString&) override { return *suite_; }
  wxArrayString AskOpenFiles(wxWindow*, const wxString&, const wxString&) override {
    return *inputs_;
  }

 private:
  wxString* suite_;
  wxArrayString* inputs_;
  wxString* output_;
};

class TestToolsRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    // The figures open by their .xml names, as the program's template opens them.
    new wxDocTemplate(manager.get(), "Quirelle Files", "*.xml", "", "xml", "znDoc", "znDrawView",
                      CLASSINFO(znDoc), CLASSINFO(znDrawView));
    // The test menu as switch t adds it to the frame's menu bar.
    wxMenu* test = wxXmlResource::Get()->LoadMenu(L"TEST_MENU");
    ASSERT_NE(test, nullptr);
    frame->GetMenuBar()->Append(test, _("&Test"));
    znFileAsker::Set(std::make_unique<AnsweringAsker>(&suite, &inputs, &output));
  }
  void TearDown() override {
    znFileAsker::Set(nullptr);
    FrameFigureSession::TearDown();
  }
  // The figure made in a document of its own, saved and closed.
  void SaveFigure(TestToolFigure figure, const std::string& path) {
    auto* made = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(made, nullptr);
    MakeAndSaveTestToolFigure(*made, figure, path);
    made->Modify(false);
    made->DeleteAllViews();
  }

  SavedFigureProgram program;
  wxString suite, output;
  wxArrayString inputs;
};

TEST_F(TestToolsRoadTest, TheTestMenuWritesACompilingSourceAndRunsASuite) {
  TemporaryFolder figures;
  const std::string kept = ArtifactFolder();
  for (TestToolFigure figure :
       {TestToolFigure::Locus, TestToolFigure::RightTriangle, TestToolFigure::CircleTangent}) {
    const std::string path = figures.File(std::string(TestToolFigureName(figure)) + ".xml");
    SaveFigure(figure, path);
    if (HasFatalFailure()) return;
    inputs.Add(path);
  }
  output = kept + "/generated_tests.cpp";
  std::filesystem::remove(output.ToStdString());
  MenuKeys keys(*frame, simulator);
  ASSERT_TRUE(keys.Choose(wxXmlResource::GetXRCID("TEST_CREATE_CPP")));
  ASSERT_TRUE(YieldUntil([&] { return std::filesystem::exists(output.ToStdString()); }, 10000));
  ScreenScreenshot("source-written");

  const std::string log = kept + "/suite-log.txt";
  std::filesystem::remove(log);
  suite = kept + "/suite.xml";
  std::ofstream(suite.ToStdString())
      << "<test_suite name=\"road\" logfile=\"suite-log.txt\" mode=\"w\">"
      << "<test name=\"triangle\" file=\"" << figures.File("right_triangle.xml") << "\"/>"
      << "<test name=\"circle\" file=\"" << figures.File("circle_tangent.xml") << "\"/>"
      << "</test_suite>";
  ASSERT_TRUE(keys.Choose(wxXmlResource::GetXRCID("TEST_RUN_SUITE")));
  std::string text;
  ASSERT_TRUE(YieldUntil(
      [&] {
        text = ReadWholeFile(log);
        return text.find("Test suite ended") != std::string::npos;
      },
      30000))
      << text;
  ScreenScreenshot("suite-run");
  EXPECT_NE(text.find("\tTest \"triangle\""), std::string::npos) << text;
  EXPECT_NE(text.find("\tTest \"circle\""), std::string::npos) << text;
  EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;

  // g++ judges the kept source against the engine test build's declared interface.
  std::string header;
  ASSERT_TRUE(SourceFile("services/tests/support/CorvaneTestInterface.h", header));
  TemporaryFolder includes;
  for (const char* name : {"Corvane.h", "SupportFunctions.h", "simplify.h", "tqAngleQuadrant.h"})
    includes.Write(name, "#include \"" + header + "\"\n");
  int status = 0;
  const std::string said = RunCommand("g++ -std=c++17 -fsyntax-only -I'" + includes.Path() + "' '" +
                                          output.ToStdString() + "' 2>&1",
                                      &status);
  EXPECT_EQ(status, 0) << said;
}

}  // namespace znTestToolsRoad_test
