// The writer's visits of the boxes placed on the page: text boxes with their text, pictures
// with their source size, file, key and mask, and in files their data.
#include "document/items/znImageManager.h"
#include "document/items/znPicture.h"
#include "document/items/znText.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

void znDocXmlOutputVisitor::VisitText(znText& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kLabels)) return;
  using e = znDocXml::text;
  const wxRealRect& r = item.GetRect();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::x, r.x);
  stream_.WriteAttribute(e::y, r.y);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::width, r.width);
  stream_.WriteAttribute(e::height, r.height);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.WriteCData(item.text);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitPicture(znPicture& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kLabels)) return;
  using e = znDocXml::picture;
  znImageManager& cache = znImageManager::Get();
  const std::shared_ptr<wxImageEx> image = item.GetImage();
  const bool shown = image && image->IsOk();
  const wxRealRect& r = item.GetRect();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::x, r.x);
  stream_.WriteAttribute(e::y, r.y);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::width, r.width);
  stream_.WriteAttribute(e::height, r.height);
  stream_.WriteAttribute(e::source_width, shown ? image->GetWidth() : 0);
  stream_.WriteAttribute(e::source_height, shown ? image->GetHeight() : 0);
  stream_.WriteAttribute(e::path, cache.GetFileName(item.key));
  stream_.WriteAttribute(e::key, item.key);
  if (shown && image->HasMask())
    WriteColour(wxColour(image->GetMaskRed(), image->GetMaskGreen(), image->GetMaskBlue()),
                e::mask);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  if (EmbedsPictureData() && cache.Contains(item.key)) stream_.WriteCData(cache.GetData(item.key));
  stream_.EndElement();
}
