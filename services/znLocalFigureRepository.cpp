// The local gallery over SQLite: fourteen statements prepared once and reused.
#include "services/znLocalFigureRepository.h"

#include <sqlite3.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cassert>
#include <iterator>
#include <string>

#include "engine/nodes/ZQName.h"
#include "render/drawing/znDataObjectFactory.h"
#include "services/znRepositoryCharacterReferences.h"
#include "services/znRepositoryPicture.h"
#include "toolkit/ScreenServices.h"

namespace {

// The statements in the order of the repository's Statement enumeration. Every value is bound
// as a parameter; titles are compared with "=" so that "%" and "_" in a title match only
// themselves (LIKE would let them find, and a later delete remove, another figure).
constexpr const char* kStatementTexts[] = {
    "INSERT INTO figures (name,categoryId,header,footer,imageData,thumbnailImageData,"
    "smallImageData,figureData,clipboardData,hashCode,lastUpdated,fullPath,userCreated) VALUES "
    "(@name,@categoryId,@header,@footer,@imageData,@thumbnailImageData,@smallImageData,"
    "@figureData,@clipboardData,@hashCode,@lastUpdated,@fullPath,@userCreated);",
    "INSERT INTO categories (name,parentId,fullPath) VALUES (@name,@parentId,(CASE WHEN "
    "@parentId = 0 THEN '/' ELSE (SELECT tbl2.fullPath || tbl2.name || '/' FROM categories as "
    "tbl2 WHERE tbl2.id = @parentId) END));",
    "SELECT name,id,fullPath FROM categories WHERE parentID = @parentId;",
    "SELECT name,id,header,footer,thumbnailImageData,hashCode,userCreated FROM figures WHERE "
    "categoryId = @categoryId;",
    "SELECT name,header,footer,imageData,clipboardData FROM figures WHERE id = @id;",
    "SELECT COUNT(*) FROM categories WHERE fullPath = @fullPath AND name = @name;",
    "SELECT id FROM categories WHERE fullPath = @fullPath AND name = @name;",
    "SELECT COUNT(*) as numFigures FROM figures WHERE categoryId = @categoryId AND userCreated = "
    "1;",
    "SELECT fullPath,name FROM categories WHERE id = @id;",
    "DELETE FROM figures WHERE id = @id;",
    "SELECT A.id FROM figures as A WHERE (A.name LIKE @searchTerm OR A.header LIKE @searchTerm "
    "OR A.footer LIKE @searchTerm);",
    "SELECT A.id FROM figures as A,categories as B WHERE (A.categoryId = B.id AND B.name LIKE "
    "@searchTerm)",
    "SELECT name,id,header,footer,thumbnailImageData,hashCode,categoryId FROM figures WHERE id = "
    "@id;",
    "SELECT id FROM figures WHERE name = @name COLLATE NOCASE AND categoryId = @categoryId AND "
    "userCreated = @userCreated",
};
// Uses the same parameter name as the figure count in the table above, so CountAllFigures can put
// it in that slot unnoticed by the callers. It differs by counting figures whether user-created or
// not.
constexpr const char* kCountAllFigures =
    "SELECT COUNT(*) as numFigures FROM figures WHERE categoryId = @categoryId";

void Message(const wxString& text) {
  ScreenServices::Get().ShowMessage(text, "Message", wxOK);
}

wxString ProductName() {
  // Falls back to a fixed name when no application object exists.
  return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quirelle");
}

void BindText(sqlite3_stmt* statement, const char* name, const wxString& value) {
  const wxScopedCharBuffer utf8 = value.utf8_str();
  // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the UTF-8 buffer dies
  // when this function returns. The length is in bytes, not characters.
  sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, name), utf8.data(),
                    static_cast<int>(utf8.length()), SQLITE_TRANSIENT);
}

void BindInt(sqlite3_stmt* statement, const char* name, int value) {
  sqlite3_bind_int(statement, sqlite3_bind_parameter_index(statement, name), value);
}

// Without a copy: the bytes must outlive the statement's step.
void BindBlob(sqlite3_stmt* statement, const char* name, const void* bytes, std::size_t count) {
  const int index = sqlite3_bind_parameter_index(statement, name);
  if (count == 0) {
    // Binding a null pointer as a blob would store NULL; this stores an empty blob instead.
    sqlite3_bind_zeroblob(statement, index, 0);
  } else {
    sqlite3_bind_blob(statement, index, bytes, static_cast<int>(count), SQLITE_STATIC);
  }
}

wxString ColumnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its length, because the first call may convert the value and the
  // byte count must be that of the UTF-8 form. NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return wxString();
  return wxString::FromUTF8(text,
                            static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

wxBitmap ColumnPicture(sqlite3_stmt* statement, int column) {
  const void* bytes = sqlite3_column_blob(statement, column);
  const int count = sqlite3_column_bytes(statement, column);
  // A NULL or empty column arrives as no bytes with a count of 0.
  return ReadRepositoryPicture(bytes, count > 0 ? static_cast<std::size_t>(count) : 0);
}

// The picture scaled down by `divisor` on both axes, as PNG; empty without a picture.
std::vector<std::uint8_t> ScaledPng(const wxImage& image, int divisor) {
  std::vector<std::uint8_t> bytes;
  if (!image.IsOk()) return bytes;
  // Keeps very small pictures at one pixel or more: a width of 3 divided by 4 would otherwise be
  // 0.
  const int width = std::max(1, image.GetWidth() / divisor);
  const int height = std::max(1, image.GetHeight() / divisor);
  const wxImage scaled = divisor == 1 ? image : image.Scale(width, height, wxIMAGE_QUALITY_HIGH);
  wxMemoryOutputStream out;
  // A failed encoding gives the same empty result as no picture, and BindBlob stores that as an
  // empty blob.
  if (!scaled.SaveFile(out, wxBITMAP_TYPE_PNG)) return bytes;
  bytes.resize(out.GetSize());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// Splits at the last "/": the part up to and including it, and the name after it.
void SplitAtLastSlash(const wxString& path, wxString& folder, wxString& name) {
  // "/A/B" gives the folder "/A/" and the name "B", the form in which the categories table keeps
  // them. Without a slash the folder is empty, and after a trailing slash the name is.
  const std::size_t slash = path.rfind('/');
  if (slash == wxString::npos) {
    folder.clear();
    name = path;
    return;
  }
  folder = path.Left(slash + 1);
  name = path.Mid(slash + 1);
}

// Resets the statement when the operation that used it ends, whichever way it ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {
    // A reset rewinds the statement but keeps its bound values. StepInteger and StepDone depend on
    // that, as their callers bind the parameters before this guard is made.
    sqlite3_reset(statement_);
  }
  ~StatementUse() { sqlite3_reset(statement_); }
  // Copying is ruled out, since a second guard would reset the statement while the first is still
  // reading rows.
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* operator*() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

}  // namespace

// Open walks the texts by index and the rest of the class picks statements by enumerator, so
// adding one means changing the table, the enumeration and this count together.
static_assert(std::size(kStatementTexts) == 14);

znLocalFigureRepository::znLocalFigureRepository(bool disabled, const std::filesystem::path& file)
    : disabled_(disabled) {
  if (disabled_) {
    // A disabled repository counts as open but has no database. That is why methods test disabled_
    // before db_: the first means nothing to do, the second failure.
    open_ = true;
    return;
  }
  open_ = Open(file);
  if (!open_) {
    Message(wxString::Format(_("The Figure Gallery has been corrupted.  Please try re-installing "
                               "%s to fix this problem."),
                             ProductName()));
  }
}

bool znLocalFigureRepository::Open(const std::filesystem::path& file) {
  // Never SQLITE_OPEN_CREATE: a missing gallery is reported, not replaced by an empty one.
  if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it has to be closed;
    // closing a null one does nothing.
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  // Preparing checks each statement against the tables, so a gallery that lacks a table or column
  // is refused here and not in the middle of later work.
  for (std::size_t i = 0; i < statements_.size(); ++i) {
    if (sqlite3_prepare_v2(db_, kStatementTexts[i], -1, &statements_[i], nullptr) != SQLITE_OK ||
        !statements_[i]) {
      // Finalizing a null statement does nothing, so the loop may cover slots not yet filled.
      // Setting each to null keeps the destructor from finalizing it again.
      for (sqlite3_stmt*& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
      }
      sqlite3_close(db_);
      db_ = nullptr;
      return false;
    }
  }
  return true;
}

znLocalFigureRepository::~znLocalFigureRepository() {
  // The statements go first, because sqlite3_close refuses to close a connection that still has
  // some.
  for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
  if (db_) sqlite3_close(db_);
}

sqlite3_stmt* znLocalFigureRepository::Use(Statement statement) {
  // Callers must have tested disabled_ and db_ before they ask for a statement.
  assert(db_ && statements_[statement]);
  return statements_[statement];
}

// Runs a statement whose parameters the caller has already bound and returns the first column of
// its first row. No row and a failed step both give 0.
int znLocalFigureRepository::StepInteger(Statement statement) {
  StatementUse use(Use(statement));
  if (sqlite3_step(*use) != SQLITE_ROW) return 0;
  return sqlite3_column_int(*use, 0);
}

bool znLocalFigureRepository::StepDone(Statement statement) {
  StatementUse use(Use(statement));
  // For statements that return no rows: success is SQLITE_DONE, and a broken constraint or a
  // locked file gives false.
  return sqlite3_step(*use) == SQLITE_DONE;
}

void znLocalFigureRepository::ReportDatabaseError() {
  Message(wxString::FromUTF8(sqlite3_errmsg(db_)));
}

// Adds the direct children of parentId to the list without clearing it, so a caller can gather
// entries from several sources.
bool znLocalFigureRepository::ListCategories(znRepositoryCategoryList& list, int parentId) {
  if (disabled_) return true;
  if (!db_) return false;
  {
    StatementUse use(Use(kChildCategories));
    BindInt(*use, "@parentId", parentId);
    while (sqlite3_step(*use) == SQLITE_ROW) {
      auto category = std::make_unique<znRepositoryCategory>();
      category->name = ColumnText(*use, 0);
      category->localId = sqlite3_column_int(*use, 1);
      category->fullPath = ColumnText(*use, 2);
      list.push_back(std::move(category));
    }
  }
  // Marks the count as unknown for the whole list, earlier entries included; CountFigures is the
  // method that works one out.
  for (auto& category : list) category->numFigures = -1;
  return true;
}

bool znLocalFigureRepository::ListFigures(znRepositoryFigureList& list, int categoryId) {
  if (disabled_) return true;
  if (!db_) return false;
  {
    StatementUse use(Use(kCategoryFigures));
    BindInt(*use, "@categoryId", categoryId);
    while (sqlite3_step(*use) == SQLITE_ROW) {
      auto figure = std::make_unique<znRepositoryFigure>();
      figure->name = ColumnText(*use, 0);
      figure->localId = sqlite3_column_int(*use, 1);
      figure->header = ColumnText(*use, 2);
      figure->footer = ColumnText(*use, 3);
      figure->image = ColumnPicture(*use, 4);
      figure->hashCode = ColumnText(*use, 5);
      figure->userCreated = sqlite3_column_int(*use, 6) == 1;
      list.push_back(std::move(figure));
    }
  }
  // The duplicate pass over the whole list, earlier entries included.
  std::vector<bool> duplicated(list.size(), false);
  // Compares each pair once. With equal names, equal hash codes drop the earlier entry and keep
  // the later; different hash codes keep both, and a user-created one gets " (local)" added. Two
  // figures "A" with hashes 11 and 22, the first user-created, end as "A (local)" and "A".
  for (std::size_t e = 0; e < list.size(); ++e) {
    for (std::size_t l = e + 1; l < list.size(); ++l) {
      znRepositoryFigure& earlier = *list[e];
      znRepositoryFigure& later = *list[l];
      if (earlier.name != later.name) continue;
      if (earlier.hashCode == later.hashCode) {
        duplicated[e] = true;
      } else if (earlier.userCreated) {
        // The new name takes effect at once, so in the rest of the pass this figure is compared as
        // "A (local)" and no longer matches "A".
        earlier.name += " (local)";
      } else if (later.userCreated) {
        later.name += " (local)";
      }
    }
  }
  // Closes the gaps in place and keeps the order: with the middle one of three dropped, entry 2
  // moves to slot 1 and the list shrinks to two. kept never passes i, so no entry is overwritten
  // before it was looked at.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!duplicated[i]) list[kept++] = std::move(list[i]);
  }
  list.resize(kept);
  return true;
}

// The figure is replaced only on success. A disabled repository also returns true but leaves it
// untouched, so callers should test the pointer as well as the result.
bool znLocalFigureRepository::GetFigureWithId(std::unique_ptr<znRepositoryFigure>& figure, int id) {
  if (disabled_) return true;
  if (!db_) return false;
  StatementUse use(Use(kFigureInFull));
  BindInt(*use, "@id", id);
  if (sqlite3_step(*use) != SQLITE_ROW) {
    Message("failure in GetFigureWithId");
    return false;
  }
  auto found = std::make_unique<znRepositoryFigure>();
  found->localId = id;
  found->name = ColumnText(*use, 0);
  found->header = ColumnText(*use, 1);
  found->footer = ColumnText(*use, 2);
  found->image = ColumnPicture(*use, 3);
  // The data object is made even when the column is empty, so a found figure always has one,
  // possibly without data.
  found->clipboardData = std::make_unique<wxCustomDataObject>(znDataObjectFactory::GetXmlFormat());
  const void* bytes = sqlite3_column_blob(*use, 4);
  const int count = sqlite3_column_bytes(*use, 4);
  // SetData copies the bytes, which is needed because SQLite's pointer is good only until the
  // statement is reset at the end of this function.
  if (bytes && count > 0) found->clipboardData->SetData(static_cast<std::size_t>(count), bytes);
  figure = std::move(found);
  return true;
}

// Adds the ids from a search over the figures' own texts and from one over category names. The set
// keeps a figure found by both, or by several words, from being listed twice.
void znLocalFigureRepository::CollectSearch(const wxString& pattern, std::set<int>& ids) {
  for (const Statement statement : {kTextSearch, kCategoryNameSearch}) {
    StatementUse use(Use(statement));
    BindText(*use, "@searchTerm", pattern);
    while (sqlite3_step(*use) == SQLITE_ROW) ids.insert(sqlite3_column_int(*use, 0));
  }
}

bool znLocalFigureRepository::Search(znRepositoryFigureList& list, const wxString& query) {
  if (disabled_) return true;
  if (!db_) return false;
  if (query.empty()) return true;
  std::set<int> ids;
  // Cuts the query at blanks and merges the hits of each word: "red box" searches for "%red%" and
  // "%box%", and a figure matching either one is found.
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = query.find(' ', start);
    const wxString word =
        query.Mid(start, blank == wxString::npos ? wxString::npos : blank - start);
    CollectSearch("%" + word + "%", ids);
    if (blank == wxString::npos) break;
    start = blank + 1;
  }
  // Goes through the ids from high to low, so hits 3, 8 and 12 are listed as 12, 8, 3.
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    StatementUse use(Use(kSearchResult));
    BindInt(*use, "@id", *id);
    // An id whose row can't be read is left out without failing the search.
    if (sqlite3_step(*use) != SQLITE_ROW) continue;
    auto figure = std::make_unique<znRepositoryFigure>();
    figure->name = ColumnText(*use, 0);
    figure->localId = sqlite3_column_int(*use, 1);
    figure->header = ColumnText(*use, 2);
    figure->footer = ColumnText(*use, 3);
    figure->image = ColumnPicture(*use, 4);
    figure->hashCode = ColumnText(*use, 5);
    figure->categoryId = sqlite3_column_int(*use, 6);
    list.push_back(std::move(figure));
  }
  return true;
}

int znLocalFigureRepository::CountFigures(int categoryId) {
  if (disabled_ || !db_) return 0;
  // A fresh set for each count, so a category visited by one call is still counted by the next.
  std::set<int> visited;
  return CountFiguresBelow(categoryId, visited);
}

// Descends through the child categories and adds up the figures found at the leaves: two leaf
// children with 4 and 3 figures give 7.
int znLocalFigureRepository::CountFiguresBelow(int categoryId, std::set<int>& visited) {
  // A damaged file may make a category its own ancestor; each is counted once.
  if (!visited.insert(categoryId).second) return 0;
  // The ids are gathered first and the guard ends before the recursion, because each level uses
  // the same prepared statement; a nested call would reset it in the middle of this level's rows.
  std::vector<int> children;
  {
    StatementUse use(Use(kChildCategories));
    BindInt(*use, "@parentId", categoryId);
    while (sqlite3_step(*use) == SQLITE_ROW) children.push_back(sqlite3_column_int(*use, 1));
  }
  if (children.empty()) {
    // Binding works only on a statement that is not running. This one is at rest, because
    // StepInteger resets it after each use.
    BindInt(Use(kFigureCount), "@categoryId", categoryId);
    return StepInteger(kFigureCount);
  }
  int count = 0;
  for (const int child : children) count += CountFiguresBelow(child, visited);
  return count;
}

void znLocalFigureRepository::CountAllFigures() {
  if (disabled_ || !db_) return;
  sqlite3_stmt* all = nullptr;
  // The new statement is prepared before the old one is given up, so a failure leaves counting as
  // it was.
  if (sqlite3_prepare_v2(db_, kCountAllFigures, -1, &all, nullptr) != SQLITE_OK || !all) {
    sqlite3_finalize(all);
    return;
  }
  sqlite3_finalize(statements_[kFigureCount]);
  // From here on CountFigures also counts figures that are not user-created, and nothing in this
  // class switches back. The destructor frees the replacement along with the other slots.
  statements_[kFigureCount] = all;
}

// Takes a path without a trailing slash: "/A/B" is looked up as the name "B" in the folder "/A/".
bool znLocalFigureRepository::CategoryExists(const wxString& path) {
  if (disabled_) return true;
  if (!db_) return false;
  wxString folder, name;
  SplitAtLastSlash(path, folder, name);
  sqlite3_stmt* statement = Use(kCategoryExists);
  // SQLite rejects new bindings on a statement that is still running, so it is reset before the
  // values are bound.
  sqlite3_reset(statement);
  BindText(statement, "@fullPath", folder);
  BindText(statement, "@name", name);
  return StepInteger(kCategoryExists) != 0;
}

int znLocalFigureRepository::CategoryIdOf(const wxString& folder, const wxString& name) {
  StatementUse use(Use(kCategoryId));
  BindText(*use, "@fullPath", folder);
  BindText(*use, "@name", name);
  // -1 stands for no such category, because 0 is the id used for the top level.
  if (sqlite3_step(*use) != SQLITE_ROW) return -1;
  return sqlite3_column_int(*use, 0);
}

// Creates only the last part of the path; its parent must exist already. For "/A/B" the parent
// path is "/A/", which is split again into "/" and "A" to find the parent's id.
bool znLocalFigureRepository::addCategoryWithPath(const wxString& path) {
  if (disabled_) return true;
  if (!db_) return false;
  wxString parentPath, name;
  SplitAtLastSlash(path, parentPath, name);
  int parentId = 0;
  // A path without any slash has no parent part and is refused.
  bool ok = !parentPath.empty();
  // Directly below the root the parent id stays 0, and the insert statement then stores "/" as the
  // folder.
  if (ok && parentPath != "/") {
    wxString parentFolder, parentName;
    SplitAtLastSlash(parentPath.Left(parentPath.length() - 1), parentFolder, parentName);
    parentId = CategoryIdOf(parentFolder, parentName);
    ok = parentId != -1;
  }
  if (ok) {
    sqlite3_stmt* statement = Use(kInsertCategory);
    sqlite3_reset(statement);
    BindText(statement, "@name", name);
    BindInt(statement, "@parentId", parentId);
    ok = StepDone(kInsertCategory);
  }
  if (!ok) Message("failure in addCategoryWithPath");
  return ok;
}

// Works on the caller's figure: its texts are decoded and its path may be filled in. It then
// creates missing categories along the path, makes the reduced pictures and inserts the row.
bool znLocalFigureRepository::addFigureToRepository(znRepositoryFigure& figure, int userCreated) {
  if (disabled_) return true;
  if (!db_) return false;
  figure.header = DecodeCharacterReferences(figure.header);
  figure.footer = DecodeCharacterReferences(figure.footer);
  figure.name = DecodeCharacterReferences(figure.name);
  // The top level (category 0, or the path "/") is a place of its own: its figures are listed
  // at home, and a lookup of its row, which no table holds, would file them where none lists.
  const bool topLevel =
      (figure.fullPath.empty() && figure.categoryId == 0) || figure.fullPath == "/";
  if (topLevel) {
    figure.fullPath = "/";
  } else if (figure.fullPath.empty() && figure.categoryId != -1) {
    StatementUse use(Use(kCategoryRow));
    BindInt(*use, "@id", figure.categoryId);
    if (sqlite3_step(*use) == SQLITE_ROW) {
      // Rebuilds the path from the category's row: folder "/A/" and name "B" become "/A/B/".
      figure.fullPath = ColumnText(*use, 0) + ColumnText(*use, 1) + "/";
    }
  }
  const wxString& path = figure.fullPath;
  // Starts after the leading slash and stops at each further one, so "/A/B/" yields "/A" and then
  // "/A/B". Parents come before children, as addCategoryWithPath needs. For "/" the loop does not
  // run.
  for (std::size_t slash = path.find('/', 1); slash != wxString::npos;
       slash = path.find('/', slash + 1)) {
    const wxString prefix = path.Left(slash);
    if (CategoryExists(prefix)) continue;
    if (!addCategoryWithPath(prefix)) {
      Message("Could not create category for figure to go in :( \"" + prefix + "\"");
      Message("failure in addFigureToRepository");
      return false;
    }
  }
  int categoryId = 0;
  if (!topLevel) {
    wxString folder, name;
    // A trailing slash is removed first, as the split would otherwise give an empty name.
    SplitAtLastSlash(path.EndsWith("/") ? path.Left(path.length() - 1) : path, folder, name);
    categoryId = CategoryIdOf(folder, name);
    if (categoryId == -1) ReportDatabaseError();
  }

  wxImage image;
  if (figure.image.IsOk()) image = figure.image.ConvertToImage();
  // A picture of 400 by 300 is stored as 200 by 150 and as a thumbnail of 100 by 75, the one the
  // lists read. Without a picture both are empty.
  const std::vector<std::uint8_t> small = ScaledPng(image, 2);
  const std::vector<std::uint8_t> thumbnail = ScaledPng(image, 4);
  // A figure filed with its picture only keeps that picture as its full one.
  const std::vector<std::uint8_t> full =
      figure.imageData.empty() ? ScaledPng(image, 1) : figure.imageData;
  // A figure without clipboard data gets a size of 0 and so an empty blob.
  const void* clipboardBytes = figure.clipboardData ? figure.clipboardData->GetData() : nullptr;
  const std::size_t clipboardSize = figure.clipboardData ? figure.clipboardData->GetSize() : 0;

  sqlite3_stmt* insert = Use(kInsertFigure);
  sqlite3_reset(insert);
  BindText(insert, "@name", figure.name);
  BindInt(insert, "@categoryId", categoryId);
  BindText(insert, "@header", figure.header);
  BindText(insert, "@footer", figure.footer);
  // The blobs are bound by pointer, so the three vectors and the clipboard object must stay
  // unchanged until StepDone has run.
  BindBlob(insert, "@imageData", full.data(), full.size());
  BindBlob(insert, "@smallImageData", small.data(), small.size());
  BindBlob(insert, "@thumbnailImageData", thumbnail.data(), thumbnail.size());
  BindBlob(insert, "@clipboardData", clipboardBytes, clipboardSize);
  BindText(insert, "@hashCode", figure.hashCode);
  BindText(insert, "@fullPath", figure.fullPath);
  BindInt(insert, "@userCreated", userCreated);
  // @figureData and @lastUpdated are given no value here, so they go in as NULL.
  const bool inserted = StepDone(kInsertFigure);
  // The blobs were bound without a copy: no pointer to them may outlive this call.
  sqlite3_clear_bindings(insert);
  if (!inserted) Message("failure in addFigureToRepository");
  return inserted;
}

bool znLocalFigureRepository::DeleteFigure(int id) {
  if (disabled_) return true;
  if (!db_) return false;
  sqlite3_stmt* statement = Use(kDeleteFigure);
  sqlite3_reset(statement);
  BindInt(statement, "@id", id);
  // An id that matches no row also gives true, because a DELETE that removes nothing still
  // completes.
  return StepDone(kDeleteFigure);
}

// Returns the id of a matching figure, or 0 when there is none or no database is in use. NOCASE
// makes "Graph" find "graph", but folds only the letters A to Z.
int znLocalFigureRepository::FindFigureId(const wxString& name, int categoryId, bool userCreated) {
  if (disabled_ || !db_) return 0;
  sqlite3_stmt* statement = Use(kFindFigure);
  sqlite3_reset(statement);
  BindText(statement, "@name", name);
  BindInt(statement, "@categoryId", categoryId);
  BindInt(statement, "@userCreated", userCreated ? 1 : 0);
  return StepInteger(kFindFigure);
}

wxString znLocalFigureRepository::CategoryPath(int id) {
  if (disabled_ || !db_) return wxString();
  StatementUse use(Use(kCategoryRow));
  BindInt(*use, "@id", id);
  if (sqlite3_step(*use) != SQLITE_ROW) return wxString();
  // Ends without a slash, the form CategoryExists and addCategoryWithPath take: "/A/" and "B" give
  // "/A/B". An unknown id gives an empty string.
  return ColumnText(*use, 0) + ColumnText(*use, 1);
}
