// The per-category defaults through a real settings file: the keys written, the values read
// back, and what a damaged or edited file gives.
#include "document/items/znDisplayDefaults.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "document/items/znDisplayProperties.h"
#include "document/items/znDisplayPropertyKeys.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxConfigEx.h"

namespace {

// Most of what a test sees passes through two shared things, the installed store and the static
// defaults table. Raw text is read with Group only after Close, because deleting the store is what
// writes the file. Values are read through `fresh`, which has nothing set itself, so its getters
// answer from the table.
class DefaultsFile : public ::testing::Test {
 protected:
  // Only the store is set up here. A test builds the table itself, with InitDefaultsTable or
  // StartUp, so that it can put a file in place first or go without a table.
  void SetUp() override { Open(); }
  void TearDown() override {
    Close();
    znDisplayProperties::FreeDefaultsTable();
  }
  // A store over the folder's file, installed as the program's.
  void Open() {
    // Set returns the store it replaces, and deleting that frees it; with none installed, a null
    // pointer is deleted, which does nothing. The new store is constructed before the old one is
    // deleted, so a caller whose changes must reach the file calls Close first.
    delete wxConfigEx::Set(new wxConfigEx("QuirelleTests", "Tests", folder.File("user.conf"),
                                          wxString(), wxCONFIG_USE_LOCAL_FILE));
  }
  // Uninstalls the store; its file is written if anything changed.
  void Close() { delete wxConfigEx::Set(nullptr); }
  // The start-up sequence over the file as it is now.
  void StartUp() {
    // The order matters. Closing first lets pending changes reach the file before it is opened
    // again, and freeing the table drops the values in memory. InitDefaultsTable must come before
    // LoadDefaults, so that a missing or refused entry finds the start-up value underneath it.
    Close();
    Open();
    znDisplayProperties::FreeDefaultsTable();
    znDisplayProperties::InitDefaultsTable();
    znDisplayProperties::LoadDefaults();
  }
  // Returns one category's section, from its header up to the next header or the end of the file,
  // and an empty string when there is no such header.
  std::string Group(int category) const {
    const std::string text = folder.Read("user.conf");
    const std::string header = znDisplayPropertyKeys::CategoryPath(category).Mid(1).ToStdString();
    const size_t start = text.find("[" + header + "]");
    if (start == std::string::npos) return "";
    const size_t end = text.find("\n[", start + 1);
    // The end found is the newline before the next header, and the + 1 keeps it. In
    // "[DP_00]\nA=1\n[DP_01]" the end is 11 and 12 characters are returned, so a search for
    // "A=1\n" also finds the last key of a section.
    return text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
  }

  TemporaryFolder folder;
  ScopedScreenRecorder screen;
  const znDisplayProperties fresh;
};

TEST_F(DefaultsFile, ArrowPlacementAndSizeAreStoredUnderCrossedKeys) {
  znDisplayProperties::InitDefaultsTable();
  znDisplayProperties::SetDefaultArrowPlacement(3, 5);
  znDisplayProperties::SetDefaultArrowSize(7, 5);
  znDisplayProperties::SaveDefaults();
  Close();
  const std::string group = Group(5);
  // Placement 3 appears under the size key and size 7 under the mode key. Reading crosses them in
  // the same way, so changing only the writing or only the reading would swap the two values after
  // a restart.
  EXPECT_NE(group.find("Arrowhead.Size=3\n"), std::string::npos) << group;
  EXPECT_NE(group.find("Arrowhead.Mode=7\n"), std::string::npos) << group;
  EXPECT_NE(group.find("Arrowhead.Visible=0\n"), std::string::npos) << group;
  // The newline added to each key makes the whole value count: "Line.Size=1\n" is not satisfied by
  // a stored 10. Colours are one number with red in the highest of three bytes, so 8454143, or
  // 0x80FFFF, is (128, 255, 255).
  for (const char* key :
       {"Fill.Color=8454143", "Line.Size=1", "Text.Font.PointSize=10", "Text.Font.Weight=400",
        "LineEquation.Style=0", "AxisLabels=1", "PlotDisplayProperties.Line.Color=0",
        "PlotDisplayProperties.08.Color=13382194", "PlotDisplayProperties.09.Size=2",
        "PlotDisplayProperties.Text.Font.Family=74", "TableDisplayProperties.Horz=512",
        "TableDisplayProperties.ShowLabel=1"})
    EXPECT_NE(group.find(std::string(key) + "\n"), std::string::npos) << key;
  for (const char* unstored : {"Permanent", "Units", "Condition"})
    EXPECT_EQ(group.find(unstored), std::string::npos) << unstored;
  // Only category 5 was changed, yet each category must have a section, since saving writes the
  // whole table.
  for (int c = 0; c < znDisplayProperties::kCategories; ++c) EXPECT_FALSE(Group(c).empty()) << c;

  StartUp();
  EXPECT_EQ(fresh.GetArrowPlacement(5), 3);
  EXPECT_EQ(fresh.GetArrowSize(5), 7);
}

// Values drawn for every stored property of every category come back from the file alike.
TEST_F(DefaultsFile, EveryStoredDefaultReadsBackAsWritten) {
  znDisplayProperties::InitDefaultsTable();
  // The fixed seed makes a failure repeatable with the same build. The drawn values may differ
  // between compilers, as the order of the draws within one argument list is unspecified, so the
  // checks compare with a snapshot and not with constants.
  std::mt19937 random(20261217);
  const auto draw = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int c = 0; c < znDisplayProperties::kCategories; ++c) {
    // This refers to the live table entry, so the setters below change the category default
    // directly. The table has to exist before it is dereferenced.
    znDisplayProperties& d = *znDisplayDefaults::Entry(c);
    for (int p = 0; p < znDisplayPropertyMask::kFirstResultSetting; ++p) {
      // An empty key marks a property that is not stored. The comparison loop skips the same
      // positions.
      if (znDisplayPropertyKeys::KeyOf(p).empty()) continue;
      switch (znDisplayProperties::KindOf(p)) {
        case znDisplayValueKind::colour:
          d.SetColour(p, wxColour(draw(0, 255), draw(0, 255), draw(0, 255)));
          break;
        case znDisplayValueKind::integer:
          if (p == DP_FILL_STYLE) {
            // Draws 100 or one of 111 to 116. The value 110 between them is left out because a
            // file entry holding it is refused, as the malformed entries show.
            d.SetFillStyle(draw(0, 1) ? 100 : 111 + draw(0, 5));
          } else if (p == DP_LINE_STYLE) {
            d.SetLineStyle(draw(100, 106));
          } else if (p == DP_LINE_WIDTH || p == DP_POINT_SIZE) {
            d.SetInteger(p, draw(0, 40));
          } else if (p == DP_TRANSPARENCY) {
            d.SetInteger(p, draw(0, 100));
          } else {
            // The range stays within a full turn for the sake of the angle, whose entry of 500 is
            // refused on loading. The remaining integers share it, so negative values make the
            // trip as well.
            d.SetInteger(p, draw(-359, 359));
          }
          break;
        case znDisplayValueKind::boolean: d.SetBoolean(p, draw(0, 1) == 1); break;
        case znDisplayValueKind::font:
          d.SetTextFont(wxFont(wxFontInfo(draw(6, 30))
                                   .Family(draw(0, 1) ? wxFONTFAMILY_ROMAN : wxFONTFAMILY_SWISS)
                                   .Italic(draw(0, 1) == 1)
                                   .Bold(draw(0, 1) == 1)));
          break;
        default: break;
      }
    }
    znPlotDisplayProperties plot;
    plot.axesColour = wxColour(draw(0, 255), 0, draw(0, 255));
    plot.axesPenWidth = draw(0, 9);
    for (int k = 0; k < znPlotDisplayProperties::kLayers; ++k)
      plot.SetSeries(k, wxColour(draw(0, 255), draw(0, 255), 7), draw(0, 20), draw(100, 104));
    d.SetPlotProperties(plot);
    znTableDisplayProperties table;
    // Differs from kRight, which is what a refused entry ends up with in the malformed test, so a
    // lost alignment key would be noticed here.
    table.horizontalAlignment = znTableDisplayProperties::kLeft;
    table.verticalAlignment = znTableDisplayProperties::kBottom;
    table.showRowLabels = draw(0, 1) == 1;
    table.fontColour = wxColour(draw(0, 255), 1, 2);
    d.SetTableProperties(table);
  }
  std::array<znDisplayProperties, znDisplayProperties::kCategories> written;
  // Resolved copies are taken because StartUp frees the table, after which pointers to its entries
  // would dangle. Taking them before the save also keeps them independent of what saving does.
  for (int c = 0; c < znDisplayProperties::kCategories; ++c)
    written[c] = znDisplayProperties(*znDisplayDefaults::Entry(c), c);
  znDisplayProperties::SaveDefaults();

  StartUp();
  for (int c = 0; c < znDisplayProperties::kCategories; ++c) {
    const znDisplayProperties& w = written[c];
    for (int p = 0; p < znDisplayPropertyMask::kFirstResultSetting; ++p) {
      if (znDisplayPropertyKeys::KeyOf(p).empty()) continue;
      switch (znDisplayProperties::KindOf(p)) {
        case znDisplayValueKind::colour:
          EXPECT_EQ(fresh.Colour(p, c), w.Colour(p, c)) << c << "/" << p;
          break;
        case znDisplayValueKind::integer:
          EXPECT_EQ(fresh.Integer(p, c), w.Integer(p, c)) << c << "/" << p;
          break;
        case znDisplayValueKind::boolean:
          EXPECT_EQ(fresh.Boolean(p, c), w.Boolean(p, c)) << c << "/" << p;
          break;
        // The braces are required, since a later case label may not jump past the initialised
        // fonts. Only the attributes drawn above are compared.
        case znDisplayValueKind::font: {
          const wxFont a = fresh.GetTextFont(c), b = w.GetTextFont(c);
          EXPECT_EQ(a.GetPointSize(), b.GetPointSize()) << c;
          EXPECT_EQ(a.GetFamily(), b.GetFamily()) << c;
          EXPECT_EQ(a.GetStyle(), b.GetStyle()) << c;
          EXPECT_EQ(a.GetWeight(), b.GetWeight()) << c;
          break;
        }
        default: break;
      }
    }
    const znPlotDisplayProperties plot = fresh.GetPlotProperties(c),
                                  wrotePlot = w.GetPlotProperties(c);
    EXPECT_EQ(plot.axesColour, wrotePlot.axesColour) << c;
    EXPECT_EQ(plot.axesPenWidth, wrotePlot.axesPenWidth) << c;
    for (int k = 0; k < znPlotDisplayProperties::kLayers; ++k) {
      EXPECT_EQ(plot.GetColour(k), wrotePlot.GetColour(k)) << c << " layer " << k;
      EXPECT_EQ(plot.GetWidth(k), wrotePlot.GetWidth(k)) << c << " layer " << k;
      EXPECT_EQ(plot.GetStyle(k), wrotePlot.GetStyle(k)) << c << " layer " << k;
    }
    const znTableDisplayProperties table = fresh.GetTableProperties(c);
    EXPECT_EQ(table.horizontalAlignment, znTableDisplayProperties::kLeft) << c;
    EXPECT_EQ(table.verticalAlignment, znTableDisplayProperties::kBottom) << c;
    EXPECT_EQ(table.showRowLabels, w.GetTableProperties(c).showRowLabels) << c;
    EXPECT_EQ(table.fontColour, w.GetTableProperties(c).fontColour) << c;
  }
}

// What edited or damaged entries give: the category default (as start-up builds it) unless the
// entry is well formed.
TEST_F(DefaultsFile, MalformedEntriesLeaveTheirDefaults) {
  // The text is written while a store is open. It survives the Close in StartUp because that store
  // has no changes to write.
  folder.Write("user.conf",
               "[DP_00]\nPoint.Size=big\nPoint.Color=2131829299\nPoint.Trace=maybe\n"
               "[DP_01]\nLine.Style=12389\n"
               "[DP_10]\nLine.Style=8292\n"
               "[DP_02]\nLine.Style=103\nLine.Size=wide\n"
               "[DP_03]\nTransparency=250\nFill.Style=110\nLine.Color=-\n"
               "[DP_04]\nText.Font.PointSize=14\nText.Font.Family=72\n"
               "[DP_05]\nVisible=2\nAngleDegrees=500\nDecimalDigits=99999999999\n"
               "[DP_06]\nLine.Size=5\n"
               "[DP_30]\nPlotDisplayProperties.02.Style=101\nPlotDisplayProperties.03.Color=255\n"
               "PlotDisplayProperties.03.Size=4\nPlotDisplayProperties.04.Color=192\n"
               "PlotDisplayProperties.04.Style=12390\n"
               "[DP_31]\nTableDisplayProperties.Horz=123\nTableDisplayProperties.Vert=1024\n");
  StartUp();
  EXPECT_EQ(fresh.GetPointSize(0), 3);
  // 2131829299 is 0x7F112233; the top byte is dropped and the rest gives 0x11, 0x22, 0x33.
  EXPECT_EQ(fresh.GetPointColour(0), wxColour(0x11, 0x22, 0x33));
  EXPECT_FALSE(fresh.GetPointTrace(0));
  // One entry yields both values here: 12389 is 3 × 4096 + 101, giving width 3 and style 101 with
  // no Line.Size key present. In category 10, 8292 is 2 × 4096 + 100, giving width 2 and style
  // 100.
  EXPECT_EQ(fresh.GetLineWidth(1), 3);
  EXPECT_EQ(fresh.GetLineStyle(1), 101);
  EXPECT_EQ(fresh.GetLineWidth(10), 2);
  EXPECT_EQ(fresh.GetLineStyle(10), 100);
  // Entries are judged one by one: the unreadable width leaves 1 while the style beside it is
  // taken.
  EXPECT_EQ(fresh.GetLineWidth(2), 1);
  EXPECT_EQ(fresh.GetLineStyle(2), 103);
  EXPECT_EQ(fresh.GetTransparency(3), 40);
  EXPECT_EQ(fresh.GetFillStyle(3), 100);
  EXPECT_EQ(fresh.GetLineColour(3), wxColour(130, 130, 255));
  const wxFont font = fresh.GetTextFont(4);
  EXPECT_EQ(font.GetPointSize(), 14);
  EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_ROMAN);
  EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_TRUE(fresh.GetVisible(5));
  EXPECT_EQ(fresh.GetAngleDegrees(5), 0);
  // 99999999999 does not fit a 32-bit integer, and the default of 8 stays instead of a truncated
  // number.
  EXPECT_EQ(fresh.GetDecimalDigits(5), 8);
  EXPECT_EQ(fresh.GetLineWidth(6), 5);
  EXPECT_EQ(fresh.GetLineStyle(6), 100);
  const znPlotDisplayProperties plot = fresh.GetPlotProperties(30);
  EXPECT_EQ(plot.GetStyle(2), 100);
  EXPECT_EQ(plot.GetColour(3), wxColour(0, 0, 255));
  EXPECT_EQ(plot.GetWidth(3), 4);
  EXPECT_EQ(plot.GetStyle(3), 100);
  // A layer's style entry can carry a width too: 12390 is 3 × 4096 + 102.
  EXPECT_EQ(plot.GetWidth(4), 3);
  EXPECT_EQ(plot.GetStyle(4), 102);
  const znTableDisplayProperties table = fresh.GetTableProperties(31);
  EXPECT_EQ(table.horizontalAlignment, znTableDisplayProperties::kRight);
  EXPECT_EQ(table.verticalAlignment, znTableDisplayProperties::kBottom);
}

// A file with bytes that are no text gives what could be read before them, and is not written
// over until the user changes a default.
TEST_F(DefaultsFile, UnreadableFileIsLeftAloneUntilADefaultChanges) {
  // The length is passed because a string built from the bare literal would end at its first null
  // byte.
  const std::string damaged("[DP_00]\nPoint.Size=9\n\0\0\xff\xfe", 24);
  folder.Write("user.conf", damaged);
  StartUp();
  EXPECT_EQ(fresh.GetPointSize(0), 9);
  EXPECT_EQ(fresh.GetPointColour(0), wxColour(0, 0, 255));
  znDisplayProperties::SaveDefaults();
  Close();
  // Saving straight after a damaged load must leave the bytes as they were, so that nothing the
  // user could still recover is lost.
  EXPECT_EQ(folder.Read("user.conf"), damaged);

  // Close removed the store, so a new start is needed. This time a default is changed before
  // saving, which lifts the protection and lets the file be rewritten.
  StartUp();
  znDisplayProperties::SetDefaultPointSize(6, 0);
  znDisplayProperties::SaveDefaults();
  Close();
  EXPECT_NE(Group(0).find("Point.Size=6\n"), std::string::npos);
}

TEST_F(DefaultsFile, LoadingWithoutAStoreOrSavingWithoutATableDoesNothing) {
  Close();
  znDisplayProperties::LoadDefaults();  // makes the table, with every property unset
  EXPECT_TRUE(znDisplayDefaults::Exists());
  // The built-in size is 1, whereas the start-up table gives this category 3, so the answer shows
  // that the new table holds no value of its own.
  EXPECT_EQ(fresh.GetPointSize(0), 1);
  znDisplayProperties::FreeDefaultsTable();
  Open();
  znDisplayProperties::SaveDefaults();
  Close();
  EXPECT_EQ(folder.Read("user.conf"), "");
}

}  // namespace
