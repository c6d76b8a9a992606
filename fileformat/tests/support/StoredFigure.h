// A document whose undo steps are real snapshots: the file format's storage installed for the
// fixture's life and the document given its history, as the document manager gives it one.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include <wx/cmdproc.h>

#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemVisitor.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocFileStorage.h"
#include "fileformat/znDocIO.h"

// Installs the storage for its life and puts back what was installed before.
class StorageScope {
 public:
  StorageScope() : before_(znDocFileStorage::InstallForProgram()) {}
  explicit StorageScope(std::unique_ptr<znDocStorage> storage)
      : before_(znDocStorage::Install(std::move(storage))) {}
  ~StorageScope() { znDocStorage::Install(std::move(before_)); }
  StorageScope(const StorageScope&) = delete;
  StorageScope& operator=(const StorageScope&) = delete;

 private:
  std::unique_ptr<znDocStorage> before_;
};

// A document with its history and windowless view.
struct StoredDocument {
  StoredDocument() {
    document.SetCommandProcessor(document.OnCreateCommandProcessor());
    document.GetEngine();
  }
  wxCommandProcessor& History() { return *document.GetCommandProcessor(); }
  // The document as its snapshot holds it, as text.
  std::wstring Text() {
    const std::vector<std::uint8_t> bytes =
        znDocIO::WriteText(document, znDocIO::kSnapshotVariant, false);
    return Utf16ToText(std::string(bytes.begin(), bytes.end()));
  }
  std::size_t Items() const { return document.itemSet->Size(); }
  // Waits until no result is being evaluated and the finished ones reached the document: a text
  // written then does not depend on how fast an evaluation ran.
  void SettleResults() {
    struct Running : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (auto* result = dynamic_cast<znItemSymbolicResult*>(&item))
          any |= result->generator.evaluator.IsRunning();
      }
      bool any = false;
    };
    for (int i = 0; i < 12000; ++i) {
      TestView::Pump();
      Running running;
      document.Accept(running, false);
      if (!running.any && i > 20) return;
      wxMilliSleep(5);
    }
  }

  znDoc document;
  TestView view{document};
};

// The text with the ids of results still pending left out: each evaluation started anew takes
// the next id of the run, and whether a result came back before a write depends on timing.
inline std::wstring WithoutPendingResultIds(std::wstring text) {
  const std::wstring key = L"value_id=\"";
  for (std::size_t at = text.find(key); at != std::wstring::npos; at = text.find(key, at + 1)) {
    const std::size_t from = at + key.size();
    const std::size_t end = text.find(L'"', from);
    if (end != std::wstring::npos && text[from] != L'-') text.erase(from, end - from);
  }
  return text;
}

// The numbers of a text replaced by "#", and the numbers in order.
inline std::wstring NumberSkeleton(const std::wstring& text, std::vector<double>& numbers) {
  std::wstring out;
  for (std::size_t i = 0; i < text.size();) {
    const wchar_t c = text[i];
    const bool digit = c >= L'0' && c <= L'9';
    const bool starts =
        digit || (c == L'-' && i + 1 < text.size() && text[i + 1] >= L'0' && text[i + 1] <= L'9');
    if (!starts) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() &&
           ((text[end] >= L'0' && text[end] <= L'9') || text[end] == L'.' || text[end] == L'e' ||
            ((text[end] == L'-' || text[end] == L'+') && text[end - 1] == L'e')))
      ++end;
    numbers.push_back(std::wcstod(text.substr(i, end - i).c_str(), nullptr));
    out.push_back(L'#');
    i = end;
  }
  return out;
}

// Whether two texts of a figure agree: the same text once numbers are masked, and each number
// within `tolerance` of its twin. The first difference is described in `why`.
inline bool SameFigureText(const std::wstring& a, const std::wstring& b, double tolerance,
                           std::string* why = nullptr) {
  std::vector<double> x, y;
  const std::wstring skeletonA = NumberSkeleton(a, x);
  const std::wstring skeletonB = NumberSkeleton(b, y);
  if (skeletonA != skeletonB) {
    if (why) {
      std::size_t at = 0;
      while (at < skeletonA.size() && at < skeletonB.size() && skeletonA[at] == skeletonB[at]) ++at;
      const std::size_t from = at > 80 ? at - 80 : 0;
      *why = "texts differ at " + std::to_string(at) + ": " +
             wxString(skeletonA.substr(from, 160)).ToStdString() + "\n  against " +
             wxString(skeletonB.substr(from, 160)).ToStdString();
    }
    return false;
  }
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!(std::abs(x[i] - y[i]) <= tolerance)) {
      if (why)
        *why = "number " + std::to_string(i) + ": " + std::to_string(x[i]) + " against " +
               std::to_string(y[i]);
      return false;
    }
  return true;
}
