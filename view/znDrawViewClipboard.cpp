// The figure's copy, cut and paste: what the current mode declines reaches the document here.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>
#include <wx/translation.h>
#include <zlib.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znAttachedItemBehavior.h"
#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znResizeableBox.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "fileformat/znDocIO.h"
#include "render/drawing/znCustomDataClipboard.h"
#include "render/drawing/znDataObjectFactory.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/ScreenServices.h"
#include "view/modes/znSelectMode.h"
#include "view/znDrawView.h"
#include "view/znExtentVisitor.h"
#include "view/znSelectPastedItemsVisitor.h"

namespace znDrawViewClipboardFile {

// A paste that changed the model's scale: the attachments of the items that were there before
// are scaled by old / new, so their labels keep their places on the screen.
class RescaleAttachmentsVisitor final : public znItemVisitor {
 public:
  // The list is held by reference and not copied, so it must outlive the visitor. PasteFragment
  // keeps both as locals of one call.
  RescaleAttachmentsVisitor(double ratio, const std::vector<std::weak_ptr<znItem>>& pasted)
      : ratio_(ratio), pasted_(pasted) {}
  void VisitItem(znItem& item, const znItemHandle& self) override;

 private:
  double ratio_;
  const std::vector<std::weak_ptr<znItem>>& pasted_;
};

// CRC-32 of the clipboard bytes, used to recognise that the same fragment is being pasted again.
// An empty range would give 0, but PasteClipboard turns empty data away before it gets here.
std::uint32_t Checksum(const void* bytes, std::size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* at = static_cast<const Bytef*>(bytes);
  // zlib takes at most a uInt per call.
  while (size > 0) {
    // Each call continues from the previous value, so splitting does not alter the result: 2.5 GiB
    // goes through as 1, 1 and 0.5 GiB and gives the checksum of the whole.
    const uInt chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    crc = crc32(crc, at, chunk);
    at += chunk;
    size -= chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace znDrawViewClipboardFile

void znDrawViewClipboardFile::RescaleAttachmentsVisitor::VisitItem(znItem& item,
                                                                   const znItemHandle& self) {
  // Pasted items are recognised by object identity. They are left out because they came with the
  // fragment and were not laid out at the old scale.
  const std::shared_ptr<znItem> locked = self.lock();
  for (const std::weak_ptr<znItem>& handle : pasted_)
    if (handle.lock() == locked) return;
  auto* attached = AsPtr<znAttachedItem>(&item);
  if (!attached) return;
  // Items that are not attached, or have no attachment at present, need no correction.
  if (const auto attachment = attached->GetAttachment()) attachment->Scale(ratio_);
}

// The mode has the first say, and a result other than 0 means it has dealt with the command. The
// local handle keeps the mode alive even if handling the command removes it from the stack.
void znDrawView::OnCopyCommand(wxCommandEvent& event) {
  ModeHandle mode = CurrentMode();
  if (mode && mode->HandleCopy(event) != 0) return;
  CopySelection();
}

void znDrawView::OnCutCommand(wxCommandEvent& event) {
  ModeHandle mode = CurrentMode();
  if (mode && mode->HandleCut(event) != 0) return;
  CutSelection();
}

void znDrawView::OnPasteCommand(wxCommandEvent& event) {
  ModeHandle mode = CurrentMode();
  if (mode && mode->HandlePaste(event) != 0) return;
  PasteClipboard();
}

// Offers one selection in several formats at once: the document's XML, a text when exactly one
// item is selected, and pictures. With nothing selected the whole figure is copied.
void znDrawView::CopySelection() {
  znDoc* document = GetDoc();
  if (!document || !wxTheClipboard->Open()) return;
  auto* composite = new wxDataObjectComposite;
  {
    // Never stored: selecting everything for the fragment is no command of the user's.
    znDocUndo undo(document, "dummy");
    // Taken before SelectAll, so that the later tests still see what the user had selected. A
    // figure with a single item and no selection counts as 0 and gets no text.
    const int count = document->GetSelectionCount();
    const bool modified = document->IsModified();
    if (count == 0) document->SelectAll();
    wxCustomDataObject* xml = znDataObjectFactory::MakeXml(*document);
    // Undoes the temporary selection, including the modified mark it may have set, so that copying
    // does not make the document look changed.
    if (count == 0) {
      document->ClearSelection();
      document->Modify(modified);
    }
    if (xml) composite->Add(xml);
    // A result's text comes first; the item's plain text is tried only when there is none.
    if (count == 1) {
      if (wxTextDataObject* text = znDataObjectFactory::MakeResultText(document, 0))
        composite->Add(text);
      else if (wxTextDataObject* plain = znDataObjectFactory::MakeItemText(document))
        composite->Add(plain);
    }
  }
  // This runs after the temporary selection has been cleared. With nothing selected,
  // CopyRenderedSelection then finds an empty selection and adds the whole drawing.
  std::unique_ptr<wxBitmapDataObject> pictures(znDataObjectFactory::MakePictureBitmap(document));
  std::unique_ptr<wxCustomDataObject> picturesSvg(znDataObjectFactory::MakePictureSvg(document));
  // Both formats are needed together. If just one was made, its smart pointer frees it and the
  // rendering is used; `release` hands them to the composite, which owns what is added to it.
  if (pictures && picturesSvg) {
    composite->Add(pictures.release());
    composite->Add(picturesSvg.release());
  } else {
    // Without the selected pictures' own images the view's rendering stands in.
    CopyRenderedSelection(*composite);
  }
  // The clipboard takes ownership of the composite, so it is not deleted here.
  wxTheClipboard->SetData(composite);
  wxTheClipboard->Close();
}

// Puts only the XML form on the clipboard, without the text and pictures that a copy adds. The XML
// has to be made before the selected items are removed, since it is written from them.
void znDrawView::CutSelection() {
  znDoc* document = GetDoc();
  if (!document) return;
  znDocUndo undo(document, wxGetTranslation("Cut"));
  if (wxTheClipboard->Open()) {
    if (wxCustomDataObject* xml = znDataObjectFactory::MakeXml(*document))
      wxTheClipboard->SetData(xml);
    wxTheClipboard->Close();
  }
  document->RemoveSelectedItems();
  if (ModeHandle mode = CurrentMode()) mode->OnEnd();
  undo.discard = 0;
}

wxRect znDrawView::GetSelectionExtent() {
  znExtentVisitor visitor(this, GetDoc(), false, true);
  visitor.Run();
  return visitor.extent;
}

// Draws the selected items alone into the composite, in a region slightly larger than their
// extent. An empty extent adds nothing. The drawing flags and the document's modified mark are put
// back before it returns.
void znDrawView::CopyRenderedSelection(wxDataObjectComposite& composite) {
  znDoc* document = GetDoc();
  if (!document || !canvas) return;
  const std::list<znItemHandle> selection = document->GetSelection();
  if (selection.empty()) {
    AddDrawingToDataObject(composite);
    return;
  }
  const bool modified = document->IsModified();
  const wxRect extent = GetSelectionExtent();
  if (extent.IsEmpty()) return;
  const double w = extent.width, h = extent.height;
  // Grows the extent by a tenth, half of it on each side, with fractions cut off. For x = 100 and
  // a width of 205 the new width is 225 (from 225.5) and x is 89 (from 89.75).
  const wxRect grown(static_cast<int>(extent.x + (w - 1.1 * w) / 2),
                     static_cast<int>(extent.y + (h - 1.1 * h) / 2), static_cast<int>(1.1 * w),
                     static_cast<int>(1.1 * h));
  // These are plain pointers that keep nothing alive. They serve the one rendering below and are
  // cleared straight after it, so that none is left pointing at a deleted item.
  for (const znItemHandle& handle : selection)
    if (const std::shared_ptr<znItem> item = handle.lock()) renderedAlone.insert(item.get());
  // The mode stays current and is not pushed again: the export scope keeps the stack as it is.
  const bool previousOnly = selectionOnly;
  selectionOnly = true;
  AddRegionToDataObject(composite, grown);
  selectionOnly = previousOnly;
  renderedAlone.clear();
  document->Modify(modified);
}

// Prefers the document's own XML and looks for a bitmap only when that format is absent. XML that
// is present but empty or unreadable ends the paste without trying the bitmap.
void znDrawView::PasteClipboard() {
  using namespace znDrawViewClipboardFile;
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry) return;
  znDocUndo undo(document, wxGetTranslation("Paste"));
  if (!wxTheClipboard->Open()) return;
  const wxDataFormat xmlFormat = znDataObjectFactory::GetXmlFormat();
  if (wxTheClipboard->IsSupported(xmlFormat)) {
    wxCustomDataObject xml(xmlFormat);
    if (!wxTheClipboard->GetData(xml) || xml.GetSize() == 0) {
      wxTheClipboard->Close();
      return;
    }
    // The bytes are already copied into `xml`, so the clipboard can be released before the
    // insertion, which may stop to show an error message.
    wxTheClipboard->Close();
    const std::uint32_t checksum = Checksum(xml.GetData(), xml.GetSize());
    // Counts repeats of the same content so that each copy lands further away: the first paste has
    // count 0 and the second 1. Different content starts again at 0.
    if (checksum == lastPasteChecksum) {
      ++pasteRepeatCount;
    } else {
      lastPasteChecksum = checksum;
      pasteRepeatCount = 0;
    }
    znCustomDataClipboard data(xml);
    if (PasteFragment(data)) undo.discard = 0;
    return;
  }
  wxImage image;
  if (wxTheClipboard->IsSupported(wxDF_BITMAP)) {
    wxBitmapDataObject bitmap;
    if (wxTheClipboard->GetData(bitmap) && bitmap.GetBitmap().IsOk())
      image = bitmap.GetBitmap().ConvertToImage();
  }
  wxTheClipboard->Close();
  // PasteImage opens a step of its own inside this one, so both have to be marked as kept for the
  // paste to be undoable.
  if (image.IsOk() && PasteImage(image)) undo.discard = 0;
}

// Inserts the fragment, leaves the pasted items selected and returns whether anything came in. One
// visitor makes four passes over the document, and their order is essential: the first must run
// before the insertion to know the items already there, and the later phases work with what was
// added.
bool znDrawView::PasteFragment(znDocClipboardData& data) {
  using namespace znDrawViewClipboardFile;
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry) return false;
  znSelectPastedItemsVisitor pasted;
  document->Accept(pasted, false);
  document->ClearSelection();
  // Must be read before the insertion, which can change the model's scale.
  const double oldScale = geometry->ScaleToDevice().value;
  wxString message;
  // A failure is reported but does not end the method. The list of pasted items decides the
  // outcome, so whatever was inserted is still selected and kept.
  if (!znDocIO::PasteData(*document, data, message, true))
    ScreenServices::Get().ShowMessage(message.empty() ? wxString(_("Parse error")) : message,
                                      _("Paste Error"), wxOK | wxICON_ERROR | wxCENTRE);
  document->Resolve();
  pasted.phase = 1;
  document->Accept(pasted, false);
  const double newScale = geometry->ScaleToDevice().value;
  // The zero test guards the division. If the scale goes from 2 to 4 the ratio is 0.5: a label 10
  // units away, drawn at 20 pixels, moves to 5 units and is still drawn at 20.
  if (newScale != 0 && oldScale != newScale && !pasted.pasted.empty()) {
    RescaleAttachmentsVisitor rescale(oldScale / newScale, pasted.pasted);
    document->Accept(rescale, false);
  }
  if (pasted.pasted.empty()) {
    // Nothing was inserted: no step, the figure as it was.
    document->OnSelectionChanged();
    return false;
  }
  pasted.phase = 2;
  document->Accept(pasted, false);
  if (pasted.overlap) {
    // Overlapping copies are shifted right and up, since device y grows downwards. The first paste
    // moves by (20, -20) pixels and the third by (60, -60), so repeated pastes form a staircase.
    const int offset = 20 * (pasteRepeatCount + 1);
    const wxPoint from(0, 0), to(offset, -offset);
    document->DragSelection(geometry->DeviceToModel(from), geometry->DeviceToModel(to),
                            geometry->DeviceToPage(from), geometry->DeviceToPage(to),
                            controlDown ? 1 : 0);
  }
  document->MarkResultsDirty();
  document->UpdateAllViews();
  pasted.phase = 3;
  document->Accept(pasted, false);
  document->OnSelectionChanged();
  return true;
}

// Places the image in the middle of the canvas, shrunk to fit if it takes up more than nine tenths
// of either side. Smaller images keep their size in pixels.
bool znDrawView::PasteImage(const wxImage& image) {
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry || !canvas || !image.IsOk()) return false;
  znDocUndo undo(document, wxGetTranslation("Paste Image"));
  int w = image.GetWidth(), h = image.GetHeight();
  const wxSize client = canvas->GetClientSize();
  const int cw = client.x, ch = client.y;
  bool fitted = false;
  // On a 1000 x 800 canvas a 2000 x 1000 image becomes 1000 x 500 here and 900 x 450 after the
  // final reduction, with its corner at (50, 175). The height is worked out before the width is
  // overwritten, and in 64 bits so that the product cannot overflow.
  if (w > 0.9 * cw) {
    h = static_cast<int>(static_cast<long long>(cw) * h / w);
    w = cw;
    fitted = true;
  }
  // Works on the sizes left by the width test, so an image too large both ways is reduced twice
  // and keeps its proportions. On the same canvas 1000 x 3000 ends as 239 x 720.
  if (h > 0.9 * ch) {
    w = static_cast<int>(static_cast<long long>(ch) * w / h);
    h = ch;
    fitted = true;
  }
  if (fitted) {
    w = static_cast<int>(0.9 * w);
    h = static_cast<int>(0.9 * h);
  }
  const wxPoint topLeft((cw - w) / 2, (ch - h) / 2);
  znPictureSettings settings;
  const s_point a = geometry->DeviceToPage(topLeft);
  const s_point b = geometry->DeviceToPage(topLeft + wxSize(w, h));
  // The page's axes may run against the device's, so the smaller coordinates and absolute
  // differences give a rectangle with positive sides whichever way they point.
  settings.rectangle = wxRealRect(std::min(a.x.value, b.x.value), std::min(a.y.value, b.y.value),
                                  std::abs(b.x.value - a.x.value), std::abs(b.y.value - a.y.value));
  const auto picture = AsPtr<znResizeableBox>(document->AddPastedPicture(settings, image));
  if (!picture) return false;
  // The document sizes a picture as its image; the paste fits it to the canvas.
  picture->SetRect(settings.rectangle);
  document->UpdateAllViews();
  undo.discard = 0;
  return true;
}
