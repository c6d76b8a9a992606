// Tests of the label renderer: the labelled item's name at the label's position, the name
// editor a click opens, and the label font the next paint measures in.
#include "render/renderers/znLabelImage.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "document/items/znLabel.h"
#include "document/items/znPointAttachment.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znLabelImage_test {

class znLabelImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znLabel> LabelFor(const std::shared_ptr<znItem>& parent, const char* name,
                                    const s_point& at) {
    auto label = std::make_shared<znLabel>();
    document.AddItem(label);
    label->SetParent(parent, 0);
    label->SetAttachment(std::make_shared<znPointAttachment>());
    Settle();
    EXPECT_TRUE(document.SetObjectName(parent->GetGeometry().Get(), name, false));
    label->SetPosition(at, false);
    return label;
  }
  znLabelImage image;
};

TEST_F(znLabelImageTest, AClickOnALabelOpensTheNameEditorOverItsText) {
  const auto p = Point(1, 2);
  const auto label = LabelFor(p, "AB", s_point(1.5, 2.5));
  Calls().clear();
  const tqExtentRecorder filed = Record([&] { image.Draw(&dc, &geometry, label); });
  EXPECT_EQ(Calls().back(), "Text AB 415 275");
  // The recording context's characters are 8 by 16.
  const wxRect bounds = filed.GetKeyBounds(1);
  EXPECT_EQ(bounds, wxRect(415, 275, 16, 16));
  EXPECT_EQ(image.EditTargetIndex(), 1);

  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, label, bounds, 1);
  ASSERT_TRUE(target);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document, &geometry);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->GetKind(), znEditKind::label);
  EXPECT_EQ(request->text, "AB");
  EXPECT_EQ(request->rect, bounds);
  EXPECT_EQ(request->item.lock(), label);
  // The request follows the name as it is when the click comes.
  ASSERT_TRUE(document.SetObjectName(p->GetGeometry().Get(), "Q", false));
  image.CreateTarget(target, label, bounds, 1);
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_EQ(request->text, "Q");

  // A point is no label.
  image.CreateTarget(target, p, bounds, 1);
  EXPECT_FALSE(target);
  Calls().clear();
  image.Draw(&dc, &geometry, p);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(znLabelImageTest, TheLabelFontSetsWhatTheNextPaintMeasures) {
  const auto p = Point(0, 0);
  const auto label = LabelFor(p, "Wide", s_point(0, 0));
  wxBitmap bitmap(200, 100, 24);
  wxMemoryDC memory(bitmap);
  tqDC paint(&memory);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  const auto widthAt = [&](int points) {
    wxFont font = label->GetDisplayProperties()->GetTextFont(label->GetDisplayCategory());
    font.SetPointSize(points);
    label->displayProperties.SetTextFont(font);
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, label);
    paint.EndExtentRecording();
    return paint.GetExtentRecorder().GetKeyBounds(1).width;
  };
  const int small = widthAt(8), large = widthAt(24);
  EXPECT_GT(small, 0);
  EXPECT_GT(large, 2 * small);
  // The font stays set on the context for what it measures next.
  SetLabelFont(*label, &geometry, &paint);
  wxCoord w = 0, h = 0;
  paint.GetTextExtent("Wide", &w, &h);
  EXPECT_EQ(w, large);
  SetLabelFont(*label, &geometry, nullptr);  // no context: nothing
}

}  // namespace znLabelImage_test
