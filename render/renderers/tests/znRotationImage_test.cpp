// Tests of the rotation renderer: the arc of radius three character widths open at the bottom
// and its head of 1.8 widths at any zoom, the angle label a character height above the item's
// position, and the angle editor every click opens, refusing equations.
#include "render/renderers/znCentralTransformImage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znTransform.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledRecordingDC.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znRotationImage_test {

// Draws a rotation item into recording contexts and compares the logged calls and filed hit shapes
// with the geometry worked out by hand, then follows a click through to the editor and its
// validation. Rotation() builds the item from fixed points and leaves its centre in a shared
// field, which the tests use as the expected middle of the arc. The zoom test paints through its
// own scaled context, since the glyph must grow with the font, while the label test uses the
// fixture's context and reads the shapes by key.
class znRotationImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znRotation> Rotation(double x, double y, double angle) {
    const auto a = Fixed(x + 3, y);
    centre = Fixed(x, y);
    Settle();
    auto item = std::dynamic_pointer_cast<znRotation>(
        document.AddRotation({a}, centre, MakeValueObject(SymExpression(Real(angle)))));
    // A fatal ASSERT needs a void function, so this only records the failure; each caller checks
    // the result for null before using it.
    EXPECT_NE(item, nullptr);
    Settle();
    return item;
  }
  static SymExpression Typed(const wchar_t* text) {
    AlgebraParser parser(1);
    return parser.Parse(text, true);
  }

  // Replaced by every Rotation() call, so it belongs to the rotation made last.
  std::shared_ptr<znPoint> centre;
  znRotationImage image;
};

TEST_F(znRotationImageTest, TheArcAndItsHeadFollowTheCharacterWidthAtAnyZoom) {
  ScaledRecordingDC scaled;
  tqDC paint(&scaled);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  const auto rotation = Rotation(1, 2, M_PI / 2);
  ASSERT_NE(rotation, nullptr);
  znDisplayProperties own;
  own.SetLineColour(wxColour(10, 200, 30));
  rotation->SetDisplayProperties(own);
  // Read before the loop zooms the geometry: at this point size a character is 8 wide, and the
  // widths of the later passes scale from it.
  scaled.Impl().referencePoints = MakeItemFont(*rotation, &geometry).GetPointSize();
  for (double zoom : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(zoom);
    // Zoom() multiplies what is already there, so each pass applies only the ratio to the one
    // before: 2/1 = 2, then 3/2 = 1.5, which makes 3 in all.
    if (zoom > 1) geometry.Zoom(zoom / (zoom - 1));
    const int w = GetItemCharWidth(&paint, &geometry, *rotation);
    ASSERT_EQ(w, static_cast<int>(8 * zoom));
    scaled.Impl().calls.clear();
    image.Draw(&paint, &geometry, rotation);
    const auto arcs = LoggedNumbers(scaled.Impl().calls, "Arc");
    const auto heads = LoggedNumbers(scaled.Impl().calls, "Polygon");
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(heads.size(), 1u);
    const s_point c = geometry.ModelToDeviceReal(centre->GetAnchorPoint());
    // The six numbers are the start, the end and the centre, each as x then y.
    const auto& arc = arcs[0];
    EXPECT_NEAR(arc[4], c.x.value, 1);
    EXPECT_NEAR(arc[5], c.y.value, 1);
    // From the lower right to the lower left, both 45 degrees below the centre.
    const double r = std::floor(3 * w);
    // With w = 8 the radius is 24, so each end lies about 17 pixels to the side of the centre and
    // 17 below it.
    EXPECT_NEAR(arc[0] - c.x.value, r / std::sqrt(2.0), 1.5);
    EXPECT_NEAR(arc[1] - c.y.value, r / std::sqrt(2.0), 1.5);
    EXPECT_NEAR(arc[2] - c.x.value, -r / std::sqrt(2.0), 1.5);
    EXPECT_NEAR(arc[3] - c.y.value, r / std::sqrt(2.0), 1.5);
    // The head's tip ends the arc; its barbs reach back up and to the left.
    const auto& head = heads[0];
    ASSERT_EQ(head.size(), 6u);
    EXPECT_EQ(head[0], arc[2]);
    EXPECT_EQ(head[1], arc[3]);
    // Cut to whole pixels: 14 for w = 8, 28 for 16 and 43 for 24.
    const double length = std::floor(1.8 * w);
    // The polygon is three x, y pairs with the tip first, so the barbs start at 2 and 4.
    for (int i : {2, 4}) {
      EXPECT_NEAR(std::hypot(head[i] - head[0], head[i + 1] - head[1]), length, 1.5);
      // Device y grows downwards, so a smaller y is higher on the screen.
      EXPECT_LT(head[i + 1], head[1]);
    }
  }
  // The head takes the constraints' line colour, whoever the item is.
  int fills = 0;
  // The log is cleared on each pass, so this counts the fills of the last zoom only.
  for (const std::string& call : scaled.Impl().calls)
    fills += call == "Fill " + ScaledRecordingDCImpl::Html(own.GetLineColour(3)) ? 1 : 0;
  EXPECT_EQ(fills, 1);
}

TEST_F(znRotationImageTest, TheLabelHangsACharacterHeightAboveThePositionUnderIndexOne) {
  const auto rotation = Rotation(1, 2, 0.5);
  ASSERT_NE(rotation, nullptr);
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, rotation); });
  const wxRect label = shapes.GetKeyBounds(1);
  ASSERT_FALSE(label.IsEmpty());
  const wxPoint at = geometry.ModelToDevice(rotation->GetPosition(false));
  EXPECT_NEAR(label.GetLeft(), at.x, 1);
  EXPECT_NEAR(label.GetTop(), at.y - RecordingDCImpl::kCharHeight, 1);
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
  // Without its centre the label stays and the arrow goes.
  const auto orphan = AddItem(
      std::make_shared<znRotation>(rotation->GetGeometry(), znItemHandle(), rotation->value));
  const tqExtentRecorder alone = Record([&] { image.Draw(&dc, &geometry, orphan); });
  EXPECT_FALSE(alone.GetKeyBounds(1).IsEmpty());
  EXPECT_TRUE(alone.GetKeyBounds(0).IsEmpty());
}

TEST_F(znRotationImageTest, EveryClickOpensTheAngleEditorAndEquationsAreRefused) {
  const auto rotation = Rotation(0, 0, M_PI / 2);
  ASSERT_NE(rotation, nullptr);
  const wxRect bounds(5, 6, 7, 8);
  for (int index : {0, 1, 5}) {
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, rotation, bounds, index);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->index, -1);
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
    EXPECT_TRUE(request->isAngle);
    EXPECT_EQ(request->rect, bounds);
    EXPECT_EQ(request->item.lock(), rotation);
    EXPECT_EQ(request->text, rotation->GetValueText());
    // The angle is stored in radians, pi/2 = 1.5707..., and only the leading digits are compared.
    EXPECT_EQ(request->text.substr(0, 4), L"1.57");
  }
  EXPECT_EQ(image.EditTargetIndex(), 1);
  std::shared_ptr<znItemTarget> target;
  // A point is no rotation, so the target stays null.
  image.CreateTarget(target, centre, bounds, 1);
  EXPECT_EQ(target, nullptr);

  const struct {
    SymExpression value;
    const char* message;  // null: accepted
  } cases[] = {
      {Typed(L"30"), nullptr},
      {Typed(L"-45"), nullptr},
      {Typed(L"x=30"), "Input cannot be an equation."},
      {SymExpression::MakeVector(Typed(L"1"), Typed(L"2")), "Input must be a scalar."},
  };
  ScopedScreenRecorder screen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.AsString(15));
    screen->messages.clear();
    EXPECT_EQ(image.ValidateEdit(&document, rotation, &c.value, true), c.message ? 1 : 0);
    // Fatal on a mismatch, because the text check below indexes the first message.
    ASSERT_EQ(screen->messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(screen->messages[0].text.ToStdString(), c.message);
    }
  }
}

}  // namespace znRotationImage_test
