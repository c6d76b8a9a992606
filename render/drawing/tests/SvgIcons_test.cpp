// The icon reader and cache: what small icons draw, their transforms, colours and errors, the
// cache's single read, and our three icons judged by xmllint, rsvg-convert and PIL.
#include "render/drawing/SvgIcons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "geometry/numeric/transform.h"
#include "render/drawing/svg_error.h"
#include "render/drawing/svg_icon_reader.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace SvgIcons_test {

// Checks the icon reader, the cache and the point-list drawing, mostly through recorded drawing
// calls. Read and ErrorOf feed text straight to the reader, while Drawn goes through a real file
// and DrawSvgIcon. The fixture resets the shared icon state before and after each test and
// collects the error reports, so one test's icons do not reach the next. The last test compares
// our icons' bounds with the ink an outside renderer produces.
std::string Icon(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>";
}

class SvgIconsTest : public ::testing::Test {
 protected:
  SvgIconsTest() : dc(&recording) {
    ResetSvgIcons();
    SetSvgIconErrorReporter([this](const wxString& path, const std::string& message) {
      reports.push_back(path.ToStdString() + ": " + message);
    });
  }
  // The reporter's lambda holds `this`, so it is taken out before the fixture's members are
  // destroyed.
  ~SvgIconsTest() override {
    SetSvgIconErrorReporter(nullptr);
    ResetSvgIcons();
  }
  std::string File(const std::string& name, const std::string& text) {
    folder.Write(name, text);
    return folder.File(name);
  }
  // The line lists the icon draws under the identity.
  std::vector<std::string> Drawn(const std::string& text, bool* ok = nullptr) {
    recording.Calls().clear();
    const bool drawn = DrawSvgIcon(File("icon.svg", text), &dc, transform());
    if (ok) *ok = drawn;
    return recording.Calls();
  }
  static svg_path_store Read(const std::string& text) {
    svg_path_store store;
    svg_icon_reader reader(store);
    reader.parse(text.data(), text.size());
    return store;
  }
  // An empty result means the text parsed; exceptions other than svg_error pass through and fail
  // the test.
  static std::string ErrorOf(const std::string& text) {
    try {
      Read(text);
    } catch (const svg_error& e) {
      return e.what();
    }
    return "";
  }

  TemporaryFolder folder;
  // Must stay declared before dc, which is built on its address: members are initialised in this
  // order and destroyed in reverse.
  RecordingDC recording;
  tqDC dc;
  std::vector<std::string> reports;
};

// The expected lists can be worked out by hand. The reversed triangle has a negative area and so
// starts at 10,0. Under translate(10) scale(2) the scale acts first: 1·2 + 10 = 12. For rotate(90
// 5 5), 10,5 lies 5,0 from the centre, turns to 0,5 and lands on 5,10. A close repeats the first
// point in the list.
TEST_F(SvgIconsTest, ShapesDrawTheirCornersAsOneLineListEach) {
  // The same text reads differently by place: in path data `1e-5` splits into 1 and −5, while as a
  // rect's x it is one tiny number that is recorded as 0.
  const struct {
    const char* what;
    std::string body;
    std::vector<std::string> lists;
  } cases[] = {
      {"a triangle", "<path d='M0,0 L10,0 L10,10 Z'/>", {"Lines 0,0 10,0 10,10 0,0"}},
      {"the other way round, reversed",
       "<path d='M0,0 L10,10 L10,0 Z'/>",
       {"Lines 10,0 10,10 0,0 10,0"}},
      {"pairs after L are further lines", "<path d='M0,0 L10,0 10,10'/>", {"Lines 0,0 10,0 10,10"}},
      {"pairs after M are joined", "<path d='M0,0 10,10'/>", {"Lines 0,0 10,10"}},
      {"relative after a close is absolute", "<path d='m5,5 z m1,1'/>", {"Lines 5,5 5,5 1,1"}},
      {"a cubic gives its control points",
       "<path d='M0,0 C10,0 10,10 0,10'/>",
       {"Lines 0,0 10,0 10,10 0,10"}},
      {"H and V, relative", "<path d='M1,1 h4 v3 H0'/>", {"Lines 1,1 5,1 5,4 0,4"}},
      {"an exponent's sign starts a number", "<path d='M1e-5 L10,10'/>", {"Lines 1,-5 10,10"}},
      {"translate then scale",
       "<path transform='translate(10) scale(2)' d='M1,1 L2,1'/>",
       {"Lines 12,2 14,2"}},
      {"a rotation about a centre",
       "<path transform='rotate(90 5 5)' d='M10,5 L10,6'/>",
       {"Lines 5,10 4,10"}},
      {"a group's transform after the element's",
       "<g transform='translate(100,0)'><path transform='scale(2)' d='M1,1 L2,2'/></g>",
       {"Lines 102,2 104,4"}},
      {"a rect, and one of width 0",
       "<rect x='1e-5' y='2' width='3' height='4'/><rect width='0' height='5'/>",
       {"Lines 0,2 3,2 3,6 0,6 0,2"}},
      {"line, polyline, polygon",
       "<line x1='1' y1='2' x2='3' y2='4'/><polyline points='0,0 5,0 5,5'/>"
       "<polygon points='0,0 5,0 5,5'/>",
       {"Lines 1,2 3,4", "Lines 0,0 5,0 5,5", "Lines 0,0 5,0 5,5 0,0"}},
      {"styles are read and take no part",
       "<path style='fill: #F00; stroke : blue;' d='M0,0 L1,1'/>",
       {"Lines 0,0 1,1"}},
  };
  for (const auto& c : cases) {
    bool ok = false;
    EXPECT_EQ(Drawn(Icon(c.body), &ok), c.lists) << c.what;
    EXPECT_TRUE(ok) << c.what;
  }
  // The rect of width 0 draws nothing, yet is no fault.
  EXPECT_TRUE(reports.empty());
}

TEST_F(SvgIconsTest, ColoursAndOpacities) {
  const svg_path_store store = Read(
      Icon("<g fill='#F00' fill-opacity='0.5'><path stroke='teal' stroke-opacity='2' d='M0,0'/></g>"
           "<path fill='none' d='M0,0'/>"));
  ASSERT_EQ(store.paths().size(), 2u);
  const svg_path_style& first = store.paths()[0];
  EXPECT_EQ(first.fill.r, 0);
  EXPECT_EQ(first.fill.g, 15);
  EXPECT_EQ(first.fill.b, 0);
  EXPECT_EQ(first.fill.a, 128);
  EXPECT_TRUE(first.stroke_flag);
  EXPECT_EQ(first.stroke.g, 128);
  EXPECT_EQ(first.stroke.b, 128);
  EXPECT_EQ(first.stroke.a, 255);
  EXPECT_FALSE(store.paths()[1].fill_flag);
}

TEST_F(SvgIconsTest, FaultsAreNamedCaughtAndReportedOncePerIcon) {
  // The message has to carry a name of this length uncut.
  const std::string longName(10000, 'x');
  // `M0` runs out of text, while `M0 L1,1` meets a command where a y is due, hence two different
  // messages.
  const struct {
    std::string body;
    std::string message;
  } cases[] = {
      {"<path fill='Red' d='M0,0'/>", "parse_color: Invalid color name 'Red'"},
      {"<path fill='" + longName + "' d='M0,0'/>",
       "parse_color: Invalid color name '" + longName + "'"},
      {"<path d='M0,0 A1,1 0 0 0 5,5'/>", "parse_path: Command A: NOT IMPLEMENTED YET"},
      {"<path d='M0,0 X'/>", "path_tokenizer::next : Invalid Character X"},
      {"<path d='M0'/>", "parse_path: Unexpected end of path"},
      {"<path d='M0 L1,1'/>", "parse_path: Command M: bad or missing parameters"},
      {"<rect width='-1' height='2'/>", "parse_rect: Invalid width: -1.000000"},
      {"<polygon points='1'/>", "parse_poly: Too few coordinates"},
      {"<polygon points='1 2 3'/>", "parse_poly: Odd number of coordinates"},
      {"<g transform='rotate(1 2)'/>", "parse_rotate: Invalid number of arguments"},
      {"<g transform='matrix(1 2)'/>", "parse_matrix: Invalid number of arguments"},
      {"<g transform='translate(1 2 3)'/>", "parse_transform_args: Too many arguments"},
      {"<g transform='scale 2'/>", "parse_transform_args: Invalid syntax"},
      {"<path d='M0,0'><path d='M1,1'/></path>", "start_element: Nested path"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(Icon(c.body)), c.message);
  // The wording is expat's own; just its 14 characters are compared, which leaves whatever follows
  // them free.
  EXPECT_EQ(ErrorOf("<svg><g></svg>").substr(0, 14), "mismatched tag");

  // At the entry points: nothing drawn, the caller told, one report however often it is drawn.
  const std::string broken = File("broken.svg", Icon("<path fill='Red' d='M0,0 L9,9'/>"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(DrawSvgIcon(broken, &dc, transform()));
  EXPECT_TRUE(recording.Calls().empty());
  EXPECT_FALSE(LoadSvgIcon(broken));
  EXPECT_EQ(GetSvgIconBounds(broken), wxRect2DDouble(0, 0, 1, 1));
  // Three draws, a load and a bounds query have met the broken icon by now. The missing file is
  // tried after this count, so it cannot disturb it.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("parse_color: Invalid color name 'Red'"), std::string::npos);
  EXPECT_FALSE(DrawSvgIcon(folder.File("missing.svg"), &dc, transform()));
}

TEST_F(SvgIconsTest, TheCacheReadsOnceAndHoldsTheBounds) {
  const std::string path =
      File("c.svg", Icon("<path transform='translate(1,2)' d='M0,0 L10,0 L10,5'/>"));
  EXPECT_TRUE(LoadSvgIcon(path));
  // False here means that nothing was newly read; the icon is still held and can be drawn.
  EXPECT_FALSE(LoadSvgIcon(path));
  std::filesystem::remove(path);  // a paint reads no file
  // The bounds include the icon's own transform: 0..10 by 0..5, moved by 1,2.
  EXPECT_EQ(GetSvgIconBounds(path), wxRect2DDouble(1, 2, 10, 5));
  recording.Calls().clear();
  // The caller's transform acts after the icon's own: x = 0 + 1 + 100 = 101.
  EXPECT_TRUE(DrawSvgIcon(path, &dc, transform::translation(s_vector(100, 0))));
  EXPECT_EQ(recording.Calls(), std::vector<std::string>{"Lines 101,2 111,2 111,7"});
  EXPECT_FALSE(LoadSvgIcon(folder.File("none.svg")));
  EXPECT_EQ(GetSvgIconBounds(File("empty.svg", Icon("<g/>"))), wxRect2DDouble(0, 0, 1, 1));
}

TEST_F(SvgIconsTest, PointListsOpenAndClosed) {
  recording.Calls().clear();
  DrawPointLists(&dc, {{{1, 2}}, {}, {{0, 0}, {3, 0}, {3, 4}}}, transform(), false);
  // A closed list becomes one Polygon call without the first point repeated, unlike a closed icon
  // path, which is recorded as Lines.
  DrawPointLists(&dc, {{{0, 0}, {3, 0}, {3, 4}}}, transform::translation(s_vector(1, 1)), true);
  // The one-point list reaches the context's line lists, which draw nothing for one point.
  EXPECT_EQ(recording.Calls(),
            (std::vector<std::string>{"Lines 0,0 3,0 3,4", "Polygon 1,1 4,1 4,5"}));
}

TEST_F(SvgIconsTest, OurIconsReadAsOutsideRenderersDrawThem) {
  for (const char* name : {"spring.svg", "damper.svg", "actuator.svg"}) {
    SCOPED_TRACE(name);
    std::string path;
    ASSERT_TRUE(SourceFile(std::string("res/") + name, path));
    int status = 0;
    // xmllint with --noout prints nothing for well-formed input, and 2>&1 brings its complaints
    // into the compared text.
    EXPECT_EQ(RunCommand("xmllint --noout --nonet " + path + " 2>&1", &status), "");
    const std::string png = folder.File("icon.png");
    RunCommand("rsvg-convert -o " + png + " " + path + " 2>&1", &status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(LoadSvgIcon(path));
    const wxRect2DDouble b = GetSvgIconBounds(path);
    EXPECT_GT(b.m_width, 0);
    // The ink's box, from PIL; the icons draw with strokes of width 2.
    const std::string box = RunCommand(
        "/usr/bin/python3 -c \"from PIL import Image; im = Image.open('" + png +
            "').convert('L').point(lambda v: 255 if v < 200 else 0); print(*im.getbbox())\"",
        &status);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // For an image without ink getbbox gives None and the script fails, so fewer than four numbers
    // are read and the test stops here.
    ASSERT_EQ(std::sscanf(box.c_str(), "%d %d %d %d", &x1, &y1, &x2, &y2), 4) << box;
    // The bounds follow the vertices alone, so a stroke of width 2 puts ink about 1 beyond them;
    // the tolerance of 2 leaves the rest for pixel rounding. The comparison takes one icon unit as
    // one pixel.
    EXPECT_NEAR(x1, b.m_x, 2);
    EXPECT_NEAR(y1, b.m_y, 2);
    EXPECT_NEAR(x2, b.m_x + b.m_width, 2);
    EXPECT_NEAR(y2, b.m_y + b.m_height, 2);
  }
  EXPECT_TRUE(reports.empty());
}

}  // namespace SvgIcons_test
