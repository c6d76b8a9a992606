// The confinement of socket clients' file names to the one folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "services/znSocketFolder.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(SocketFolder, NamesResolveOnlyInsideTheFolderWithLinksResolved) {
  TemporaryFolder outside, root;
  fs::create_directories(fs::path(root.Path()) / "figures" / "sub");
  // The temporary folder may itself be reached through a link. The expected paths are built from
  // the canonical form, as the results are compared as paths.
  const fs::path folder = fs::canonical(fs::path(root.Path()) / "figures");
  fs::create_directories(fs::path(outside.Path()) / "far");
  outside.Write("far/b.vq", "x");
  // Two kinds of link lead outside: a folder, which a name could pass through, and a file, which a
  // name could end at.
  ASSERT_EQ(::symlink((outside.Path() + "/far").c_str(), (folder / "linked").c_str()), 0);
  ASSERT_EQ(::symlink((outside.Path() + "/far/b.vq").c_str(), (folder / "b.vq").c_str()), 0);
  // A folder named through a link is the folder it names.
  ASSERT_EQ(::symlink(folder.c_str(), (fs::path(root.Path()) / "alias").c_str()), 0);
  const znSocketFolder confined(wxString(root.Path() + "/alias"));
  ASSERT_EQ(confined.Path(), folder);
  struct Case {
    std::string name;
    bool inside;
    fs::path path;
  };
  // Only the folder part of a name has its links resolved; the last part is kept as given and
  // needn't exist. So "b.vq" is admitted under its own name, while "linked/b.vq" is refused
  // because its folder lies outside, and "missing/e.vq" because its folder doesn't exist. A
  // backslash is an ordinary character here, not a separator.
  const Case cases[] = {
      {"a.vq", true, folder / "a.vq"},
      {"sub/../sub/c.vq", true, folder / "sub" / "c.vq"},
      {folder.string() + "/d.vq", true, folder / "d.vq"},
      {"x\\y.vq", true, folder / "x\\y.vq"},
      {"b.vq", true, folder / "b.vq"},
      {"/etc/passwd", false, {}},
      {"../x.vq", false, {}},
      {outside.Path() + "/far/b.vq", false, {}},
      {"linked/b.vq", false, {}},
      {"missing/e.vq", false, {}},
      {"", false, {}},
      {".", false, {}},
      {folder.string(), false, {}},
      {"sub/", false, {}},
  };
  for (const Case& c : cases) {
    fs::path resolved;
    EXPECT_EQ(confined.Resolve(wxString::FromUTF8(c.name), resolved), c.inside) << c.name;
    if (c.inside) {
      EXPECT_EQ(resolved, c.path) << c.name;
    }
  }
  // The link in the folder resolves to its own name, which callers refuse as no plain file.
  EXPECT_FALSE(znSocketFolder::IsPlainFile(folder / "b.vq"));
  // A link takes up its name, so it isn't free to be written to.
  EXPECT_FALSE(znSocketFolder::IsFree(folder / "b.vq"));
  EXPECT_TRUE(znSocketFolder::IsFree(folder / "a.vq"));
}

TEST(SocketFolder, AMissingFolderAdmitsNothingAndExtensionsIgnoreCase) {
  // A folder that can't be resolved must refuse every name and not fall back to some other place.
  const znSocketFolder missing(wxString("/nonexistent/quirelle-socket"));
  fs::path resolved;
  EXPECT_FALSE(missing.Resolve("a.vq", resolved));
  EXPECT_TRUE(znSocketFolder::HasExtension("p.JPG", {".jpg", ".jpeg"}));
  EXPECT_TRUE(znSocketFolder::HasExtension("p.jpeg", {".jpg", ".jpeg"}));
  EXPECT_FALSE(znSocketFolder::HasExtension("p.png", {".jpg", ".jpeg"}));
  // Only the last extension counts, so a ".vq" further in doesn't help.
  EXPECT_FALSE(znSocketFolder::HasExtension("p.vq.txt", {".vq"}));
}

}  // namespace
