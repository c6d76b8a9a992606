// The main road's angle formula as expression annotations at two anchors and two font sizes:
// the page in chromium and the Lua app over its stand-in screen put each formula where the
// program's renderer draws it, its left edge at the anchor and its middle level with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/znExpressionAnnotation.h"
#include "document/results/znValueObject.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/simplify/SymExpressionObject.h"
#include "export/appui/tests/AnsweringAppDialogs.h"
#include "export/appui/tests/support/MainRoadTriangle.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"

namespace app_formula_placement_road_test {

// One annotation: where it is anchored (a device point of the program's canvas), its font size
// and the red of its colour, by which its drawing calls are told apart.
struct Placement {
  // SetUp converts this through Model() before anchoring, and ProgramBoxes converts the model
  // anchor back to a device point to measure from it.
  wxPoint device;
  int points;
  // Must differ between placements: both reports key their boxes by this number, so two formulas
  // sharing a red would merge into one box.
  int red;
};

// SetUp adds one annotation for each entry in this order, so index i here, in annotations and in
// the program's boxes means the same formula. Two formulas share each anchor and overlap, so only
// the colour separates them.
const Placement kPlacements[] = {
    {{130, 170}, 11, 201}, {{130, 170}, 16, 202}, {{150, 270}, 11, 203}, {{150, 270}, 16, 204}};

// A box as left, top, right, bottom.
using Box = std::vector<double>;

// The boxes of a report's text, keyed by the number that opens each key.
std::map<int, Box> Boxes(const std::string& text, const std::string& key) {
  std::map<int, Box> boxes;
  // The key is itself a pattern, so callers escape it. With the key rgba\( the text
  // "rgba(201,0,0,1)":[10,20,60,40] gives 201 and the box 10, 20, 60, 40; whatever follows the
  // first number up to the closing quote is skipped.
  for (const auto& m : TextPattern(key + "([0-9]+)[^\"]*\":\\[([^\\]]*)\\]").SearchAll(text)) {
    std::string numbers = m[2];
    for (char& ch : numbers)
      if (ch == ',') ch = ' ';
    std::istringstream in(numbers);
    // A number matched twice appends to the same box, which then holds more than four values and
    // fails the size check in ExpectWhereTheProgramDrawsThem.
    Box& box = boxes[std::stoi(m[1])];
    for (double v = 0; in >> v;) box.push_back(v);
  }
  return boxes;
}

std::vector<double> Numbers(std::string list) {
  // Brackets become blanks as well, so nested and flat lists read alike: [[1,2],[3,4]] gives 1, 2,
  // 3, 4. Reading stops at the first text that is not a number.
  for (char& ch : list)
    if (ch == '[' || ch == ']' || ch == ',') ch = ' ';
  std::istringstream in(list);
  std::vector<double> numbers;
  for (double v = 0; in >> v;) numbers.push_back(v);
  return numbers;
}

class AppFormulaPlacementRoadTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal assertion leaves only the function it stands in, so a failed base SetUp has to be
    // asked for here before the document is used.
    if (HasFatalFailure()) return;
    auto answering = std::make_unique<AnsweringAppDialogs>();
    // Taken before the move, because the installed dialogs are owned elsewhere afterwards and the
    // tests still need to set their page and settings.
    dialogs = answering.get();
    previous = znExportDialogs::Install(std::move(answering));
    MainRoadTriangle built;
    BuildMainRoadTriangle(
        *document, [&](const wxPoint& at) { return PointAt(at); }, built);
    if (HasFatalFailure()) return;
    const SymExpression value = GetValueExpression(built.measure->GetValue().GetValue(), 0);
    ASSERT_FALSE(value.IsEmpty());
    for (const Placement& placement : kPlacements) {
      auto annotation =
          std::dynamic_pointer_cast<znExpressionAnnotation>(document->AddAnnotationExpression(
              s_point(0, 0), value.Object()->ToMUIObject(MathLayoutOptions())));
      ASSERT_NE(annotation, nullptr);
      // The annotation is created at the origin and gets its real place only here, as a model
      // point.
      annotation->SetModelAnchor(Model(placement.device));
      annotation->displayProperties.SetTextColour(wxColour(placement.red, 0, 0));
      annotation->displayProperties.SetTextFont(
          wxFontInfo(placement.points).Family(wxFONTFAMILY_SWISS));
      annotations.push_back(annotation);
    }
    dialogs->settings.name = "formulas";
    dialogs->settings.width = 400;
    dialogs->settings.height = 300;
    // The chromium test exports through a command and its dialogs, while the Lua test calls the
    // document directly, so both hold the same settings.
    document->appletSettings = dialogs->settings;
  }
  void TearDown() override {
    // Puts back the dialogs that were installed before the test. The pointer in dialogs must not
    // be used after this.
    znExportDialogs::Install(std::move(previous));
    FigureViewTest::TearDown();
  }

  // Each formula's box as the program's renderer draws it, from its anchor's device point.
  std::vector<Box> ProgramBoxes() {
    Paint();
    std::vector<Box> boxes;
    for (const auto& annotation : annotations) {
      const znItemExtentStore::Entry* entry = view->itemExtents.Find(annotation);
      EXPECT_NE(entry, nullptr);
      // The expectation above does not stop the test, so a null entry becomes an empty rectangle,
      // which fails the next check. A box is still pushed, which keeps the indices in step with
      // the annotations.
      const wxRect r = entry ? entry->shapes.GetKeyBounds(2) : wxRect();
      EXPECT_FALSE(r.IsEmpty());
      const wxPoint at = view->GetGeometry()->ModelToDevice(annotation->modelAnchor);
      // GetRight() and GetBottom() name the last pixel inside the rectangle, so 1 is added to get
      // the outer edge: x = 130 and width 40 give 169 + 1, which is 40 from an anchor at 130.
      boxes.push_back({static_cast<double>(r.x - at.x), static_cast<double>(r.y - at.y),
                       static_cast<double>(r.GetRight() + 1 - at.x),
                       static_cast<double>(r.GetBottom() + 1 - at.y)});
    }
    return boxes;
  }
  std::string Anchors() const {
    std::ostringstream out;
    // Seventeen significant digits carry a double through text unchanged.
    out.precision(17);
    out << "[";
    for (const auto& annotation : annotations)
      out << "[" << annotation->modelAnchor.x.value << "," << annotation->modelAnchor.y.value
          << "],";
    // The comma after the last pair stays, as in [[1,2],[3,4],]. JavaScript adds no element for
    // it, and Lua accepts it too once the brackets are braces.
    out << "]";
    return out.str();
  }
  // The app's boxes from their anchors' screen points, in the order of the placements.
  void ExpectWhereTheProgramDrawsThem(const std::map<int, Box>& drawn,
                                      const std::vector<double>& anchors,
                                      const std::string& report) {
    const std::vector<Box> program = ProgramBoxes();
    // Anchors come flat, x at 2i and y at 2i + 1, so this count guards the indexing in the loop.
    ASSERT_EQ(anchors.size(), 2 * annotations.size()) << report;
    for (std::size_t i = 0; i < annotations.size(); ++i) {
      const Placement& placement = kPlacements[i];
      SCOPED_TRACE(testing::Message() << "anchor " << placement.device.x << ","
                                      << placement.device.y << " size " << placement.points);
      ASSERT_EQ(drawn.count(placement.red), 1u) << report;
      const Box& app = drawn.at(placement.red);
      ASSERT_EQ(app.size(), 4u);
      const double x = anchors[2 * i], y = anchors[2 * i + 1];
      // The left edge and the middle; the sizes are each one's own text sizes.
      EXPECT_NEAR(app[0] - x, program[i][0], 1) << report;
      // Comparing middles lets the heights differ: a box from -9 to 9 and one from -12 to 12 both
      // have their middle at 0.
      EXPECT_NEAR((app[1] + app[3]) / 2 - y, (program[i][1] + program[i][3]) / 2, 1) << report;
      // The position checks alone would accept a box shrunk to a point at the anchor; these
      // minimum sizes require a formula with real extent.
      EXPECT_GT(app[2] - app[0], 20) << report;
      EXPECT_GT(app[3] - app[1], 10) << report;
    }
  }

  TemporaryFolder folder;
  AnsweringAppDialogs* dialogs = nullptr;
  std::unique_ptr<znExportDialogs> previous;
  std::vector<std::shared_ptr<znExpressionAnnotation>> annotations;
};

TEST_F(AppFormulaPlacementRoadTest, ChromiumPutsTheFormulasWhereTheProgramDrawsThem) {
  QUIRELLE_REQUIRE_BROWSER();
  const std::string page = folder.File("formulas.html");
  dialogs->page = page;
  SendCommand("FILE_EXPORT_JAVASCRIPT");
  ASSERT_TRUE(std::filesystem::exists(page));
  // Appending keeps the exported page and adds the anchors as a global. The temporary stream
  // closes at the end of this statement, so the text is on disk before the browser opens the page.
  std::ofstream(page, std::ios::app) << "<script>var __anchors = " << Anchors() << ";</script>\n";
  const BrowserReport report =
      RunInBrowser(page, "formulaboxes.js", ArtifactFolderOfCurrentTest() + "/formulas.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  ExpectWhereTheProgramDrawsThem(Boxes(ReportField(report.json, "values.boxes"), "rgba\\("),
                                 Numbers(ReportField(report.json, "values.anchors")), report.json);
}

// The Lua app over common.lua's stand-in screen, its formula calls wrapped to keep each
// formula's box.
TEST_F(AppFormulaPlacementRoadTest, LuaPutsTheFormulasWhereTheProgramDrawsThem) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1");
  wxString program;
  document->ExportLuaApp(program);
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.lua");
  const std::string runtime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The drawing functions are replaced in _G before init and drawing run, so calls that look them
  // up as globals pass through the wrappers. Each wrapper maps the origin to the screen, adds the
  // call's offsets and widens the box kept under the colour's red: origin (130, 170), offset (0,
  // -8) and a text of 10 by 16 give 130, 162, 140, 178. The original is still called with the same
  // arguments.
  const std::string harness = R"(
local boxes = {}
local function grow(colour, x1, y1, x2, y2)
  local key = colour[1]
  local b = boxes[key] or {math.huge, math.huge, -math.huge, -math.huge}
  boxes[key] = b
  b[1] = math.min(b[1], x1, x2)
  b[2] = math.min(b[2], y1, y2)
  b[3] = math.max(b[3], x1, x2)
  b[4] = math.max(b[4], y1, y2)
end
local function boxed(name, box)
  local original = _G[name]
  _G[name] = function(TranMat, gc, ox, oy, ...)
    local o = TranMat:apply(ox, oy)
    box(o, ...)
    return original(TranMat, gc, ox, oy, ...)
  end
end
boxed("drawScreenStringOffset", function(o, x, y, text, colour, family, style, size)
  local w = platform.withGC(screenTextWidth, text, family, style, size)
  local h = platform.withGC(screenTextHeight, text, family, style, size)
  grow(colour, o.x + x, o.y + y, o.x + x + w, o.y + y + h)
end)
for _, name in ipairs({"drawScreenLineOffset", "drawParenthesisOffset", "drawCurlyBracketOffset"}) do
  boxed(name, function(o, x1, y1, x2, y2, colour) grow(colour, o.x + x1, o.y + y1, o.x + x2, o.y + y2) end)
end
addControls()
init()
onAnimate()
drawStandIn()
local parts = {}
for key, b in pairs(boxes) do
  parts[#parts + 1] = string.format('"%d":[%.17g,%.17g,%.17g,%.17g]', key, b[1], b[2], b[3], b[4])
end
print("boxes {" .. table.concat(parts, ",") .. "}")
local anchors = {}
for _, p in ipairs(ANCHORS) do
  local s = commonGlobal.world2Screen:apply(p[1], p[2])
  anchors[#anchors + 1] = string.format("%.17g,%.17g", s.x, s.y)
end
print("anchors [" .. table.concat(anchors, ",") .. "]")
)";
  std::string anchors = Anchors();
  // Turns the list into a Lua table: [[1,2],] becomes {{1,2},}.
  for (char& ch : anchors) ch = ch == '[' ? '{' : ch == ']' ? '}' : ch;
  const std::string path = folder.File("formulas.lua");
  // The order matters: the runtime has to define its functions before the harness wraps them, and
  // ANCHORS has to be set before the harness loops over it.
  WriteTextFile(
      path, ToUtf8(program.ToStdWstring()) + runtime + "\nANCHORS = " + anchors + "\n" + harness);
  const ProgramRun run = RunProgram({"/usr/bin/lua5.1", path});

  ASSERT_EQ(run.status, 0) << run.output;
  const auto boxes = TextPattern("boxes (\\{.*\\})").Search(run.output);
  const auto at = TextPattern("anchors (\\[.*\\])").Search(run.output);
  // Checked before the captured group is read below, since a search without a match has no group
  // 1.
  ASSERT_FALSE(boxes.empty()) << run.output;
  ASSERT_FALSE(at.empty()) << run.output;
  // Here a key is just the number in quotes, as in "201", so the opening quote alone serves as the
  // pattern's start.
  ExpectWhereTheProgramDrawsThem(Boxes(boxes[1], "\""), Numbers(at[1]), run.output);
}

}  // namespace app_formula_placement_road_test
