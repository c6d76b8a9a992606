// The selected exact angle of a triangle sent to Mathematica from the selection menu with the
// real pointer and keys, through the fake MathLink library; its record and a screenshot kept.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/ExportRoadSession.h"
#include "app/znMathematicaLink.h"
#include "document/items/znAngleMeasure.h"
#include "document/znDoc.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "toolkit/tests/support/FakeMathLinkSession.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znMathematicaRoad_test {

using Calls = std::vector<std::string>;

// Puts a link to the fake library in place as the application's connection and builds the triangle
// whose angle is sent. The tests then drive the view and read the calls back from the fake's
// record.
class MathematicaRoadTest : public ExportRoadSession {
 protected:
  void SetUp() override {
    ExportRoadSession::SetUp();
    // A failed ASSERT leaves only the base SetUp, so this one has to stop by itself before it uses
    // a frame that may not be there.
    if (HasFatalFailure()) return;
    store->SetPath(L"/Settings");
    store->Write(L"MathLink.Library", wxString(QUIRELLE_FAKE_MATHLINK));
    store->SetPath(L"/");
    // The space in the program's name makes the launch depend on the path being quoted.
    store->Write(L"Mathematica", wxString::FromUTF8(fake.MakeFile("Wolfram Mathematica", true)));
    Relink();
    BuildTriangle();
  }
  void TearDown() override {
    // The earlier connection goes back before the link is destroyed, so the application never
    // holds a pointer to a deleted link.
    znMathematicaConnection::Set(previous);
    link.reset();
    ExportRoadSession::TearDown();
  }
  // A fresh application link, as start-up installs it.
  void Relink() {
    link = std::make_unique<znMathematicaLink>();
    znMathematicaConnection* replaced = znMathematicaConnection::Set(link.get());
    // Only the first call keeps what it replaced. On later calls that is this fixture's own former
    // link, already destroyed, which TearDown must not put back.
    if (!installed) previous = replaced;
    installed = true;
  }

  // Puts the question to the view directly, as the toolkit does when it updates a menu, so the
  // answer is current without opening one.
  bool Enabled() {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID("SEND_TO_MATHEMATICA"));
    update.SetEventObject(view);
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
  // The selection menu opened with the right button over the canvas and its Mathematica entry
  // taken with its letter; true once the fake recorded the text.
  bool SendFromMenu(const std::string& shot) {
    const wxPoint at = canvas->ClientToScreen(wxPoint(120, 120));
    simulator.MouseMove(at);
    // The simulated move passes through the window system. The click lands wherever the pointer
    // is, so it waits for the pointer to arrive.
    if (!YieldUntil([&] { return wxGetMousePosition() == at; })) return false;
    bool opened = false;
    const auto onOpen = [&](wxMenuEvent& event) {
      event.Skip();
      // The event can come again, for a submenu for example; the letter must be typed only once.
      if (opened) return;
      opened = true;
      // The menu runs its own loop; the letter goes in once it is on screen.
      wxTheApp->CallAfter([this, shot] {
        wxMilliSleep(300);
        ScreenScreenshot(shot);
        simulator.Char('m');
      });
    };
    canvas->Bind(wxEVT_MENU_OPEN, onOpen);
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    const bool sent = YieldUntil([&] {
      const Calls calls = fake.Calls();
      // The first flush ends the window-title question and the second the formula itself. Waiting
      // for just one would return before the text was sent.
      return std::count(calls.begin(), calls.end(), "MLFlush") >= 2;
    });
    // The handler refers to locals of this method, so it must be gone before the method returns.
    canvas->Unbind(wxEVT_MENU_OPEN, onOpen);
    EXPECT_TRUE(opened) << "no menu opened";
    return sent;
  }
  // Copies the record out before the next Clear empties it; a file left by an earlier run is
  // replaced.
  void KeepRecord(const std::string& name) {
    std::filesystem::copy_file(fake.LogPath(), ArtifactFolder() + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The formula sympy reads at (a, b, c) = (4, 5, 6); NaN when it cannot.
  double SympyValue(const std::string& formula) {
    // Script and formula go through files, so the formula's brackets and quotes never meet the
    // shell. Each stream is a temporary that closes at the end of its statement, so the text is
    // written before Python starts.
    const std::string script = fake.MakeFile("read-formula-", false);
    const std::string input = fake.MakeFile("formula-", false);
    std::ofstream(script) << "import sys\n"
                             "from sympy import symbols, N\n"
                             "from sympy.parsing.mathematica import parse_mathematica\n"
                             "a, b, c = symbols('a b c')\n"
                             "e = parse_mathematica(open(sys.argv[1]).read())\n"
                             "print(repr(float(N(e.subs({a: 4, b: 5, c: 6}), 30))))\n";
    std::ofstream(input) << formula;
    // The packaged interpreter first; a development machine may keep sympy elsewhere.
    for (const char* python : {"/usr/bin/python3", "python3"}) {
      int status = 0;
      // Error output is merged into the result, because the test for a missing module below
      // searches it.
      const std::string out =
          RunCommand(std::string(python) + " " + script + " " + input + " 2>&1", &status);
      if (status == 0) return std::stod(out);
      // Only a missing module moves on to the next interpreter. Any other error means the formula
      // could not be read, and is reported at once.
      if (out.find("No module named") == std::string::npos) {
        ADD_FAILURE() << python << " could not read " << formula << ": " << out;
        return std::nan("");
      }
    }
    ADD_FAILURE() << "no Python with sympy (the package python3-sympy)";
    return std::nan("");
  }
  // Takes the first argument of a recorded call when it is a string, and undoes the JSON escapes:
  // \"Input\" becomes "Input". A call without a string there gives an empty result.
  static std::string StringOf(const std::string& line) {
    const std::string key = R"("args": [")";
    const std::size_t start = line.find(key);
    if (start == std::string::npos) return "";
    std::string out;
    // Ends at the first quote that has no backslash before it; an escaped one is stepped over and
    // kept as text.
    for (std::size_t i = start + key.size(); i < line.size() && line[i] != '"'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      out += line[i];
    }
    return out;
  }

  ScopedTestStore store;
  FakeMathLinkSession fake;
  std::unique_ptr<znMathematicaLink> link;
  // Not owned: this is the connection that was in place before the first Relink, kept only to be
  // put back.
  znMathematicaConnection* previous = nullptr;
  bool installed = false;
};

// The launch, the link's check and the front end's window-title question, which the reply
// reader follows with one error check per atom it reads.
const Calls kOpening = {"MLInitialize", "MLOpenArgv",  "MLConnect",     "MLReady",
                        "MLError",      "MLNewPacket", "MLPutFunction", "MLPutFunction",
                        "MLPutString",  "MLEndPacket", "MLFlush"};

TEST_F(MathematicaRoadTest, TheSelectedAngleReachesMathematicaFromTheSelectionMenu) {
  SelectOnly({measure});
  ASSERT_EQ(view->GetCurrentModeId(), kSelectModeId);
  ASSERT_TRUE(Enabled());
  // The path is read back from the store because the fake chose where to make the file.
  const std::string program = [&] {
    store->SetPath(L"/");
    return std::string(store->Read(L"Mathematica").utf8_str());
  }();
  struct Case {
    const char* reply;
    Calls functions;
    bool cell;
  };
  // The reply to the window-title question decides the form of the send. With "notebook" the bare
  // formula is written into the input notebook; with "failed" it is wrapped in a Cell and passed
  // to ToExpression. The functions are the recorded arguments, ready to compare.
  const Case cases[] = {
      {"failed", {R"("ToExpression", 1)"}, true},
      {"notebook", {R"("FrontEnd`NotebookWrite", 2)", R"("FrontEnd`InputNotebook", 0)"}, false},
  };
  for (const Case& c : cases) {
    setenv("QUIRELLE_FAKE_MATHLINK_REPLY", c.reply, 1);
    // The link before goes first: its close without Exit is not this record's.
    Relink();
    fake.Clear();
    ASSERT_TRUE(SendFromMenu(std::string("menu-") + c.reply)) << c.reply;
    KeepRecord(std::string("mathlink-calls") + (c.cell ? "" : "-notebook") + ".jsonl");
    const Calls lines = fake.Lines();
    const Calls names = fake.Calls();
    // Stops here if the record is short, since the fixed indexes below, up to 8, rely on the
    // eleven opening calls.
    ASSERT_GE(names.size(), kOpening.size()) << c.reply;
    EXPECT_EQ(Calls(names.begin(), names.begin() + kOpening.size()), kOpening) << c.reply;
    EXPECT_EQ(lines[1], R"({"call": "MLOpenArgv", "args": ["-linkname", "\")" + program +
                            R"(\" -mathlink", "-linkmode", "launch"]})");
    EXPECT_EQ(lines[6], R"({"call": "MLPutFunction", "args": ["FrontEnd`AbsoluteOptions", 2]})");
    EXPECT_EQ(lines[7], R"({"call": "MLPutFunction", "args": ["FrontEnd`InputNotebook", 0]})");
    EXPECT_EQ(lines[8], R"({"call": "MLPutString", "args": ["WindowTitle"]})");
    // The reply read, then the send: a new packet, its functions, the text, the end and the
    // flush, and nothing after.
    std::size_t at = kOpening.size();
    while (at < names.size() && names[at] == "MLError") ++at;
    // The number of error checks depends on the atoms in the reply, so they are skipped, not
    // counted, but there must be at least one.
    EXPECT_GT(at, kOpening.size()) << "the reply was not read";
    const std::size_t n = c.functions.size();
    // After the reply come one new packet, the n functions, and three more calls for the text, the
    // end and the flush. With two functions that makes six calls from this index on.
    ASSERT_EQ(lines.size(), at + 1 + n + 3) << c.reply;
    EXPECT_EQ(names[at], "MLNewPacket");
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_EQ(lines[at + 1 + i],
                R"({"call": "MLPutFunction", "args": [)" + c.functions[i] + "]}");
    EXPECT_EQ(names[at + 1 + n], "MLPutString");
    EXPECT_EQ(Calls(names.end() - 2, names.end()), (Calls{"MLEndPacket", "MLFlush"}));
    std::string sent = StringOf(lines[at + 1 + n]);
    const std::string head = "Cell[\"", tail = "\", \"Input\", ShowSpecialCharacters->True]";
    if (c.cell) {
      ASSERT_EQ(sent.rfind(head, 0), 0u) << sent;
      // Something must be left between head and tail, or the length worked out below would run
      // under zero.
      ASSERT_GT(sent.size(), head.size() + tail.size());
      ASSERT_EQ(sent.substr(sent.size() - tail.size()), tail) << sent;
      sent = sent.substr(head.size(), sent.size() - head.size() - tail.size());
      // A quote inside the formula would end the Cell's string early, so none may remain once the
      // wrapper is off.
      EXPECT_EQ(sent.find('"'), std::string::npos) << sent;
    }
    // In a triangle with sides 4, 5 and 6, the angle opposite 4 has the cosine (25 + 36 - 16) / 60
    // = 0.75, which is 0.7227 radians. The value is compared, not the text, so the formula may be
    // written in another form.
    EXPECT_NEAR(SympyValue(sent), 0.7227342478134157, 1e-12) << sent;
  }
}

TEST_F(MathematicaRoadTest, ALinkInErrorIsClosedWithExitAndOpenedOnceMore) {
  SelectOnly({measure});
  setenv("QUIRELLE_FAKE_MATHLINK_FAIL", "error", 1);
  wxCommandEvent send(wxEVT_MENU, wxXmlResource::GetXRCID("SEND_TO_MATHEMATICA"));
  // The command is handled before ProcessEvent returns, so the record can be read at once without
  // waiting.
  view->ProcessEvent(send);
  const Calls names = fake.Calls();
  // The check after the first launch finds the error, so Exit is sent and everything is released.
  // The second launch goes straight to a new packet, without the MLReady and MLError check.
  const Calls start = {"MLInitialize", "MLOpenArgv",  "MLConnect",      "MLReady",
                       "MLError",      "MLNewPacket", "MLPutFunction",  "MLEndPacket",
                       "MLFlush",      "MLClose",     "MLDeinitialize", "MLInitialize",
                       "MLOpenArgv",   "MLConnect",   "MLNewPacket"};
  ASSERT_GE(names.size(), start.size());
  EXPECT_EQ(Calls(names.begin(), names.begin() + start.size()), start);
  EXPECT_EQ(fake.Lines()[6], R"({"call": "MLPutFunction", "args": ["Exit", 0]})");
  // The failure setting is still in place, yet there are two launches and no third: the retry
  // happens once.
  EXPECT_EQ(std::count(names.begin(), names.end(), "MLInitialize"), 2);
  // The record ends with a flush and not a close, so the send was finished on the second link,
  // which stays open.
  EXPECT_EQ(names.back(), "MLFlush");
  EXPECT_TRUE(link->IsOpen());
}

TEST_F(MathematicaRoadTest, TheSendIsOffOutsideTheSelectModeForConstraintsAndWithoutALibrary) {
  SelectOnly({measure});
  EXPECT_TRUE(Enabled());
  // A drawing tool is current.
  wxCommandEvent tool(wxEVT_MENU, wxXmlResource::GetXRCID("DRAW_POINT_MODE"));
  view->ProcessEvent(tool);
  ASSERT_NE(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_FALSE(Enabled());
  wxCommandEvent select(wxEVT_MENU, wxXmlResource::GetXRCID("EDIT_SELECT_MODE"));
  view->ProcessEvent(select);
  ASSERT_EQ(view->GetCurrentModeId(), kSelectModeId);
  // An incidence and a tangency are relations, not formulas: nothing to send.
  const auto incidence = document->AddIncidence(PointAt({360, 320}), segmentAB);
  const auto circle = document->AddCircle(PointAt({700, 200}), PointAt({760, 200}));
  ASSERT_NE(circle, nullptr);
  const auto line = document->AddLineSegment(PointAt({620, 300}), PointAt({790, 300}));
  ASSERT_NE(line, nullptr);
  const auto tangency = document->AddTangency(circle, line, znItemHandle());
  for (const auto& relation : {incidence, tangency}) {
    ASSERT_NE(relation, nullptr);
    SelectOnly({relation});
    EXPECT_FALSE(Enabled()) << (relation == incidence ? "incidence" : "tangency");
  }
  // With the angle selected again and the entry on, the refusals that follow can only come from
  // the library.
  SelectOnly({measure});
  EXPECT_TRUE(Enabled());
  for (const wxString& library : {wxString(), wxString(QUIRELLE_FAKE_MATHLINK_PARTIAL)}) {
    store->SetPath(L"/Settings");
    store->Write(L"MathLink.Library", library);
    store->SetPath(L"/");
    // A new link is made after the setting changes, so that it starts out with this library.
    Relink();
    EXPECT_FALSE(Enabled()) << library;
    // Sent anyway (a stale menu): nothing happens and nothing breaks.
    wxCommandEvent send(wxEVT_MENU, wxXmlResource::GetXRCID("SEND_TO_MATHEMATICA"));
    view->ProcessEvent(send);
    EXPECT_FALSE(link->IsOpen());
  }
  // This covers the whole test: asking whether the entry is on never calls the library, even when
  // the answer is yes.
  EXPECT_TRUE(fake.Calls().empty());
}

}  // namespace znMathematicaRoad_test
