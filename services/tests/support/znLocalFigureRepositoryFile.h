// A gallery file for the repository tests, made from the shipped schema in a temporary folder,
// and SQL run on it by python's sqlite3, the file's independent reader.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"

inline const char* const kGalleryQueryScript = R"PY(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
with open(sys.argv[2], encoding='utf-8') as f:
    sql = f.read()
if sys.argv[3] == 'script':
    db.executescript(sql)
    db.commit()
else:
    for row in db.execute(sql):
        print('|'.join(str(value) for value in row))
)PY";

class GalleryFile {
 public:
  GalleryFile() {
    folder_.Write("query.py", kGalleryQueryScript);
    std::string schema;
    EXPECT_TRUE(SourceFile("services/gallery/schema.sql", schema));
    Run(schema, "script");
  }

  std::string Path() const { return folder_.File("FigureGallery.db"); }
  const TemporaryFolder& Folder() const { return folder_; }

  // The rows, one a line, columns joined by "|".
  std::string Query(const std::string& sql) const {
    folder_.Write("query.sql", sql);
    return Run(folder_.File("query.sql"), "rows");
  }
  void Execute(const std::string& sql) const {
    folder_.Write("query.sql", sql);
    Run(folder_.File("query.sql"), "script");
  }

 private:
  std::string Run(const std::string& sqlFile, const char* mode) const {
    int status = 0;
    const std::string output = RunCommand("/usr/bin/python3 '" + folder_.File("query.py") + "' '" +
                                              Path() + "' '" + sqlFile + "' " + mode,
                                          &status);
    EXPECT_EQ(status, 0) << output;
    return output;
  }

  TemporaryFolder folder_;
};
