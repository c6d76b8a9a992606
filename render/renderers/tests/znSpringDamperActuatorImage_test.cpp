// Tests of the spring-damper-actuator renderers: the stretched icon and its leads, a broken icon
// drawn as a line and reported once, the parts stacked across the axis with their bars, the
// labels' targets and edit texts, and the parameters dialog a click on the element opens.
#include "render/renderers/znSpringDamperActuatorImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "document/items/znDisplayDefaults.h"
#include "document/items/znSpringDamperActuator.h"
#include "render/drawing/SvgIcons.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znSpringDamperActuatorDialog.h"
#include "render/renderers/znSpringDamperActuatorRotationalImage.h"
#include "render/renderers/znSpringDamperActuatorTarget.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znSpringDamperActuatorImage_test {

// An icon 90 by 30: aspect 3.
const char* const kBox =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" height=\"30\">"
    "<polyline points=\"0,0 90,0 90,30 0,30\"/></svg>";
// An arc, which the reader refuses.
const char* const kBroken =
    "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0,0 A1,1 0 0 0 5,5\"/></svg>";

// Answers OK or Cancel with the flags it is told, and counts its showings.
class FakeDialog : public znSpringDamperActuatorDialog {
 public:
  // Cancel returns before params is touched, so the caller keeps what it passed in. OK overwrites
  // the three flags and the damper coefficient and leaves the other values as they came.
  int ShowModal(const wxString& title, znSpringDamperActuatorParams& params) override {
    ++shown;
    lastTitle = title;
    if (answer != wxID_OK) return answer;
    params.springPresent = spring;
    params.damperPresent = damper;
    params.actuatorPresent = actuator;
    params.damperCoefficient = SymScalar(ZQReal(damping));
    return answer;
  }
  int answer = wxID_OK;
  bool spring = true, damper = true, actuator = true;
  double damping = 7;
  int shown = 0;
  wxString lastTitle;
};

// The x and y ranges of the points of a logged call ("Lines x,y x,y ...").
struct Range {
  // The range starts inside out, so the first point read sets all four limits. A call without
  // points leaves it so, and max minus min comes out negative instead of passing for a size.
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
};
Range PointsOf(const std::string& call) {
  Range range;
  std::istringstream in(call.substr(call.find(' ') + 1));
  std::string pair;
  while (in >> pair) {
    int x = 0, y = 0;
    // Both numbers must be read; a word of another form is passed over and does not pull the range
    // toward 0.
    if (std::sscanf(pair.c_str(), "%d,%d", &x, &y) != 2) continue;
    range.minX = std::min(range.minX, x);
    range.maxX = std::max(range.maxX, x);
    range.minY = std::min(range.minY, y);
    range.maxY = std::max(range.maxY, y);
  }
  return range;
}

// Keeps the calls whose name is exactly the one given, in drawing order. The space added to the
// name matters: without it "Line" would also match "Lines", and leads and bars would be mixed up
// with icons.
std::vector<std::string> Starting(const std::vector<std::string>& calls, const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& call : calls)
    if (call.rfind(name + " ", 0) == 0) out.push_back(call);
  return out;
}

// The keys under which something was drawn.
std::set<int> KeysWithShapes(const tqExtentRecorder& recorder) {
  // A key can be known to the recorder and still have empty bounds, so the bounds decide whether
  // it counts.
  std::set<int> keys;
  for (int key : recorder.GetKeys())
    if (!recorder.GetKeyBounds(key).IsEmpty()) keys.insert(key);
  return keys;
}

// Replaces the process-wide settings the renderers use (resource path, icon error reporter,
// parameters dialog) for one test and puts them back or clears them afterwards. The icons come
// from a temporary folder, so their size and aspect are known.
class SpringDamperActuatorImageTest : public RendererFigure {
 protected:
  // The defaults table is created if none exists yet, and ownTable_ remembers this so that the
  // destructor frees no table that was there before.
  SpringDamperActuatorImageTest() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
    // All three parts get the same box, so the tests tell them apart by drawing order and place,
    // not by shape.
    for (const char* name : {"spring.svg", "damper.svg", "actuator.svg"}) folder.Write(name, kBox);
    folder.Write("broken.svg", kBroken);
    const wxString base = wxString::FromUTF8(folder.Path()) + "/";
    // Icon names now lead into the temporary folder. The hook comes before the reset, so icons
    // read after the reset are looked up there.
    previous_ = SetResourcePathHook([base](const wxString& name) { return base + name; });
    ResetSvgIcons();
    // The reporter writes into this fixture's own vector, so it has to be taken out again before
    // the fixture is destroyed.
    SetSvgIconErrorReporter(
        [this](const wxString&, const std::string& message) { reported.push_back(message); });
    // The raw pointer lets a test set the answer and read the count, while ownership passes to
    // Install on the next line. It is valid as long as the fake stays installed.
    dialog = new FakeDialog;
    previousDialog_ = znSpringDamperActuatorDialog::Install(std::unique_ptr<FakeDialog>(dialog));
  }
  ~SpringDamperActuatorImageTest() override {
    // Putting the former dialog back releases the fake, so the dialog pointer must not be used
    // from here on.
    znSpringDamperActuatorDialog::Install(std::move(previousDialog_));
    SetSvgIconErrorReporter(nullptr);
    ResetSvgIcons();
    SetResourcePathHook(previous_);
    if (ownTable_) znDisplayDefaults::Free();
  }
  wxString Path(const char* name) const { return wxString::FromUTF8(folder.File(name)); }

  // Two points 300 pixels apart on the device's x axis, with the parts asked for.
  std::shared_ptr<znSpringDamperActuator> Linear(bool spring, bool damper, bool actuator) {
    // At 10 pixels per unit about the device origin (400, 300), these points lie at x = 250 and x
    // = 550 on y = 300. The expected numbers of the drawing tests rest on this.
    const auto a = Fixed(-15, 0), b = Fixed(15, 0);
    Settle();
    znSpringDamperActuatorParams params;
    // Each value differs, so an edit text shows which parameter it was taken from: 5 is the
    // spring's second value, 3 the damper's and 4 the actuator's first.
    params.SetSpring(Real(2), Real(5), spring);
    params.SetDamper(Real(3), damper);
    params.SetActuator(Real(4), Real(0), Real(0), actuator);
    auto item = std::dynamic_pointer_cast<znSpringDamperActuator>(
        document.AddSpringDamperActuator(a, b, params));
    // ASSERT needs a function returning void, so a failure is noted here and the callers check the
    // pointer again before they use it.
    EXPECT_NE(item, nullptr);
    // Adding the element may have stored steps of its own; cleared, the list holds just what the
    // test itself causes.
    document.storedSteps.clear();
    return item;
  }

  TemporaryFolder folder;
  std::vector<std::string> reported;
  FakeDialog* dialog = nullptr;
  znSpringDamperActuatorImage image{2};

 private:
  const bool ownTable_;
  ResourcePathHook previous_;
  std::unique_ptr<znSpringDamperActuatorDialog> previousDialog_;
};

TEST_F(SpringDamperActuatorImageTest, TheIconKeepsItsAspectWithLeadsOrIsSqueezedToTheDistance) {
  struct Case {
    double length;
    int leads;
    int iconFrom, iconTo;
  };
  // 300 pixels: a 45-pixel icon centred, 127.5-pixel leads; 30 pixels: squeezed to 30.
  for (const Case& c : {Case{300, 2, 228, 273}, Case{30, 0, 100, 130}}) {
    SCOPED_TRACE(c.length);
    Calls().clear();
    znSpringDamperActuatorImage::DrawStretchedIcon(&dc, Path("spring.svg"), s_point(100, 100),
                                                   s_point(100 + c.length, 100), 15);
    const auto lines = Starting(Calls(), "Line");
    ASSERT_EQ(lines.size(), std::size_t(c.leads));
    if (c.leads) {
      EXPECT_EQ(lines[0], "Line 100 100 228 100");
      // The second lead is drawn from the far end inward, so its larger x comes first: 400 down to
      // 272.5, rounded to 273.
      EXPECT_EQ(lines[1], "Line 400 100 273 100");
    }
    const auto icon = Starting(Calls(), "Lines");
    ASSERT_EQ(icon.size(), 1u);
    const Range range = PointsOf(icon[0]);
    EXPECT_NEAR(range.minX, c.iconFrom, 1);
    EXPECT_NEAR(range.maxX, c.iconTo, 1);
    // The thickness stays 15 about y = 100 in both cases. At 30 pixels the icon is squeezed along
    // the axis alone, from 45 to 30, and is not scaled down as a whole.
    EXPECT_NEAR(range.minY, 92.5, 1);
    EXPECT_NEAR(range.maxY, 107.5, 1);
  }
  // Turned with the axis: straight down, the icon's thickness lies along x.
  Calls().clear();
  // The 300 pixels now run along y, so the two extents change places: 15 across in x and 45 along
  // in y.
  znSpringDamperActuatorImage::DrawStretchedIcon(&dc, Path("spring.svg"), s_point(100, 100),
                                                 s_point(100, 400), 15);
  const Range down = PointsOf(Starting(Calls(), "Lines").at(0));
  EXPECT_NEAR(down.maxX - down.minX, 15, 1);
  EXPECT_NEAR(down.maxY - down.minY, 45, 1);
}

TEST_F(SpringDamperActuatorImageTest, ABrokenIconDrawsThePlainSegmentAndIsReportedOnce) {
  // The second paint must look like the first, although the failure is reported just once for
  // both.
  for (int paint = 0; paint < 2; ++paint) {
    Calls().clear();
    const tqExtentRecorder recorder = Record([&] {
      znSpringDamperActuatorImage::DrawStretchedIcon(&dc, Path("broken.svg"), s_point(100, 100),
                                                     s_point(400, 100), 15);
    });
    EXPECT_TRUE(Starting(Calls(), "Lines").empty());
    // Leads and the stand-in together run the whole way.
    int covered = 0;
    for (const std::string& line : Starting(Calls(), "Line")) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2), 4);
      EXPECT_EQ(y1, 100);
      EXPECT_EQ(y2, 100);
      covered += std::abs(x2 - x1);
    }
    EXPECT_NEAR(covered, 300, 2);
    // This small square is centred on (250, 100), the middle of the segment, where the icon would
    // have been: the element can still be picked there.
    EXPECT_TRUE(recorder.HitAny(wxRect(249, 99, 3, 3)));
    // Ten pixels off the axis nothing may be hit. Even a whole icon of thickness 15 would end at
    // 107.5.
    EXPECT_FALSE(recorder.HitAny(wxRect(249, 110, 3, 3)));
  }
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("NOT IMPLEMENTED"), std::string::npos) << reported[0];
}

TEST_F(SpringDamperActuatorImageTest, ThreePartsStackAcrossTheAxisWithTheBarsUnderTheElement) {
  const auto item = Linear(true, true, true);
  ASSERT_NE(item, nullptr);
  Calls().clear();
  const tqExtentRecorder recorder = Record([&] { image.Draw(&dc, &geometry, item); });
  // Keys 1, 2 and 3 are the labels of actuator, damper and spring; 4 is the element itself with
  // its icons, leads and bars.
  EXPECT_EQ(KeysWithShapes(recorder), (std::set<int>{1, 2, 3, 4}));
  const auto icons = Starting(Calls(), "Lines");
  ASSERT_EQ(icons.size(), 3u);
  // Actuator, damper, spring in turn: the device normal of +x is (0, 1)... turned anticlockwise
  // in device axes, so the actuator lies at -1.5k and the spring at +1.5k across the axis.
  const Range actuator = PointsOf(icons[0]), damper = PointsOf(icons[1]),
              spring = PointsOf(icons[2]);
  // The unit k is the damper's drawn thickness, measured rather than written down, so the checks
  // hold for whatever size the renderer picks. With centres 1.5k apart, neighbouring icons leave a
  // gap of k / 2.
  const double k = (damper.maxY - damper.minY);
  EXPECT_NEAR((damper.minY + damper.maxY) / 2.0, 300, 1);
  EXPECT_NEAR((actuator.minY + actuator.maxY) / 2.0, 300 - 1.5 * k, 1.5);
  EXPECT_NEAR((spring.minY + spring.maxY) / 2.0, 300 + 1.5 * k, 1.5);
  // The bars join the three starts and the three ends, and belong to the element.
  const auto bars = Starting(Calls(), "Line");
  // Counts the upright lines at x that span from the actuator's axis to the spring's, 3k less 2
  // pixels for rounding. The leads run level and so are not counted, even where they start at the
  // same x.
  const auto barAt = [&](int x) {
    return std::count_if(bars.begin(), bars.end(), [&](const std::string& line) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      std::sscanf(line.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2);
      return x1 == x && x2 == x && std::abs(y2 - y1) >= 2 * 1.5 * k - 2;
    });
  };
  EXPECT_EQ(barAt(250), 1);
  EXPECT_EQ(barAt(550), 1);
  // At 300 - k the square lies between the damper's axis at 300 and the actuator's at 300 - 1.5k.
  // No lead passes there, so a hit under key 4 comes from the bar.
  EXPECT_TRUE(recorder.HitKey(wxRect(249, 300 - int(k), 3, 3), 4));
  // Each label lies outside its part: the actuator's above it, the spring's below.
  const wxRect actuatorLabel = recorder.GetKeyBounds(1), springLabel = recorder.GetKeyBounds(3);
  // Device y grows downward: above means a smaller y, so the label's bottom is compared with the
  // icon's top edge. The spring's label is checked the other way round.
  EXPECT_LT(actuatorLabel.GetBottom(), actuator.minY + 1);
  EXPECT_GT(springLabel.GetTop(), spring.maxY - 1);
}

TEST_F(SpringDamperActuatorImageTest, OnePartLiesOnTheAxisAndNoPartDrawsNothing) {
  const auto one = Linear(false, true, false);
  ASSERT_NE(one, nullptr);
  Calls().clear();
  const tqExtentRecorder recorder = Record([&] { image.Draw(&dc, &geometry, one); });
  // An absent part leaves no label behind: keys 1 and 3 stay empty, and the element keeps key 4
  // whatever parts it has.
  EXPECT_EQ(KeysWithShapes(recorder), (std::set<int>{2, 4}));
  const Range icon = PointsOf(Starting(Calls(), "Lines").at(0));
  EXPECT_NEAR((icon.minY + icon.maxY) / 2.0, 300, 1);
  EXPECT_EQ(Starting(Calls(), "Line").size(), 2u);  // the leads, no bars

  // Parameters as constructed have no part present. The existing item is changed to them, so an
  // element that was drawn before must vanish, hit area included.
  znSpringDamperActuatorParams none;
  ASSERT_TRUE(document.SetSpringDamperActuatorValues(one, none, false));
  Calls().clear();
  const tqExtentRecorder empty = Record([&] { image.Draw(&dc, &geometry, one); });
  EXPECT_TRUE(KeysWithShapes(empty).empty());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(SpringDamperActuatorImageTest, ALabelEditsItsValueAndThePickedLabelIsFramed) {
  const auto item = Linear(true, true, true);
  ASSERT_NE(item, nullptr);
  struct Case {
    int index;
    const char* text;
  };
  for (const Case& c : {Case{1, "4"}, Case{2, "3"}, Case{3, "5"}, Case{4, ""}}) {
    SCOPED_TRACE(c.index);
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, item, wxRect(10, 20, 30, 40), c.index);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->AllowsValueEdit());
    // Creating the target already marks the picked part on the item; Draw later reads this mark to
    // choose the label it frames.
    EXPECT_EQ(item->currentPart, c.index);
    // Index 4 is the element, whose edit request would open the dialog. Skipping it keeps the
    // count of showings at 0 for the check after the loop.
    if (c.index == 4) continue;
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
    EXPECT_EQ(request->index, c.index);
    EXPECT_EQ(request->text, c.text);
    EXPECT_EQ(request->rect, wxRect(10, 20, 30, 40));
  }
  EXPECT_EQ(dialog->shown, 0);
  // The damper's label picked on a selected item: one frame, around its label only.
  std::shared_ptr<znItemTarget> target;
  // The loop left part 4 as the current one, so the damper's label is picked anew before the item
  // is selected.
  image.CreateTarget(target, item, wxRect(), 2);
  item->SetSelected(true);
  Calls().clear();
  const tqExtentRecorder recorder = Record([&] { image.Draw(&dc, &geometry, item); });
  const auto frames = Starting(Calls(), "RoundedRectangle");
  ASSERT_EQ(frames.size(), 1u);
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_EQ(std::sscanf(frames[0].c_str(), "RoundedRectangle %d %d %d %d", &x, &y, &w, &h), 4);
  const wxRect label = recorder.GetKeyBounds(2);
  // Centring the label in itself gives the same rectangle, so the point tested is the label's top
  // left corner.
  EXPECT_TRUE(wxRect(x, y, w, h).Contains(label.CenterIn(label).GetPosition()));
  EXPECT_FALSE(wxRect(x, y, w, h).Contains(recorder.GetKeyBounds(3).GetPosition()));
  // The damper's label is still the picked part; without the selection that alone draws no frame.
  item->SetSelected(false);
  Calls().clear();
  image.Draw(&dc, &geometry, item);
  EXPECT_TRUE(Starting(Calls(), "RoundedRectangle").empty());
}

TEST_F(SpringDamperActuatorImageTest, TheElementOpensTheDialogAndOnlyAConfirmedPartStoresAStep) {
  const auto item = Linear(true, true, false);
  ASSERT_NE(item, nullptr);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, item, wxRect(), 4);
  ASSERT_NE(target, nullptr);
  std::shared_ptr<znEditRequest> request;
  struct Case {
    int answer;
    bool anyPart;
    bool stored;
  };
  // The storing case comes last on purpose, since the item is shared: the first two must still
  // find the damper at its first value, 3.
  for (const Case& c :
       {Case{wxID_CANCEL, true, false}, Case{wxID_OK, false, false}, Case{wxID_OK, true, true}}) {
    SCOPED_TRACE(c.answer);
    document.storedSteps.clear();
    dialog->answer = c.answer;
    dialog->spring = dialog->damper = c.anyPart;
    dialog->actuator = false;
    const int shownBefore = dialog->shown;
    // The request starts out filled, so the null found afterwards shows that the call cleared it
    // and did not merely leave it alone.
    request = std::make_shared<znEditRequestSymbolic>();
    target->CreateEditRequest(request, &document);
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(dialog->shown, shownBefore + 1);
    EXPECT_EQ(dialog->lastTitle, "Spring-Damper-Actuator Parameters");
    znSpringDamperActuatorParams now;
    item->GetParams(now);
    if (c.stored) {
      EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Spring-Damper-Actuator Values"}));
      EXPECT_EQ(now.damperCoefficient.AsString(15), L"7");
    } else {
      EXPECT_TRUE(document.storedSteps.empty());
      EXPECT_TRUE(now.springPresent && now.damperPresent);
      // With OK and no part chosen the fake has already written 7 into the parameters it was
      // given. The item still says 3, so the dialog works on a copy that is dropped.
      EXPECT_EQ(now.damperCoefficient.AsString(15), L"3");
    }
  }
}

TEST_F(SpringDamperActuatorImageTest, BetweenParallelLinesTheLeversAreStraightAndTheElementMidway) {
  // Two horizontal segments 20 model units apart; their midpoints are the reference points.
  const auto a = Fixed(-5, -10), b = Fixed(5, -10), c = Fixed(-5, 10), d = Fixed(5, 10);
  const auto lower = Segment(a, b), upper = Segment(c, d);
  Settle();
  znSpringDamperActuatorParams params;
  params.SetSpring(Real(2), Real(5), true);
  const auto item = document.AddSpringDamperActuator(lower, upper, params);
  ASSERT_NE(std::dynamic_pointer_cast<znSpringDamperActuatorRotational>(item), nullptr);
  znSpringDamperActuatorRotationalImage rotational(2);
  Calls().clear();
  Record([&] { rotational.Draw(&dc, &geometry, item); });
  const auto polylines = Starting(Calls(), "Lines");
  // The spring's icon, then the two levers.
  ASSERT_EQ(polylines.size(), 3u);
  const Range icon = PointsOf(polylines[0]);
  EXPECT_NEAR((icon.minY + icon.maxY) / 2.0, 300, 1);
  // Model y from -5 to 5: the leads start at device 350 and 250, the middle half between the
  // lines at 400 and 200.
  const auto leads = Starting(Calls(), "Line");
  ASSERT_EQ(leads.size(), 2u);
  // The prefix fixes where each lead starts and that it heads along x = 400; its inner end depends
  // on the icon's size and is left open.
  EXPECT_EQ(leads[0].rfind("Line 400 350 400 ", 0), 0u) << leads[0];
  EXPECT_EQ(leads[1].rfind("Line 400 250 400 ", 0), 0u) << leads[1];
  for (int i : {1, 2}) {
    const Range lever = PointsOf(polylines[i]);
    // A lever without any width in x is straight. Each covers a quarter of the 200 pixels between
    // the lines: 400 to 350 and 200 to 250.
    EXPECT_EQ(lever.minX, 400);
    EXPECT_EQ(lever.maxX, 400);
    EXPECT_EQ(lever.maxY - lever.minY, 50);
  }
  // Each renderer draws nothing for the other's parents.
  Calls().clear();
  // The log is cleared once before both mismatched draws and checked after them, so a call from
  // either one fails the test.
  image.Draw(&dc, &geometry, item);
  const auto linear = Linear(true, false, false);
  rotational.Draw(&dc, &geometry, linear);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace znSpringDamperActuatorImage_test
