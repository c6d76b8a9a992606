// The settings store over real files: colour and font encodings, checked reads of outside data,
// the machine-wide file behind the user's, installation, and files it must leave alone.
#include "toolkit/wxConfigEx.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include <wx/colour.h>
#include <wx/font.h>

#include "toolkit/tests/support/TemporaryFolder.h"

namespace {

// Runs the settings store against real files in a temporary folder. Most tests write a file as
// plain text, open a store on it and compare what the checked reads return. Where the file itself
// matters, the store lives in an inner block, because closing it is what brings pending changes to
// disk, and the file is read after the block. A second fixture covers the store installed for the
// whole process, which has to be taken out again after each test.
class StoreFiles : public ::testing::Test {
 protected:
  // Each call builds a new store over the same two files, so reopening shows what really reached
  // the disk. The user's file is the local one and is consulted first; machine.conf stands behind
  // it.
  std::unique_ptr<wxConfigEx> Open() {
    return std::make_unique<wxConfigEx>("QuirelleTests", "Tests", folder.File("user.conf"),
                                        folder.File("machine.conf"),
                                        wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
  }
  TemporaryFolder folder;
};

// The stored number packs red above green above blue: 66051 is 0x010203 and reads as (1, 2, 3).
// The components are what the colour holds after the read, whether it was found or refused.
struct ColourCase {
  const char* stored;
  bool found;
  unsigned char red, green, blue;
};
// What a stored colour entry reads as; the colour starts as (9, 9, 9) and stays so when the
// entry is refused.
const ColourCase kColours[] = {
    {"66051", true, 1, 2, 3},      {"16777215", true, 255, 255, 255},
    {"2130772483", true, 1, 2, 3},  // 0x7F010203: bits above 23 ignored
    {"-1", true, 255, 255, 255},   {" 255 ", true, 0, 0, 255},
    {"blue", false, 9, 9, 9},      {"12ab", false, 9, 9, 9},
    {"", false, 9, 9, 9},          {"999999999999999999999999", false, 9, 9, 9},
};

TEST_F(StoreFiles, ColourEntriesReadAsTheirLow24Bits) {
  std::string text = "[Colours]\n";
  for (size_t i = 0; i < std::size(kColours); ++i)
    text += "c" + std::to_string(i) + "=" + kColours[i].stored + "\n";
  // The file has to be written before Open, since the store parses it when it is constructed.
  folder.Write("user.conf", text);
  auto store = Open();
  store->SetPath("/Colours");
  for (size_t i = 0; i < std::size(kColours); ++i) {
    const auto& c = kColours[i];
    // Alpha starts at 7 so that the two outcomes differ: a successful read makes the colour
    // opaque, a refused one leaves the 7.
    wxColour colour(9, 9, 9, 7);
    EXPECT_EQ(wxConfigEx::ReadColour(store.get(), wxString::Format("c%zu", i), &colour), c.found)
        << c.stored;
    EXPECT_EQ(colour.Red(), c.red) << c.stored;
    EXPECT_EQ(colour.Green(), c.green) << c.stored;
    EXPECT_EQ(colour.Blue(), c.blue) << c.stored;
    EXPECT_EQ(colour.Alpha(), c.found ? wxALPHA_OPAQUE : 7) << c.stored;
  }
  wxColour missing(9, 9, 9);
  EXPECT_FALSE(wxConfigEx::ReadColour(store.get(), "absent", &missing));
  EXPECT_EQ(missing, wxColour(9, 9, 9));
}

TEST_F(StoreFiles, ColourWritesOneIntegerAndIgnoresAlpha) {
  {
    auto store = Open();
    EXPECT_TRUE(wxConfigEx::WriteColour(store.get(), "/Colours/a", wxColour(1, 2, 3, 40)));
    // A default-constructed colour is invalid; it is refused without leaving an entry behind.
    EXPECT_FALSE(wxConfigEx::WriteColour(store.get(), "/Colours/bad", wxColour()));
    EXPECT_FALSE(store->HasEntry("/Colours/bad"));
    long stored = 0;
    EXPECT_TRUE(store->Read("/Colours/a", &stored));
    EXPECT_EQ(stored, 66051);
  }
  // The block above has closed the store, so the entry must be in the file by now. The alpha of 40
  // is not stored, and the colour comes back opaque.
  EXPECT_NE(folder.Read("user.conf").find("a=66051"), std::string::npos);
  auto reopened = Open();
  wxColour colour;
  ASSERT_TRUE(wxConfigEx::ReadColour(reopened.get(), "/Colours/a", &colour));
  EXPECT_EQ(colour, wxColour(1, 2, 3, 255));
}

TEST_F(StoreFiles, NullColourOrStoreIsRefusedWithoutTouchingTheStore) {
  folder.Write("user.conf", "[Colours]\na=66051\n");
  {
    auto store = Open();
    EXPECT_FALSE(wxConfigEx::ReadColour(store.get(), "/Colours/a", nullptr));
    // An empty path means the store still stands at its root: the refused read did not leave it
    // inside the Colours group.
    EXPECT_EQ(store->GetPath(), "");
    wxColour colour(9, 9, 9);
    EXPECT_FALSE(wxConfigEx::ReadColour(nullptr, "/Colours/a", &colour));
    EXPECT_EQ(colour, wxColour(9, 9, 9));
  }
  EXPECT_EQ(folder.Read("user.conf"), "[Colours]\na=66051\n");
}

// The font is written and read through two separate stores, so the values have to survive the file
// and not just memory.
TEST_F(StoreFiles, FontRoundTripsThroughItsSevenEntries) {
  wxFont written(wxFontInfo(13).Family(wxFONTFAMILY_ROMAN).Italic().Bold().Underlined());
  {
    auto store = Open();
    store->SetPath("/Fonts");
    ASSERT_TRUE(wxConfigEx::WriteFont(store.get(), "Text.Font", written));
    for (const char* suffix :
         {".PointSize", ".Family", ".Style", ".Weight", ".Underlined", ".FaceName", ".Encoding"})
      EXPECT_TRUE(store->HasEntry(wxString("Text.Font") + suffix)) << suffix;
  }
  auto store = Open();
  store->SetPath("/Fonts");
  // Starts from a plain 8 point font so that the size, family, style, weight and underline checked
  // below can only come from the store.
  wxFont read(wxFontInfo(8));
  ASSERT_TRUE(wxConfigEx::ReadFont(store.get(), "Text.Font", &read));
  EXPECT_EQ(read.GetPointSize(), 13);
  EXPECT_EQ(read.GetFamily(), wxFONTFAMILY_ROMAN);
  EXPECT_EQ(read.GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_EQ(read.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_TRUE(read.GetUnderlined());
  EXPECT_EQ(read.GetFaceName(), written.GetFaceName());
}

// One stored font and how far the read should get. complete is the expected return value, true
// only when every entry was accepted. In the row with "seventy" as family, the size 12 is applied
// but the valid style 93 after it is not, because the read has already stopped.
struct FontCase {
  const char* entries;  // the group's lines after the header
  bool complete;
  // The values read back; 0 where the font must keep the value it had before the read.
  int pointSize;
  int family;
  int style;
  int weight;
};
// A read applies the entries up to the first one missing or malformed.
const FontCase kFonts[] = {
    {"F.PointSize=12\nF.Family=74\n", false, 12, wxFONTFAMILY_SWISS, 0, 0},
    {"F.PointSize=12\nF.Family=seventy\nF.Style=93\n", false, 12, 0, 0, 0},
    {"F.PointSize=0\nF.Family=74\n", false, 0, 0, 0, 0},
    {"F.PointSize=99999999999\n", false, 0, 0, 0, 0},
    {"F.PointSize=12\nF.Family=74\nF.Style=93\nF.Weight=92\n", false, 12, wxFONTFAMILY_SWISS,
     wxFONTSTYLE_ITALIC, 700},
    {"F.PointSize=12\nF.Family=74\nF.Style=90\nF.Weight=5000\n", false, 12, wxFONTFAMILY_SWISS,
     wxFONTSTYLE_NORMAL, 0},
    {"F.PointSize=11\nF.Family=72\nF.Style=90\nF.Weight=400\nF.FaceName=\nF.Underlined=1\n"
     "F.Encoding=0\n",
     true, 11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, 400},
    {"F.PointSize=11\nF.Family=72\nF.Style=90\nF.Weight=400\nF.FaceName=\nF.Underlined=maybe\n"
     "F.Encoding=0\n",
     false, 11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, 400},
    {"F.PointSize=11\nF.Family=72\nF.Style=90\nF.Weight=400\nF.FaceName=\nF.Underlined=0\n"
     "F.Encoding=123456\n",
     false, 11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, 400},
};

TEST_F(StoreFiles, FontReadStopsAtItsFirstMissingOrMalformedEntry) {
  // Size, family, style and weight all differ from every value in the table, so a kept value
  // cannot be mistaken for one that was read.
  const wxFont before(wxFontInfo(8).Family(wxFONTFAMILY_DECORATIVE).Slant().Light());
  // Turns the table's 0 into the value the font had before; for example a size of 0 is expected to
  // read as 8.
  auto want = [](int value, int kept) { return value ? value : kept; };
  for (const auto& c : kFonts) {
    folder.Write("user.conf", std::string("[Fonts]\n") + c.entries);
    auto store = Open();
    store->SetPath("/Fonts");
    wxFont font = before;
    EXPECT_EQ(wxConfigEx::ReadFont(store.get(), "F", &font), c.complete) << c.entries;
    EXPECT_EQ(font.GetPointSize(), want(c.pointSize, before.GetPointSize())) << c.entries;
    EXPECT_EQ(font.GetFamily(), want(c.family, before.GetFamily())) << c.entries;
    EXPECT_EQ(font.GetStyle(), want(c.style, before.GetStyle())) << c.entries;
    EXPECT_EQ(font.GetNumericWeight(), want(c.weight, before.GetNumericWeight())) << c.entries;
  }
  // Copies of a wxFont share their data until one is changed. This checks that the reads into the
  // copies did not reach the original.
  EXPECT_EQ(before.GetPointSize(), 8);
  EXPECT_EQ(before.GetStyle(), wxFONTSTYLE_SLANT);
  auto store = Open();
  EXPECT_FALSE(wxConfigEx::ReadFont(store.get(), "F", nullptr));
}

// value is what the variable holds after the read. It starts as 5, so 5 marks a refused entry that
// left it alone.
struct IntegerCase {
  const char* stored;
  bool found;
  int value;
};
// The limits are those of int, even where long is wider: 2147483647 is accepted and one more is
// refused. "4.5" is refused as a whole, not cut to 4, while spaces around -7 do no harm.
const IntegerCase kIntegers[] = {
    {"42", true, 42},
    {" -7 ", true, -7},
    {"2147483647", true, INT_MAX},
    {"2147483648", false, 5},
    {"-2147483649", false, 5},
    {"abc", false, 5},
    {"4.5", false, 5},
    {"", false, 5},
};

TEST_F(StoreFiles, IntegerReadsRefuseTextAndNumbersBeyondTheType) {
  std::string text = "[N]\n";
  for (size_t i = 0; i < std::size(kIntegers); ++i)
    text += "n" + std::to_string(i) + "=" + kIntegers[i].stored + "\n";
  // Only "1", "0" and "true" are expected to read as booleans among these; "yes" and "2" are
  // refused, although other programs often accept them.
  text += "b0=1\nb1=0\nb2=true\nb3=yes\nb4=2\n";
  folder.Write("user.conf", text);
  auto store = Open();
  store->SetPath("/N");
  for (size_t i = 0; i < std::size(kIntegers); ++i) {
    int v = 5;
    EXPECT_EQ(wxConfigEx::ReadInteger(store.get(), wxString::Format("n%zu", i), &v),
              kIntegers[i].found)
        << kIntegers[i].stored;
    EXPECT_EQ(v, kIntegers[i].value) << kIntegers[i].stored;
  }
  const struct {
    const char* key;
    bool found, value;
  } booleans[] = {{"b0", true, true},   {"b1", true, false},  {"b2", true, true},
                  {"b3", false, false}, {"b4", false, false}, {"absent", false, false}};
  for (const auto& b : booleans) {
    // Starts as false, so the false expected for refused and absent entries is simply the value
    // left untouched.
    bool v = false;
    EXPECT_EQ(wxConfigEx::ReadBoolean(store.get(), b.key, &v), b.found) << b.key;
    EXPECT_EQ(v, b.value) << b.key;
  }
}

TEST_F(StoreFiles, MachineWideEntryReadsUntilTheUserWritesIt) {
  folder.Write("machine.conf", "[Settings]\nShared=5\nOther=1\n");
  {
    auto store = Open();
    // The user's file does not exist yet, so the 5 can only come from machine.conf.
    EXPECT_EQ(store->Read("/Settings/Shared", 0L), 5);
    EXPECT_TRUE(store->Write("/Settings/Shared", 7L));
  }
  EXPECT_EQ(folder.Read("machine.conf"), "[Settings]\nShared=5\nOther=1\n");
  const std::string user = folder.Read("user.conf");
  EXPECT_NE(user.find("Shared=7"), std::string::npos) << user;
  // Writing one setting must not copy the other machine-wide entries into the user's file, or
  // later changes to them there would be hidden.
  EXPECT_EQ(user.find("Other"), std::string::npos) << user;
  auto reopened = Open();
  EXPECT_EQ(reopened->Read("/Settings/Shared", 0L), 7);
  EXPECT_EQ(reopened->Read("/Settings/Other", 0L), 1);
}

TEST_F(StoreFiles, ReadingNeverRewritesTheFile) {
  // Mixes a comment, a line without "=" and an unclosed group header, all of which would be lost
  // or altered if the store wrote the file out again.
  const std::string text = "; kept\n[Settings]\nA=1\nnonsense line\n[Broken\nB=text\n";
  folder.Write("user.conf", text);
  {
    auto store = Open();
    // Malformed lines alone do not make the file count as unreadable.
    EXPECT_FALSE(store->KeepsUnreadableFile());
    int v = 0;
    EXPECT_TRUE(wxConfigEx::ReadInteger(store.get(), "/Settings/A", &v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(wxConfigEx::ReadInteger(store.get(), "/Settings/B", &v));
    wxColour colour;
    wxConfigEx::ReadColour(store.get(), "/Settings/B", &colour);
  }
  EXPECT_EQ(folder.Read("user.conf"), text);
}

TEST_F(StoreFiles, UnreadableFileIsKeptUntilTheUserChangesASetting) {
  // The explicit length lets the string run past its zero byte, which would otherwise end it.
  const std::string garbage("[Settings]\nA=1\n\0\x01\x02 binary", 24);
  folder.Write("user.conf", garbage);
  {
    auto store = Open();
    EXPECT_TRUE(store->KeepsUnreadableFile());
    // Write and Flush both report success while the file on disk stays as it was; closing the
    // store leaves it alone too.
    EXPECT_TRUE(store->Write("/Settings/Written", 3L));
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(folder.Read("user.conf"), garbage);
  }
  EXPECT_EQ(folder.Read("user.conf"), garbage);
  {
    auto store = Open();
    store->Write("/Settings/Changed", 4L);
    // Lifts the hold on the file, so the change is written when the store closes. Without this
    // call the write would stay off the disk, as the first block shows.
    store->ReleaseFile();
  }
  EXPECT_NE(folder.Read("user.conf").find("Changed=4"), std::string::npos);
}

// Tests here change the process-wide store. Set hands back the store it replaces and the caller
// must delete it, so TearDown empties both the program's and the toolkit's place; deleting a null
// does nothing. The next test can then rely on finding no store installed.
class InstalledStore : public ::testing::Test {
 protected:
  void TearDown() override {
    delete wxConfigEx::Set(nullptr);
    delete wxConfigBase::Set(nullptr);
  }
  TemporaryFolder folder;
};

TEST_F(InstalledStore, SetInstallsForTheProgramAndTheToolkitAlike) {
  auto* store = new wxConfigEx("QuirelleTests", "Tests", folder.File("a.conf"), wxString(),
                               wxCONFIG_USE_LOCAL_FILE);
  EXPECT_EQ(wxConfigEx::Set(store), nullptr);
  EXPECT_EQ(wxConfigEx::Get(true), store);
  EXPECT_EQ(wxConfigEx::Get(true), store);
  EXPECT_EQ(wxConfigEx::Get(false), store);
  EXPECT_EQ(wxConfigBase::Get(false), store);
  // Taking the store out returns it undeleted, which is why the test deletes it at the end.
  EXPECT_EQ(wxConfigEx::Set(nullptr), store);
  // The argument false only looks, where true could create a store and hide that the place is
  // empty.
  EXPECT_EQ(wxConfigBase::Get(false), nullptr);
  EXPECT_EQ(wxConfigEx::Get(false), nullptr);
  delete store;
}

// The toolkit deletes its global store at clean-up and tests install their own there: the
// program's store follows it rather than keeping a pointer the toolkit deleted.
TEST_F(InstalledStore, AStoreReplacedThroughTheToolkitIsTheProgramsStore) {
  wxConfigEx::Set(new wxConfigEx("QuirelleTests", "Tests", folder.File("a.conf"), wxString(),
                                 wxCONFIG_USE_LOCAL_FILE));
  // A plain wxFileConfig, not a wxConfigEx, so the program's Get has to cope with a store of
  // another class.
  auto* other = new wxFileConfig("QuirelleTests", "Tests", folder.File("b.conf"), wxString(),
                                 wxCONFIG_USE_LOCAL_FILE);
  // Deletes the first store behind the program's back; a pointer remembered by wxConfigEx would
  // now dangle.
  delete wxConfigBase::Set(other);
  EXPECT_EQ(wxConfigEx::Get(false), other);
  // Get never drops a store it did not make.
  EXPECT_EQ(wxConfigEx::Get(true), other);
  delete wxConfigBase::Set(nullptr);
  EXPECT_EQ(wxConfigEx::Get(false), nullptr);
  EXPECT_EQ(wxConfigEx::Set(nullptr), nullptr);
}

// The toolkit's automatic creation cannot be switched on again, so this runs last.
TEST_F(InstalledStore, GetMakesAFallbackStoreOnlyWhenTheToolkitWouldMakeOne) {
  wxConfigBase* made = wxConfigEx::Get(true);
  ASSERT_NE(made, nullptr);
  // The store made on demand is the program's own class, not the toolkit's default one, and the
  // next call must return the same object.
  EXPECT_NE(AsConfigEx(made), nullptr);
  EXPECT_EQ(wxConfigEx::Get(true), made);
  EXPECT_EQ(wxConfigBase::Get(false), made);
  // The store just made has to go first: with one still installed, Get would return it and the
  // switch below would have no visible effect.
  delete wxConfigEx::Set(nullptr);
  wxConfigBase::DontCreateOnDemand();
  EXPECT_EQ(wxConfigEx::Get(true), nullptr);
  EXPECT_EQ(wxConfigBase::Get(false), nullptr);
}

}  // namespace
