// The main road's exact angle copied in every notation from the Edit menu's Copy As entries of
// the real program, each payload read back from the system clipboard by another program and
// kept as an artefact; the MathML checked by xmllint, the Mathematica input read by sympy and
// the Maxima input evaluated by maxima.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/ExportRoadSession.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/znDoc.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "render/drawing/znDataObjectFactory.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znFormulaCopyRoad_test {

// The value of the angle at A at (a, b, c) = (4, 5, 6).
constexpr double kAngle = 0.7227342478134157;

struct CopyCommand {
  const char* name;
  int notation;
};
const CopyCommand kCopyCommands[] = {
    {"COPY_CONTENT_MATHML", 1},
    {"COPY_PRESENTATION_MATHML", 2},
    {"COPY_TEX_WIKIPEDIA", 3},
    {"COPY_TEX_INLINE", 4},
    {"COPY_TEX_STANDALONE", 5},
    {"COPY_MATHEMATICA_INPUT", 6},
    {"COPY_MAPLE_INPUT", 7},
    {"COPY_DERIVE_INPUT", 8},
    {"COPY_MUPAD_INPUT", 9},
    {"COPY_MAXIMA_INPUT", 10},
    {"COPY_NSPIRE_INPUT", 11},
    {"COPY_STRING_INPUT", 12},
    {"COPY_C", 13},
    {"COPY_CPP", 14},
    {"COPY_JAVA", 15},
    {"COPY_JAVASCRIPT", 16},
    {"COPY_ACTIONSCRIPT", 17},
    {"COPY_CSHARP", 18},
    {"COPY_LUA", 19},
    {"COPY_VBA", 20},
    {"COPY_VB_DOTNET", 21},
    {"COPY_MATLAB", 22},
};

class FormulaCopyRoadTest : public ExportRoadSession {
 protected:
  void SetUp() override {
    ExportRoadSession::SetUp();
    if (HasFatalFailure()) return;
    BuildTriangle();
  }

  bool Enabled(int id) {
    wxUpdateUIEvent update(id);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    return update.GetEnabled();
  }
  // Chosen as the menu chooses it: the frame gets the entry's command.
  void Choose(int id) {
    wxCommandEvent choose(wxEVT_MENU, id);
    choose.SetEventObject(frame);
    frame->ProcessWindowEvent(choose);
  }
  // What another program reads from the clipboard; the event loop runs meanwhile, since this
  // program owns the clipboard and answers the request.
  std::string ReadClipboardElsewhere() {
    std::atomic<bool> done{false};
    std::string text;
    int status = -1;
    std::thread reader([&] {
      text = RunCommand("timeout 20 xclip -selection clipboard -o 2>/dev/null", &status);
      done = true;
    });
    YieldUntil([&] { return done.load(); }, 30000);
    reader.join();
    EXPECT_EQ(status, 0) << "xclip could not read the clipboard";
    return text;
  }
  std::string Run(const std::string& command, int& status) {
    return RunCommand(command + " 2>&1", &status);
  }
  // The MathML payload kept under the name, as a MathML reader takes it: the payload names
  // characters by the HTML entities that the MathML DTD declares, so they are declared here.
  std::string WithMathEntities(const std::string& name) {
    const std::string script = folder.File("declare-entities.py");
    std::ofstream(script)
        << "import re, sys, html.entities as h\n"
           "t = open(sys.argv[1]).read()\n"
           "names = sorted(set(re.findall(r'&([A-Za-z][A-Za-z0-9]*);', t)))\n"
           "d = ''.join('<!ENTITY %s \"&#%d;\">' % (n, h.name2codepoint[n]) for n in names)\n"
           "sys.stdout.write('<!DOCTYPE math [' + d + ']>' + t)\n";
    const std::string wrapped = folder.File(name + ".xml");
    int status = -1;
    const std::string out = Run(
        "/usr/bin/python3 " + script + " " + ArtifactFolder() + "/" + name + ".txt > " + wrapped,
        status);
    EXPECT_EQ(status, 0) << out;
    return wrapped;
  }
  // The Mathematica input read by sympy at (4, 5, 6); NaN when it cannot.
  double SympyValue(const std::string& file) {
    const std::string script = folder.File("read-mathematica.py");
    std::ofstream(script) << "import sys\n"
                             "from sympy import symbols, N\n"
                             "from sympy.parsing.mathematica import parse_mathematica\n"
                             "a, b, c = symbols('a b c')\n"
                             "e = parse_mathematica(open(sys.argv[1]).read())\n"
                             "print(repr(float(N(e.subs({a: 4, b: 5, c: 6}), 30))))\n";
    int status = -1;
    const std::string out = Run("/usr/bin/python3 " + script + " " + file, status);
    EXPECT_EQ(status, 0) << out;
    return status == 0 ? std::stod(out) : std::nan("");
  }
  // The Maxima input evaluated by maxima at (4, 5, 6); NaN when it cannot.
  double MaximaValue(const std::string& formula) {
    const std::string batch = folder.File("evaluate.mac");
    std::ofstream(batch) << "display2d:false$\nprint(\"value\", float(subst([a=4,b=5,c=6], "
                         << formula << ")))$\n";
    int status = -1;
    const std::string out = Run("timeout 120 maxima --very-quiet --batch=" + batch, status);
    EXPECT_EQ(status, 0) << out;
    const std::size_t at = out.rfind("value ");
    if (status != 0 || at == std::string::npos) {
      ADD_FAILURE() << "maxima did not evaluate " << formula << ": " << out;
      return std::nan("");
    }
    return std::stod(out.substr(at + 6));
  }

  TemporaryFolder folder;
};

TEST_F(FormulaCopyRoadTest, EveryCopyOfTheExactAngleReadsBackInItsConsumer) {
  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->FindItem(wxXmlResource::GetXRCID("MENU_COPY_AS")), nullptr);
  SelectOnly({measure});
  ASSERT_EQ(view->GetCurrentModeId(), kSelectModeId);
  Screenshot("selected");
  std::map<int, std::string> payloads;
  for (const CopyCommand& command : kCopyCommands) {
    SCOPED_TRACE(command.name);
    const int id = wxXmlResource::GetXRCID(command.name);
    ASSERT_NE(bar->FindItem(id), nullptr);
    ASSERT_TRUE(Enabled(id));
    Choose(id);
    const std::string read = ReadClipboardElsewhere();
    std::ofstream(ArtifactFolder() + "/" + command.name + ".txt", std::ios::binary) << read;
    std::unique_ptr<wxTextDataObject> expected(
        znDataObjectFactory::MakeResultText(document, command.notation));
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(wxString::FromUTF8(read), expected->GetText());
    payloads[command.notation] = read;
  }
  for (const char* mathml : {"COPY_CONTENT_MATHML", "COPY_PRESENTATION_MATHML"}) {
    int status = -1;
    const std::string out = Run("xmllint --noout " + WithMathEntities(mathml), status);
    EXPECT_EQ(status, 0) << mathml << ": " << out;
  }
  EXPECT_NEAR(SympyValue(ArtifactFolder() + "/COPY_MATHEMATICA_INPUT.txt"), kAngle, 1e-12);
  EXPECT_NEAR(MaximaValue(payloads[10]), kAngle, 1e-12);

  // Not while another mode is active, nor for a selected segment.
  Choose(wxXmlResource::GetXRCID("DRAW_POINT_MODE"));
  ASSERT_EQ(view->GetCurrentModeId(), kDrawPointModeId);
  for (const CopyCommand& command : kCopyCommands)
    EXPECT_FALSE(Enabled(wxXmlResource::GetXRCID(command.name))) << command.name;
  view->SetSelectMode();
  SelectOnly({segmentAB});
  for (const CopyCommand& command : kCopyCommands)
    EXPECT_FALSE(Enabled(wxXmlResource::GetXRCID(command.name))) << command.name;
}

}  // namespace znFormulaCopyRoad_test
