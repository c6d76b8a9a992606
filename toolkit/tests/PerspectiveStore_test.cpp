// Saved and built-in docking layouts in a temporary settings store.
#include "toolkit/PerspectiveStore.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/wxAuiManagerEx.h"

namespace {

TEST(PerspectiveStoreTest, AnEmptyStoreHoldsTheTwoBuiltInLayouts) {
  ScopedTestStore store;
  PerspectiveStore perspectives;
  EXPECT_EQ(perspectives.GetCount(), 2);
  wxArrayString names;
  perspectives.GetNames(names);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Dynamic Geometry");
  EXPECT_EQ(names[1], "Geometry Publishing");
  EXPECT_EQ(perspectives.GetCurrent(), "");
  EXPECT_FALSE(perspectives.SetCurrent(""));
  EXPECT_TRUE(perspectives.SetCurrent("layout2|x"));
  EXPECT_EQ(perspectives.GetCurrent(), "layout2|x");
  EXPECT_EQ(store->Read("/Perspectives/Current3/Current", ""), "layout2|x");
}

TEST(PerspectiveStoreTest, NamesAreTrimmedAndSavedEntriesWinOverBuiltInOnes) {
  ScopedTestStore store;
  PerspectiveStore perspectives;
  EXPECT_TRUE(perspectives.Save("  My  ", "L"));
  EXPECT_EQ(store->Read("/Perspectives/Saved3/My", ""), "L");
  EXPECT_EQ(perspectives.Get(" My "), "L");
  EXPECT_EQ(perspectives.Get("My"), "L");
  EXPECT_FALSE(perspectives.Save("   ", "L"));
  EXPECT_FALSE(perspectives.Save("Other", ""));
  // Built-in names are compared as given.
  EXPECT_EQ(perspectives.Get(" Dynamic Geometry"), "");
  EXPECT_EQ(perspectives.Get("Dynamic Geometry"), PerspectiveStore::BuiltInLayout(0));
  EXPECT_TRUE(perspectives.Save("Dynamic Geometry", "mine"));
  EXPECT_EQ(perspectives.Get("Dynamic Geometry"), "mine");
  EXPECT_EQ(perspectives.GetCount(), 4);
  wxArrayString names;
  perspectives.GetNames(names);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "Dynamic Geometry");
  EXPECT_EQ(names[1], "Dynamic Geometry");
  EXPECT_EQ(names[2], "Geometry Publishing");
  EXPECT_EQ(names[3], "My");
  EXPECT_TRUE(perspectives.Delete(" My"));
  EXPECT_EQ(perspectives.Get("My"), "");
  EXPECT_FALSE(perspectives.Delete(" "));
}

TEST(PerspectiveStoreTest, BuiltInLayoutsAreTheFixedTexts) {
  const wxString dynamic = PerspectiveStore::BuiltInLayout(0);
  const wxString publishing = PerspectiveStore::BuiltInLayout(1);
  const wxString toolbar =
      "layout2|name=Main Toolbar;caption=Main Toolbar;state=2106096;dir=1;layer=10;row=0;pos=0;"
      "prop=100000;bestw=855;besth=34;";
  EXPECT_TRUE(dynamic.StartsWith(toolbar));
  EXPECT_TRUE(publishing.StartsWith(toolbar));
  const wxString tail = "dock_size(1,10,0)=36|dock_size(5,0,0)=432|dock_size(2,0,0)=223|";
  EXPECT_TRUE(dynamic.EndsWith(tail));
  EXPECT_TRUE(publishing.EndsWith(tail));
  EXPECT_TRUE(dynamic.Contains(
      "|name=Annotate;caption=Annotate;state=18876158;dir=2;layer=0;row=0;pos=0;prop=100000;"
      "bestw=206;besth=66;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;"
      "floath=-1|"));
  EXPECT_TRUE(publishing.Contains(
      "|name=Symbols;caption=Symbols;state=18876156;dir=2;layer=0;row=0;pos=370;prop=100000;"
      "bestw=221;besth=132;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=971;floaty=451;floatw=237;"
      "floath=166|"));
  // Ten panes and three dock sizes, "layout2" before them.
  EXPECT_EQ(dynamic.Freq('|'), 14u);
  EXPECT_EQ(publishing.Freq('|'), 14u);
  EXPECT_FALSE(dynamic.Contains("  "));
}

TEST(PerspectiveStoreTest, LoadingALayoutCaptionsEachPaneWithItsName) {
  wxFrame frame(nullptr, wxID_ANY, "panes", wxDefaultPosition, wxSize(900, 700));
  wxAuiManagerEx manager(&frame);
  const char* names[] = {
      "Main Toolbar", "FrameNotebook",      "Draw",    "Constrain (Input)",  "Annotate",
      "Construct",    "Calculate (Output)", "Symbols", "Annotation Symbols", "Variables"};
  for (const char* name : names) {
    manager.AddPane(new wxTextCtrl(&frame, wxID_ANY), wxAuiPaneInfo().Name(name).Caption("x"));
  }
  EXPECT_TRUE(manager.LoadPerspective(PerspectiveStore::BuiltInLayout(0), false));
  for (const char* name : names) {
    EXPECT_EQ(manager.GetPaneByName(name).caption, name);
  }
  EXPECT_FALSE(manager.GetPaneByName("Annotate").IsShown());
  EXPECT_TRUE(manager.GetPaneByName("Draw").IsShown());
  EXPECT_FALSE(manager.GetPaneByName("nothing").IsOk());
  manager.UnInit();
}

}  // namespace
