// The local gallery: the SQLite file of categories and figures beside the program.
#pragma once

#include <array>
#include <filesystem>
#include <set>

#include "services/znAbstractFigureRepository.h"

struct sqlite3;
struct sqlite3_stmt;

// The file is the user's own store: it is opened read-write but never created, rows change one
// statement at a time, and a file that does not open or lacks a table is reported and left as
// it is. A repository is disabled (inert), open, or not open (every operation fails), and stays
// so. Statements are prepared once and reset after each use, so operations must not interleave.
class znLocalFigureRepository : public znAbstractFigureRepository {
 public:
  // The name of the shipped file in the program's folder.
  static constexpr const char* kFileName = "FigureGallery.db";

  znLocalFigureRepository(bool disabled, const std::filesystem::path& file);
  ~znLocalFigureRepository() override;
  znLocalFigureRepository(const znLocalFigureRepository&) = delete;
  znLocalFigureRepository& operator=(const znLocalFigureRepository&) = delete;

  bool IsOpen() const { return open_; }

  bool ListCategories(znRepositoryCategoryList& list, int parentId) override;
  // Same-named entries with equal hash codes keep only the last; with different ones the
  // user's own is marked " (local)".
  bool ListFigures(znRepositoryFigureList& list, int categoryId) override;
  bool GetFigureWithId(std::unique_ptr<znRepositoryFigure>& figure, int id) override;
  // Each blank-separated word is a LIKE pattern on the texts and the category's name.
  bool Search(znRepositoryFigureList& list, const wxString& query) override;
  // A category with subcategories counts theirs only; user figures only until CountAllFigures.
  virtual int CountFigures(int categoryId);

  void CountAllFigures();
  // Files the figure under its path (made from its category when empty), creating the missing
  // categories, with a half and a quarter picture; category 0 or the path "/" is the top level.
  // True when its row was inserted.
  bool addFigureToRepository(znRepositoryFigure& figure, int userCreated);
  // A folder path and name such as "/Geometry/Triangles"; the parent must exist.
  bool addCategoryWithPath(const wxString& path);
  bool CategoryExists(const wxString& path);
  bool DeleteFigure(int id);
  // The first figure of the category with that title (ASCII letters compared without case);
  // 0 when none.
  int FindFigureId(const wxString& name, int categoryId, bool userCreated);
  // "/Geometry" for a top-level category Geometry; empty when there is none.
  wxString CategoryPath(int id);

 private:
  enum Statement : int {
    kInsertFigure,
    kInsertCategory,
    kChildCategories,
    kCategoryFigures,
    kFigureInFull,
    kCategoryExists,
    kCategoryId,
    kFigureCount,
    kCategoryRow,
    kDeleteFigure,
    kTextSearch,
    kCategoryNameSearch,
    kSearchResult,
    kFindFigure,
    kStatementCount
  };

  bool Open(const std::filesystem::path& file);
  sqlite3_stmt* Use(Statement statement);
  // Runs a statement that answers one integer (0 without a row).
  int StepInteger(Statement statement);
  bool StepDone(Statement statement);
  int CategoryIdOf(const wxString& folder, const wxString& name);
  int CountFiguresBelow(int categoryId, std::set<int>& visited);
  void CollectSearch(const wxString& pattern, std::set<int>& ids);
  void ReportDatabaseError();

  sqlite3* db_ = nullptr;
  std::array<sqlite3_stmt*, kStatementCount> statements_{};
  bool disabled_;
  bool open_ = false;
};
