// The gallery file the build ships beside the program, read by python's sqlite3 and by the
// repository.
#include <gtest/gtest.h>

#include <filesystem>

#include "services/znLocalFigureRepository.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace {

// Each check prints one line: its name and "ok", or what failed.
const char* const kShippedChecks = R"PY(
import base64, hashlib, io, sqlite3, sys
import xml.etree.ElementTree as ET
from PIL import Image
db = sqlite3.connect('file:' + sys.argv[1] + '?mode=ro', uri=True)
print('integrity', db.execute('PRAGMA integrity_check').fetchone()[0])
categories = {row[0]: row[1:] for row in db.execute('SELECT id, name, parentId, fullPath FROM categories')}
def path_of(cid):
    name, parent, full = categories[cid]
    return '/' if parent == 0 else path_of(parent) + categories[parent][0] + '/'
bad = [cid for cid, (name, parent, full) in categories.items() if full != path_of(cid)]
print('category paths', 'ok' if not bad else bad)
top = [cid for cid, row in categories.items() if row[1] == 0]
nested = [cid for cid, row in categories.items() if row[1] != 0]
print('shape', 'ok' if len(top) >= 2 and nested else (top, nested))
rows = db.execute('SELECT id, categoryId, fullPath, imageData, smallImageData, thumbnailImageData,'
                  ' clipboardData, hashCode, userCreated, figureData, lastUpdated FROM figures').fetchall()
print('figures', 'ok' if len(rows) >= 3 else len(rows))
for fid, cid, full, image, small, thumb, clip, digest, user, data, updated in rows:
    name, parent, cpath = categories[cid]
    problems = []
    if full != cpath + name + '/': problems.append('path')
    w, h = Image.open(io.BytesIO(image)).size
    if Image.open(io.BytesIO(small)).size != (w // 2, h // 2): problems.append('small')
    if Image.open(io.BytesIO(thumb)).size != (w // 4, h // 4): problems.append('thumbnail')
    if clip[:2] in (b'\xff\xfe', b'\xfe\xff'): problems.append('byte-order mark')
    root = ET.fromstring(clip.decode('utf-16-le'))
    if root.tag != 'zn' or root.get('app') != 'Quirelle': problems.append('root')
    if digest != hashlib.md5(base64.b64encode(clip)).hexdigest(): problems.append('hash')
    if user != 0 or data is not None or updated is not None: problems.append('columns')
    print('figure', fid, 'ok' if not problems else problems)
)PY";

// Found beside the running test program, where the build puts it, whatever the working directory
// is.
std::filesystem::path Shipped() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
         znLocalFigureRepository::kFileName;
}

// Reads the file without the repository's own code, so an error shared by its writing and reading
// cannot hide. The database is opened read-only and the shipped file stays unchanged.
TEST(LocalFigureRepositoryShipped, TheShippedGalleryIsWhole) {
  ASSERT_TRUE(std::filesystem::exists(Shipped())) << Shipped();
  TemporaryFolder folder;
  folder.Write("checks.py", kShippedChecks);
  int status = 0;
  // The paths are quoted for the shell, and the error stream is joined to the output so that a
  // Python traceback appears in the failure message.
  const std::string output = RunCommand(
      "/usr/bin/python3 '" + folder.File("checks.py") + "' '" + Shipped().string() + "' 2>&1",
      &status);
  // The status tells only whether the script ran to its end. A check that fails still exits with 0
  // and shows in its line.
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::string> lines = Lines(output);
  // Four lines for the file as a whole and one for each of at least three figures make seven.
  ASSERT_GE(lines.size(), 7u) << output;
  for (const std::string& line : lines) {
    // A failed check ends its line with a list or a number in place of ok.
    EXPECT_EQ(line.substr(line.size() - 3), " ok") << line;
  }
}

TEST(LocalFigureRepositoryShipped, TheRepositoryListsAndOpensEveryFigure) {
  ScopedScreenRecorder screen;
  TemporaryFolder folder;
  // The repository gets a copy, because it opens its file for more than reading.
  const std::filesystem::path copy = folder.File(znLocalFigureRepository::kFileName);
  ASSERT_TRUE(std::filesystem::copy_file(Shipped(), copy));
  znLocalFigureRepository repository(false, copy);
  ASSERT_TRUE(repository.IsOpen());
  repository.CountAllFigures();
  znRepositoryCategoryList top;
  ASSERT_TRUE(repository.ListCategories(top, 0));
  ASSERT_GE(top.size(), 2u);
  int total = 0;
  // Only the top categories are added up, yet the sum must equal what the search finds, so each
  // count has to include the figures of nested categories.
  for (const auto& category : top) total += repository.CountFigures(category->localId);
  EXPECT_GE(total, 3);
  znRepositoryFigureList found;
  ASSERT_TRUE(repository.Search(found, ""));
  // A blank term lists every figure, as an empty one does. The same list is passed twice and must
  // not end up holding each figure two times.
  ASSERT_TRUE(repository.Search(found, "  "));
  EXPECT_EQ(static_cast<int>(found.size()), total);
  for (const auto& listed : found) {
    EXPECT_TRUE(listed->image.IsOk()) << listed->name;
    std::unique_ptr<znRepositoryFigure> figure;
    ASSERT_TRUE(repository.GetFigureWithId(figure, listed->localId));
    EXPECT_TRUE(figure->image.IsOk()) << figure->name;
    // The listing carries the thumbnail and the opened figure the full picture. The division drops
    // the remainder, as in the thumbnail check of the script: 403 wide gives 100.
    EXPECT_EQ(figure->image.GetWidth() / 4, listed->image.GetWidth()) << figure->name;
    ASSERT_TRUE(figure->clipboardData);
    EXPECT_GT(figure->clipboardData->GetSize(), 100u);
  }
  // The repository reports its errors in message boxes, so an empty record means that no step
  // above raised one.
  EXPECT_TRUE(screen->messages.empty());
}

}  // namespace
