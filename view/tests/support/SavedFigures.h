// The saved figures of tests/figures/: where they are, the program's storage and plain files
// for a test's life, results awaited, and a document saved as the program saves it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/docview.h>

#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/znDoc.h"
#include "document/znDocStorage.h"
#include "engine/core/AlgebraCancel.h"
#include "fileformat/znDocFileStorage.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocIOOptions.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

// The figures are plain UTF-16 XML files, which the reader opens by their .xml name.
inline constexpr const char* kSavedFigureFolder = "tests/figures";

// Sets folder to the checkout's figure folder; fails naming it when it is missing.
inline ::testing::AssertionResult SavedFigureFolder(std::filesystem::path& folder) {
  std::string found;
  const ::testing::AssertionResult result = SourceFile(kSavedFigureFolder, found);
  if (result) folder = found;
  return result;
}

// Every .xml file of the folder, by name, so that a new file needs no change of code.
inline std::vector<std::filesystem::path> SavedFigureFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".xml")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the program sets up at its start for figures, for the scope's life: the kinds of point
// and vector values (which files hold), the cancel hook of the background evaluations, and the
// file format's storage with plain files allowed (the x switch).
class SavedFigureProgram {
 public:
  SavedFigureProgram() : storage_(znDocFileStorage::InstallForProgram()), options_(PlainFiles()) {
    RegisterSymbolicGeometryKinds();
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  }
  ~SavedFigureProgram() {
    AlgebraCancel::ClearCanceller();
    znDocStorage::Install(std::move(storage_));
  }
  SavedFigureProgram(const SavedFigureProgram&) = delete;
  SavedFigureProgram& operator=(const SavedFigureProgram&) = delete;

 private:
  static znDocIOOptions PlainFiles() {
    znDocIOOptions plain = znDocIOOptions::Get();
    plain.writePlainFiles = true;
    return plain;
  }
  std::unique_ptr<znDocStorage> storage_;
  znDocIOOptionsScope options_;
};

// Until no evaluation runs and the document has handled every result it was told: the saved
// values are the complete ones.
inline bool AwaitSavedFigureResults() {
  return YieldUntil([] { return znBackgroundEvaluate::GetRunningCount() == 0; }, 120000) &&
         (YieldPending(), true);
}

// The document saved as a plain file by the program's writer, and the file's bytes; empty when
// the save failed (the reason is added to the test's output).
inline std::string SaveSavedFigure(znDoc& document, const std::filesystem::path& path) {
  std::wstring reason;
  EXPECT_TRUE(znDocIO::SaveFile(document, path, false, &reason)) << wxString(reason);
  return ReadWholeFile(path);
}

// The UTF-16LE bytes (after the byte-order mark) as text, one line per element start, so that a
// difference shows where it is.
inline std::vector<std::wstring> SavedFigureLines(const std::string& bytes) {
  std::vector<std::wstring> lines(1);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const wchar_t unit = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (unit == L'<' && !lines.back().empty()) lines.emplace_back();
    if (unit == L'\n' || unit == L'\r') {
      if (!lines.back().empty()) lines.emplace_back();
      continue;
    }
    lines.back().push_back(unit);
  }
  return lines;
}

// A view test that opens saved figures, each in a fresh document with its own view.
class SavedFigureViewTest : public ViewWindowTest {
 protected:
  // The fixture's document while it is empty, else a new one in place of it.
  void FreshDocument() {
    if (document->itemSet->Size() == 0) return;
    document->Modify(false);
    ASSERT_TRUE(manager->CloseDocument(document, true));
    YieldPending();
    document = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(document, nullptr);
    view = dynamic_cast<znDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    canvas = view->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(EnsureCanvasSize());
  }
  // The file opened through the document reader in a fresh document, its results awaited.
  void Open(const std::filesystem::path& file) {
    FreshDocument();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(document->OnOpenDocument(wxString(file.string())));
    ASSERT_GT(document->itemSet->Size(), 0u);
    ASSERT_TRUE(AwaitSavedFigureResults());
  }

  SavedFigureProgram program;
};
