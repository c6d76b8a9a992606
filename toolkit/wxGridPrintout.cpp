// Printing a table over as many pages as it needs, bands of columns across and of rows down,
// with its row and column labels repeated as the options ask.
#include "toolkit/wxGridPrintout.h"

#include <wx/dc.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "toolkit/wxGridEx.h"

namespace grid_printout_detail {

// Page margin on each side, in grid pixels.
constexpr int kMargin = 50;

// Band starts over `count` items of the given sizes, the first band's start offset `first`, the
// others' `every`. An item too large for any band gets a band of its own, so the walk ends.
std::vector<int> BandBreaks(int count, int first, int every, int limit,
                            const std::function<int(int)>& size) {
  // Example with limit 100, no label offsets and sizes 40, 40, 40: the third item would reach 120,
  // so the breaks become {0, 2} and it opens the second band. With no items the result is still
  // {0}, one empty band, so an empty table keeps one page for its labels.
  std::vector<int> breaks = {0};
  int position = first;
  for (int i = 0; i < count;) {
    const int next = position + size(i);
    // A band has to stay strictly below the limit. The item is not consumed here: the loop
    // measures it again from the new band's start offset. The test against the last break keeps an
    // item that already opens its band from being moved on forever.
    if (next >= limit && i > breaks.back()) {
      breaks.push_back(i);
      position = every;
      continue;
    }
    // Reached with an item that stands first in its band. The check for a following item prevents
    // an empty band, and so blank pages, after an oversized last item.
    if (next >= limit && i + 1 < count) {
      // Alone and still too large: it keeps its band, clipped, and the next item starts anew.
      breaks.push_back(i + 1);
      position = every;
    } else {
      position = next;
    }
    ++i;
  }
  return breaks;
}

}  // namespace grid_printout_detail

// The options are bits that can be combined, and kAllLabels turns on all four flags by itself. The
// grid is kept as a plain pointer and read again for each page, so it must outlive the printout.
wxGridPrintout::wxGridPrintout(wxGridEx* grid, int options, const wxString& title)
    : wxPrintout(title),
      grid_(grid),
      colLabelsFirst_((options & (kColLabelsFirst | kAllLabels)) != 0),
      rowLabelsFirst_((options & (kRowLabelsFirst | kAllLabels)) != 0),
      colLabelsEvery_((options & (kColLabelsEvery | kAllLabels)) != 0),
      rowLabelsEvery_((options & (kRowLabelsEvery | kAllLabels)) != 0) {}

void wxGridPrintout::ComputeScale() {
  int screenX = 0;
  int screenY = 0;
  int printerX = 0;
  int printerY = 0;
  GetPPIScreen(&screenX, &screenY);
  GetPPIPrinter(&printerX, &printerY);
  int pageW = 0;
  int pageH = 0;
  GetPageSizePixels(&pageW, &pageH);
  int dcW = 0;
  int dcH = 0;
  if (wxDC* dc = GetDC()) dc->GetSize(&dcW, &dcH);
  // Printer pixels per screen pixel, which lets sizes measured on the screen keep their physical
  // size on paper: 600 over 96 gives 6.25.
  const double ratio = screenX > 0 ? static_cast<double>(printerX) / screenX : 1.0;
  // A preview draws on a context whose size differs from the real page, so the ratio shrinks with
  // it. With a page 4800 pixels wide and a context of 1200, 6.25 becomes 1.5625. Without usable
  // sizes the scale falls back to 1, because the page size is later divided by it.
  scale_ = pageW > 0 && dcW > 0 ? static_cast<double>(dcW) / pageW * ratio : 1.0;
  if (scale_ <= 0) scale_ = 1.0;
  effectiveScale_ = zoom_ * scale_;
}

// The framework calls this before it asks for the page range, so the bands and the page count are
// fixed here, and GetPageLayout refuses every page until then.
void wxGridPrintout::OnPreparePrinting() {
  using namespace grid_printout_detail;
  wxDC* dc = GetDC();
  if (!dc || !grid_) return;
  ComputeScale();
  dc->SetUserScale(effectiveScale_, effectiveScale_);
  int dcW = 0;
  int dcH = 0;
  dc->GetSize(&dcW, &dcH);
  // Dividing by the scale turns device pixels into grid pixels, the unit of the column and row
  // sizes. Both margins are taken off here, while OnPrintPage shifts the origin by one of them;
  // the two places must agree on kMargin.
  pageWidth_ = static_cast<int>(std::floor(dcW / effectiveScale_)) - 2 * kMargin;
  pageHeight_ = static_cast<int>(std::floor(dcH / effectiveScale_)) - 2 * kMargin;
  const int rowLabels = grid_->GetRowLabelSize();
  const int colLabels = grid_->GetColLabelSize();
  // The first band reserves room for the labels if either option shows them there, later bands
  // only if they are repeated. These conditions must match the label flags in GetPageLayout, or
  // the cells would not fit beside the labels drawn.
  colBreaks_ =
      BandBreaks(grid_->GetNumberCols(), rowLabelsFirst_ || rowLabelsEvery_ ? rowLabels : 0,
                 rowLabelsEvery_ ? rowLabels : 0, pageWidth_,
                 [this](int col) { return grid_->GetColSize(col); });
  rowBreaks_ =
      BandBreaks(grid_->GetNumberRows(), colLabelsFirst_ || colLabelsEvery_ ? colLabels : 0,
                 colLabelsEvery_ ? colLabels : 0, pageHeight_,
                 [this](int row) { return grid_->GetRowSize(row); });
  lastPage_ = static_cast<int>(colBreaks_.size() * rowBreaks_.size());
}

void wxGridPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
  *minPage = 1;
  *maxPage = lastPage_;
  *selPageFrom = 1;
  *selPageTo = 1;
}

bool wxGridPrintout::HasPage(int page) {
  return page >= 1 && page <= lastPage_;
}

bool wxGridPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (!dc) return false;
  // Computed again for each page because the context may not have the size of the one used while
  // preparing. The bands are in grid pixels and stay valid.
  ComputeScale();
  dc->SetUserScale(effectiveScale_, effectiveScale_);
  // The device origin is not affected by the user scale, so the margin is scaled by hand.
  const auto margin =
      static_cast<wxCoord>(std::floor(grid_printout_detail::kMargin * effectiveScale_));
  dc->SetDeviceOrigin(margin, margin);
  return DrawPage(*dc, page);
}

bool wxGridPrintout::GetPageLayout(int page, PageLayout& layout) const {
  if (!grid_ || colBreaks_.empty() || rowBreaks_.empty() || page < 1) return false;
  const int bands = static_cast<int>(colBreaks_.size());
  // Pages run across the column bands first, then down. With 3 column bands and 2 row bands, page
  // 5 gives c = 1 and r = 1: the middle columns of the lower rows.
  const int c = (page - 1) % bands;
  const int r = (page - 1) / bands;
  if (r >= static_cast<int>(rowBreaks_.size())) return false;
  layout.firstCol = colBreaks_[c];
  // Ends are exclusive: a band stops where the next one starts, and the last one at the table's
  // edge.
  layout.endCol = c + 1 < bands ? colBreaks_[c + 1] : grid_->GetNumberCols();
  layout.firstRow = rowBreaks_[r];
  layout.endRow =
      r + 1 < static_cast<int>(rowBreaks_.size()) ? rowBreaks_[r + 1] : grid_->GetNumberRows();
  layout.colLabels = (colLabelsFirst_ && r == 0) || colLabelsEvery_;
  layout.rowLabels = (rowLabelsFirst_ && c == 0) || rowLabelsEvery_;
  return true;
}

bool wxGridPrintout::DrawPage(wxDC& dc, int page) {
  PageLayout layout;
  if (!GetPageLayout(page, layout)) return false;
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(*wxBLACK_PEN);
  // Nothing reaches past the usable page, an oversized column or row included.
  dc.SetClippingRegion(0, 0, pageWidth_, pageHeight_);
  const int rowLabels = grid_->GetRowLabelSize();
  const int colLabels = grid_->GetColLabelSize();
  const wxFont labelFont = grid_->GetLabelFont();
  int y0 = 0;
  if (layout.colLabels) {
    int x = 0;
    // The corner above the row labels is filled only when both kinds of labels show, and the
    // column labels then start to its right.
    if (layout.rowLabels) {
      dc.SetBrush(*wxLIGHT_GREY_BRUSH);
      dc.DrawRectangle(0, 0, rowLabels, colLabels);
      x = rowLabels;
    }
    for (int col = layout.firstCol; col < layout.endCol; ++col) {
      const int width = grid_->GetColSize(col);
      DrawTextCell(dc, wxRect(x, 0, width, colLabels), *wxLIGHT_GREY_BRUSH, labelFont,
                   wxALIGN_CENTER, wxALIGN_CENTER, grid_->GetColLabelValue(col));
      x += width;
    }
    y0 = colLabels;
  }
  int x0 = 0;
  if (layout.rowLabels) {
    int y = y0;
    for (int row = layout.firstRow; row < layout.endRow; ++row) {
      const int height = grid_->GetRowSize(row);
      DrawTextCell(dc, wxRect(0, y, rowLabels, height), *wxLIGHT_GREY_BRUSH, labelFont,
                   wxALIGN_CENTER, wxALIGN_CENTER, grid_->GetRowLabelValue(row));
      y += height;
    }
    x0 = rowLabels;
  }
  // Cells start below and beside whatever labels were drawn, at 0 where there are none.
  int y = y0;
  for (int row = layout.firstRow; row < layout.endRow; ++row) {
    int x = x0;
    const int height = grid_->GetRowSize(row);
    for (int col = layout.firstCol; col < layout.endCol; ++col) {
      const int width = grid_->GetColSize(col);
      dc.SetPen(*wxBLACK_PEN);
      DrawTextCell(dc, wxRect(x, y, width, height),
                   wxBrush(grid_->GetCellBackgroundColour(row, col)), grid_->GetCellFont(row, col),
                   wxALIGN_LEFT, wxALIGN_TOP, grid_->GetCellText(row, col));
      x += width;
    }
    y += height;
  }
  dc.DestroyClippingRegion();
  return true;
}

std::vector<wxString> wxGridPrintout::WrapCellText(wxDC& dc, const wxString& text, int width) {
  std::vector<wxString> lines;
  // Empty tokens are kept here so that blank lines in a cell survive; the word tokenizer below
  // instead merges runs of blanks.
  wxStringTokenizer paragraphs(text, "\n", wxTOKEN_RET_EMPTY_ALL);
  while (paragraphs.HasMoreTokens()) {
    wxStringTokenizer words(paragraphs.GetNextToken(), " \t\r\n", wxTOKEN_STRTOK);
    wxString line;
    int lineWidth = 0;
    while (words.HasMoreTokens()) {
      const wxString word = words.GetNextToken() + " ";
      const int wordWidth = dc.GetTextExtent(word).x;
      // With width 50 and two words of 30 each, the second would reach 60, so the first line is
      // closed and the second word starts a new one at 30.
      if (lineWidth + wordWidth > width) {
        lines.push_back(line);
        line.clear();
        lineWidth = 0;
      }
      line << word;
      lineWidth += wordWidth;
    }
    lines.push_back(line);
  }
  return lines;
}

void wxGridPrintout::DrawTextCell(wxDC& dc, const wxRect& cell, const wxBrush& brush,
                                  const wxFont& font, int horizontal, int vertical,
                                  const wxString& text) const {
  dc.SetBrush(brush);
  dc.DrawRectangle(cell);
  // The font has to be set before wrapping, since WrapCellText measures with whatever font the
  // context holds.
  dc.SetFont(font);
  const std::vector<wxString> lines = WrapCellText(dc, text, cell.width - 2);
  const wxRect inner(cell.x + 2, cell.y, cell.width - 2, cell.height);
  std::vector<wxSize> sizes;
  int blockHeight = 0;
  for (const wxString& line : lines) {
    // An empty line is measured as a blank so that it still takes up a line's height.
    sizes.push_back(dc.GetTextExtent(line.empty() ? wxString(" ") : line));
    blockHeight += sizes.back().y;
  }
  int y = inner.y + 1;
  // A block taller than the cell gets a negative offset, so its top and bottom are cut equally:
  // height 20 and block 30 start 5 above the cell.
  if (vertical == wxALIGN_CENTER) y = inner.y + (inner.height - blockHeight) / 2;
  if (vertical == wxALIGN_BOTTOM) y = inner.y + inner.height - blockHeight - 1;
  wxDCClipper clip(dc, inner);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int x = inner.x + 1;
    if (horizontal == wxALIGN_CENTER) x = inner.x + (inner.width - sizes[i].x) / 2;
    if (horizontal == wxALIGN_RIGHT) x = inner.x + inner.width - sizes[i].x - 1;
    dc.DrawText(lines[i], x, y);
    y += sizes[i].y;
  }
}
