// Tests of the two-state picture button: which bitmap shows at rest and pressed.
#include "toolkit/wxBitmapButtonEx.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

namespace wxBitmapButtonEx_test {

// Gives a button a red normal and a blue pressed bitmap and reads back which one sits in each
// state, telling them apart by the colour of one centre pixel.
wxBitmap Filled(const wxColour& colour) {
  wxBitmap bitmap(16, 16);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

wxColour CentreOf(const wxBitmap& bitmap) {
  const wxImage image = bitmap.ConvertToImage();
  return wxColour(image.GetRed(8, 8), image.GetGreen(8, 8), image.GetBlue(8, 8));
}

TEST(wxBitmapButtonEx, ToggledShowsThePressedBitmapAtRest) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, L"buttons");
  auto* button = new wxBitmapButtonEx;
  ASSERT_TRUE(button->Create(frame, wxID_ANY, Filled(*wxRED)));
  EXPECT_FALSE(button->IsToggled());
  button->SetNormalBitmap(Filled(*wxRED));
  button->SetPressedBitmap(Filled(*wxBLUE));
  EXPECT_EQ(CentreOf(button->GetBitmapLabel()), *wxRED);
  EXPECT_EQ(CentreOf(button->GetBitmapPressed()), *wxBLUE);
  button->SetToggled(true);
  button->Update();
  // Toggling exchanges the two pictures instead of copying one: blue now shows at rest and red
  // while pressed. Untoggling must bring red back to rest.
  EXPECT_EQ(CentreOf(button->GetBitmapLabel()), *wxBLUE);
  EXPECT_EQ(CentreOf(button->GetBitmapPressed()), *wxRED);
  button->SetToggled(false);
  button->Update();
  EXPECT_EQ(CentreOf(button->GetBitmapLabel()), *wxRED);
  frame->Destroy();
}

}  // namespace wxBitmapButtonEx_test
