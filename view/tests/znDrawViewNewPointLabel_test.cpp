// The label of a new point: beside it on the side away from the window centre, to the right at
// the centre itself, and farther for a longer name.
#include <gtest/gtest.h>

#include <string>

#include "document/items/znLabel.h"
#include "document/znDoc.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"

namespace {

class NewPointLabelTest : public FigureViewTest {
 protected:
  // The label's offset from its point once placed for a point at the device position.
  s_vector Offset(const wxPoint& device, const wxString& name = wxString()) {
    const auto point =
        document->AddPointOnObjects(Model(device), gobject_ptr(), gobject_ptr(), ZQReal(0));
    EXPECT_NE(point, nullptr);
    if (!point) return s_vector(0, 0);
    if (!name.empty()) document->SetObjectName(point->GetGeometry().Get(), name, true);
    view->PlaceNewPointLabel(point, Position(point));
    const auto label =
        std::dynamic_pointer_cast<znLabel>(document->FindLabelForPoint(point).lock());
    EXPECT_NE(label, nullptr);
    return label ? label->GetPosition(false) - Position(point) : s_vector(0, 0);
  }
};

TEST_F(NewPointLabelTest, TheLabelFacesAwayFromTheWindowCentre) {
  const wxRect window = canvas->GetRect();
  const wxPoint centre((2 * window.x + window.width - 1) / 2,
                       (2 * window.y + window.height - 1) / 2);
  // Left of the centre: to the left; below it (model y up): below; at it: to the right.
  const s_vector left = Offset(centre - wxPoint(200, 0));
  EXPECT_LT(left.x.value, 0);
  const s_vector below = Offset(centre + wxPoint(0, 150));
  EXPECT_LT(below.y.value, 0);
  const s_vector middle = Offset(centre);
  EXPECT_GT(middle.x.value, 0);
  const s_vector aboveRight = Offset(centre + wxPoint(150, -150));
  EXPECT_GT(aboveRight.x.value, 0);
  EXPECT_GT(aboveRight.y.value, 0);
  Screenshot("labels");
}

TEST_F(NewPointLabelTest, ALongerNameGoesFarther) {
  const s_vector shortName = Offset({100, 300}, "P");
  const s_vector longName = Offset({100, 400}, "Pointlongername");
  EXPECT_GT(-longName.x.value, -shortName.x.value);
}

}  // namespace
