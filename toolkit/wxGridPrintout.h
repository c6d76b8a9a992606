// Printing a table over as many pages as it needs, bands of columns across and of rows down,
// with its row and column labels repeated as the options ask.
#pragma once

#include <wx/print.h>

#include <vector>

class wxGridEx;
class wxDC;
class wxFont;

class wxGridPrintout : public wxPrintout {
 public:
  enum Options : int {
    kColLabelsFirst = 1,
    kRowLabelsFirst = 2,
    kColLabelsEvery = 4,
    kRowLabelsEvery = 8,
    kAllLabels = 16,
  };

  // Which cells and labels one page shows.
  struct PageLayout {
    int firstCol = 0;
    int endCol = 0;
    int firstRow = 0;
    int endRow = 0;
    bool colLabels = false;
    bool rowLabels = false;
  };

  wxGridPrintout(wxGridEx* grid, int options, const wxString& title);

  void OnPreparePrinting() override;
  void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
  bool HasPage(int page) override;
  bool OnPrintPage(int page) override;
  // False for a page beyond the table.
  virtual bool DrawPage(wxDC& dc, int page);

  int GetPageCount() const { return lastPage_; }
  bool GetPageLayout(int page, PageLayout& layout) const;
  int GetPageWidth() const { return pageWidth_; }
  int GetPageHeight() const { return pageHeight_; }

  // The lines a text cell shows: split at line breaks, then wrapped by words (each measured with
  // a trailing blank) to `width`.
  static std::vector<wxString> WrapCellText(wxDC& dc, const wxString& text, int width);

 private:
  void ComputeScale();
  void DrawTextCell(wxDC& dc, const wxRect& cell, const wxBrush& brush, const wxFont& font,
                    int horizontal, int vertical, const wxString& text) const;

  wxGridEx* grid_;
  bool colLabelsFirst_;
  bool rowLabelsFirst_;
  bool colLabelsEvery_;
  bool rowLabelsEvery_;
  int lastPage_ = 1;
  int pageWidth_ = 0;
  int pageHeight_ = 0;
  std::vector<int> rowBreaks_;
  std::vector<int> colBreaks_;
  double scale_ = 1;
  double zoom_ = 1;
  double effectiveScale_ = 1;
};
