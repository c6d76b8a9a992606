// The printout of a figure: one page, drawn by the view at the printer's resolution, directly,
// anti-aliased for the preview, or through a page-sized bitmap for figures with transparency.
#pragma once

#include <wx/print.h>

class znDrawView;

class znDrawViewPrintout : public wxPrintout {
 public:
  // Mode 0 anti-aliased where the context allows (the preview), 1 through a bitmap, 2 direct.
  znDrawViewPrintout(znDrawView* view, const wxString& title, int mode);

  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool HasPage(int page) override { return page == 1; }
  // Every page number prints the figure; without a context or view nothing is drawn.
  bool OnPrintPage(int page) override;

  znDrawView* GetView() const { return view_; }
  int GetMode() const { return mode_; }

 private:
  znDrawView* view_;
  int mode_;
};
