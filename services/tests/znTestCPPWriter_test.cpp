// The engine test source writer: the exact lines of each template from small documents, the
// names made identifiers and the texts made literals, and the source of real saved figures
// judged by g++.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/tests/patterns/TextPattern.h"
#include "services/tests/support/TestToolFigures.h"
#include "services/znTestCPPWriter.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znTestCPPWriter_test {

using Lines = std::vector<std::wstring>;

constexpr std::size_t kHeadLines = 9;

std::string Math(const std::string& value) {
  return "<![CDATA[<?xml version=\"1.0\" encoding=\"UTF-16\"?><math><cn type='integer'>" + value +
         "</cn></math>]]>";
}
std::string Value(const std::string& value) {
  return "<symscalar name=\"value\" evaluate=\"1\">" + Math(value) + "</symscalar>";
}
std::string Document(const std::string& name, const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><zn app=\"Quirelle\" version=\"3.3.7\">"
         "<document name=\"" +
         name + "\" id=\"0\" type=\"geometry\">" + body + "</document></zn>";
}

// The lines of each document converted in turn, with the head and main around them.
class Converted {
 public:
  explicit Converted(const std::vector<std::string>& documents) {
    EXPECT_TRUE(writer.Open(folder.File("out.cpp"), false));
    writer.WriteFileHeader();
    for (std::size_t i = 0; i < documents.size(); ++i) {
      const std::string name = "in" + std::to_string(i) + ".xml";
      folder.Write(name, documents[i]);
      writer.ConvertFile(folder.File(name));
    }
    writer.WriteMain();
    writer.Close();
  }
  // The lines after the head, up to main.
  Lines Body() const {
    const Lines& all = writer.Lines();
    std::size_t end = all.size();
    while (end > 0 && all[end - 1] != L"int main(int argc, char **argv)") --end;
    return Lines(all.begin() + kHeadLines, all.begin() + (end > 0 ? end - 1 : 0));
  }
  Lines Main() const {
    const Lines& all = writer.Lines();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == L"int main(int argc, char **argv)") return Lines(all.begin() + i, all.end());
    return {};
  }
  std::string Bytes() const { return folder.Read("out.cpp"); }

  TemporaryFolder folder;
  znTestCPP::TestWriter writer;
};

const Lines kResolve = {L"\t// Resolve constraints",
                        L"\tgraph_result result=engine.ResolveConstraints();",
                        L"\tResolveConstraintMessage(result);", L""};

Lines FunctionHead(const std::wstring& name) {
  return {L"void " + name + L"()", L"{",
          L"\tCorvane engine;",    L"\tFullSubstituteAndSimplifyMorpher mm;",
          L"\tbool success;\n",    L"\tFunctionHeaderMessage(\"" + name + L"\");\n"};
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(TestCPPWriter, APointsOnlyDocumentResolvesLastAndIsCalledFromMain) {
  Converted out({Document("Right triangle (1).vq",
                          "<point name=\"A\" id=\"1\" x=\"1.5\" y=\"-2\"/>"
                          "<point name=\"B\" id=\"2\" x=\"3\" y=\"4\"/>"
                          "<line_segment id=\"3\" pt1=\"1\" pt2=\"2\"/>")});
  const Lines expected = Join(
      {FunctionHead(L"Right_triangle_1"),
       {L"\t// Add point", L"\tZQGObject obj1=engine.AddPoint(ZQReal(1.5), ZQReal(-2));",
        L"\tobj1->name(\"A\");", L"", L"\t// Add point",
        L"\tZQGObject obj2=engine.AddPoint(ZQReal(3), ZQReal(4));", L"\tobj2->name(\"B\");", L"",
        L"\t// Add line segment", L"\tZQGObject obj3=engine.AddSegment(obj1, obj2, true);", L""},
       kResolve,
       {L"\tFunctionFooterMessage();", L"}\n"}});
  EXPECT_EQ(out.Body(), expected);
  EXPECT_EQ(out.Main(), (Lines{L"int main(int argc, char **argv)", L"{", L"\tRight_triangle_1();",
                               L"\treturn 0;", L"}"}));
  const std::string bytes = out.Bytes();
  EXPECT_NE(bytes.find("{\r\n\tCorvane engine;\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\tbool success;\n\r\n\tFunctionHeaderMessage(\"Right_triangle_1\");\n\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("}\n\r\nint main(int argc, char **argv)\r\n{\r\n\tRight_triangle_1();\r\n"
                       "\treturn 0;\r\n}\r\n"),
            std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "}\r\n");
}

TEST(TestCPPWriter, TheHeadNamesTheProgramAndEngineVersions) {
  Converted out({});
  const Lines& lines = out.writer.Lines();
  ASSERT_GE(lines.size(), kHeadLines);
  EXPECT_FALSE(TextPattern("// Test file generated \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")
                   .Match(wxString(lines[0]).ToStdString())
                   .empty())
      << wxString(lines[0]);
  EXPECT_EQ(lines[1], L"// " + wxTheApp->GetAppName().ToStdWstring() + L" version 3.3.7");
  EXPECT_EQ(lines[2], L"// Geometry engine version 2.5.56");
  EXPECT_EQ(Lines(lines.begin() + 3, lines.begin() + kHeadLines),
            (Lines{L"", L"#include \"Corvane.h\"", L"#include \"SupportFunctions.h\"",
                   L"#include \"simplify.h\"", L"#include \"tqAngleQuadrant.h\"", L""}));
}

// A constraint before the measures, the resolve block once before the first measure, and the
// measured values validated in the order of their names' texts: tq10 before tq9.
TEST(TestCPPWriter, MeasuresFollowTheResolveAndAreValidatedByTheirNamesText) {
  Converted out(
      {Document("d.vq",
                "<point name=\"A\" id=\"1\" x=\"0\" y=\"0\"/>"
                "<distance_constraint id=\"5\"><parent id=\"1\"/><parent id=\"2\"/>" +
                    Value("5") +
                    "</distance_constraint>"
                    "<distance_measure id=\"9\"><parent id=\"1\"/><parent id=\"2\"/>" +
                    Value("5") +
                    "</distance_measure>"
                    "<radius_measure id=\"10\"><parent id=\"7\"/>" +
                    Value("3") +
                    "</radius_measure>"
                    "<coordinate_measure id=\"11\"><parent id=\"1\"/></coordinate_measure>"
                    "<equation_measure id=\"12\"><parent id=\"7\"/></equation_measure>"
                    "<radius_constraint id=\"13\"><parent id=\"7\"/></radius_constraint>")});
  const Lines expected =
      Join({FunctionHead(L"d"),
            {L"\t// Add point", L"\tZQGObject obj1=engine.AddPoint(ZQReal(0), ZQReal(0));",
             L"\tobj1->name(\"A\");", L"", L"\t// Add distance constraint",
             L"\tSymScalar tq5=CreateSymScalar(\"5\");",
             L"\tZQGObject obj5=engine.AddDistance(obj1, obj2, tq5, success);", L"\tif(!success)",
             L"\t\tConstraintErrorMessage(\"Distance\");", L""},
            kResolve,
            {L"\t// Measure distance", L"\tSymScalar tq9=engine.MeasureDistance(obj1, obj2);",
             L"\ttq9=mm.Apply(tq9);", L"", L"\t// Measure radius",
             L"\tSymScalar tq10=engine.MeasureRadius(obj7);", L"\ttq10=mm.Apply(tq10);", L"",
             L"\t// Measure coordinates", L"\tSymScalar tq11_x, tq11_y;",
             L"\tengine.MeasureCoordinates(obj1, tq11_x, tq11_y);", L"", L"\t// Get equation",
             L"\tSymScalar tq12;", L"\tsuccess=engine.ImplicitCurveEquation(obj7, tq12);", L"",
             // A value the element lacks prints as 0.
             L"\t// Add radius constraint", L"\tSymScalar tq13=CreateSymScalar(\"0\");",
             L"\tZQGObject obj13=engine.AddRadius(obj7, tq13, success);", L"\tif(!success)",
             L"\t\tConstraintErrorMessage(\"Radius\");", L"", L"\t// Validate measurements",
             L"\tsuccess=ValidateMeasurement(engine, tq10, \"3\");", L"\tif(!success)",
             L"\t\tMeasurementErrorMessage(\"tq10\", "
             L"tq10.AsString(TEST_COMPARISON_REAL_DIGITS).Text(), \"3\");",
             L"\tsuccess=ValidateMeasurement(engine, tq9, \"5\");", L"\tif(!success)",
             L"\t\tMeasurementErrorMessage(\"tq9\", "
             L"tq9.AsString(TEST_COMPARISON_REAL_DIGITS).Text(), \"5\");",
             L"", L"\tFunctionFooterMessage();", L"}\n"}});
  EXPECT_EQ(out.Body(), expected);
}

// The angle handlers carry the last valid quadrant to the next element, across documents; a
// missing second parent is the bare "obj".
TEST(TestCPPWriter, AnAngleKeepsTheLastValidQuadrant) {
  const std::string angle1 =
      "<angle_measure id=\"4\" quadrant=\"2\"><parent id=\"1\"/><parent id=\"2\"/>" + Value("1") +
      "</angle_measure>";
  const std::string angle2 =
      "<angle_measure id=\"6\" quadrant=\"x\"><parent id=\"1\"/>" + Value("1") + "</angle_measure>";
  Converted out({Document("a", angle1), Document("b", angle2)});
  const Lines body = out.Body();
  auto has = [&](const std::wstring& line) {
    return std::find(body.begin(), body.end(), line) != body.end();
  };
  EXPECT_TRUE(has(L"\tq4.SetIndex(2);"));
  EXPECT_TRUE(has(L"\tq6.SetIndex(2);"));
  EXPECT_TRUE(has(L"\ttqAngleQuadrant q6;"));
  EXPECT_TRUE(has(L"\tint q6_1=1, q6_2=1;"));
  EXPECT_TRUE(has(L"\tq6.GetLineSides(obj1->as_line(), obj->as_line(), q6_1, q6_2);"));
  EXPECT_TRUE(has(L"\tSymScalar tq6=engine.MeasureAngle(obj1, obj, q6_1, q6_2);"));
}

// Names the documents give become identifiers, each once in a run; texts inside literals are
// escaped.
TEST(TestCPPWriter, DocumentNamesBecomeIdentifiersAndTextsValidLiterals) {
  Converted out({Document("3d", "<point name=\"a&quot;b\\\" id=\"1\" x=\"0\" y=\"0\"/>"),
                 Document("a-b.vq", ""), Document("\xC3\xA9", ""), Document("a-b", ""),
                 Document("", "")});
  EXPECT_EQ(out.writer.FunctionNames(), (Lines{L"_3d", L"a_b", L"_", L"a_b_2", L"__2"}));
  const Lines body = out.Body();
  EXPECT_NE(std::find(body.begin(), body.end(), L"\tobj1->name(\"a\\\"b\\\\\");"), body.end());
  EXPECT_EQ(out.Main(), (Lines{L"int main(int argc, char **argv)", L"{", L"\t_();", L"\t_3d();",
                               L"\t__2();", L"\ta_b();", L"\ta_b_2();", L"\treturn 0;", L"}"}));
  EXPECT_EQ(znTestCPP::TestWriter::Escaped(L"x\ty\n\x01"), L"x\\011y\\012\\001");
}

// A test file that is not well formed converts to nothing and the next one follows; an output
// that cannot be created writes nothing anywhere.
TEST(TestCPPWriter, BadInputsAndOutputsWriteNothingOfTheirOwn) {
  Converted out({"<zn><document name=\"broken\"><point id=\"1\"", Document("next", "")});
  EXPECT_EQ(out.writer.FunctionNames(), (Lines{L"next"}));
  EXPECT_EQ(out.Body(),
            Join({FunctionHead(L"next"), kResolve, {L"\tFunctionFooterMessage();", L"}\n"}}));

  TemporaryFolder folder;
  znTestCPP::TestWriter writer;
  EXPECT_FALSE(writer.Open(folder.File("missing/out.cpp"), false));
  writer.WriteFileHeader();
  writer.WriteMain();
  writer.Close();
  EXPECT_TRUE(writer.Lines().empty());
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));

  // An existing output is replaced whole.
  folder.Write("old.cpp", std::string(5000, 'x') + "\r\n");
  znTestCPP::TestWriter again;
  ASSERT_TRUE(again.Open(folder.File("old.cpp"), false));
  again.WriteMain();
  again.Close();
  EXPECT_EQ(folder.Read("old.cpp"), "int main(int argc, char **argv)\r\n{\r\n\treturn 0;\r\n}\r\n");
}

// The support header stands for the engine test build's four headers.
::testing::AssertionResult CompilesWithTheTestInterface(const std::string& source,
                                                        const TemporaryFolder& folder) {
  std::string header;
  const ::testing::AssertionResult found =
      SourceFile("services/tests/support/CorvaneTestInterface.h", header);
  if (!found) return found;
  for (const char* name : {"Corvane.h", "SupportFunctions.h", "simplify.h", "tqAngleQuadrant.h"})
    folder.Write(name, "#include \"" + header + "\"\n");
  int status = 0;
  const std::string output = RunCommand(
      "g++ -std=c++17 -fsyntax-only -Wall -I'" + folder.Path() + "' '" + source + "' 2>&1",
      &status);
  if (status != 0)
    return ::testing::AssertionFailure() << "g++ refused " << source << ":\n" << output;
  return ::testing::AssertionSuccess();
}

class TestCPPWriterFigures : public TestToolFigureTest {};

TEST_F(TestCPPWriterFigures, TheSourceOfSavedFiguresCompiles) {
  TemporaryFolder folder;
  wxArrayString inputs;
  for (TestToolFigure figure :
       {TestToolFigure::RightTriangle, TestToolFigure::CircleTangent, TestToolFigure::Locus}) {
    const std::string path = folder.File(std::string(TestToolFigureName(figure)) + ".xml");
    MakeFigure(figure, path);
    if (HasFatalFailure()) return;
    inputs.Add(path);
  }
  const std::string output = folder.File("generated_tests.cpp");
  znTestCPP::TestWriter writer;
  ASSERT_TRUE(writer.Open(output, false));
  writer.WriteFileHeader();
  for (const wxString& input : inputs) EXPECT_TRUE(writer.ConvertFile(input));
  writer.WriteMain();
  writer.Close();
  const std::string text = folder.Read("generated_tests.cpp");
  for (const char* expected :
       {"engine.AddDistance(", "engine.AddAngle(", "engine.MeasureAngle(",
        "engine.MeasureDistance(", "engine.AddTangency(", "engine.MeasureRadius(",
        "engine.AddCoordinates(", "engine.AddLocus(", "ValidateMeasurement(engine, tq",
        "\tcircle_tangent();\r\n\tlocus();\r\n\tright_triangle();"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_TRUE(CompilesWithTheTestInterface(output, folder));
  std::filesystem::create_directories(ArtifactFolderOfCurrentTest());
  std::filesystem::copy_file(output, ArtifactFolderOfCurrentTest() + "/generated_tests.cpp",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace znTestCPPWriter_test
