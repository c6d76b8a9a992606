// The reader of a picture element.
#include "fileformat/DXH_Picture.h"

#include <cmath>
#include <cwctype>

#include "document/items/znImageManager.h"
#include "document/items/znItemCast.h"
#include "document/items/znPicture.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

// Nine digits give at most 999999999, which fits even a 32-bit long, so the sum cannot overflow.
// Zero can mean "refused" because valid sides start at 1. With a limit of 500, "0120" gives 120,
// while "12px", "-5" and "501" give 0.
int DXH_Picture::ReadSourceSide(const std::wstring& text, int limit) {
  if (text.empty() || text.size() > 9) return 0;
  long value = 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return 0;
    value = value * 10 + (c - L'0');
  }
  return value >= 1 && value <= limit ? static_cast<int>(value) : 0;
}

bool DXH_Picture::ReadMask(const std::wstring& text, wxColour& out) {
  // The colour is written only after all six digits have passed; on false it keeps its former
  // value.
  if (text.size() != 6) return false;
  for (const wchar_t c : text)
    if (!std::iswxdigit(c)) return false;
  out = ParseColour(text);
  return true;
}

void DXH_Picture::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  using e = znDocXml::picture;
  // The fields are reset first, even without a document, so that no picture takes over the
  // rectangle, size or mask of the one before.
  settings_ = znPictureSettings();
  placed_ = sized_ = masked_ = false;
  if (!Document()) return;
  Reader().ClearReferences();
  Reader().RegisterItem(std::wstring(), nullptr, -1);
  double values[4];
  const wchar_t* names[4] = {e::x, e::y, e::width, e::height};
  placed_ = true;
  for (int i = 0; i < 4; ++i) {
    // NaN as the default makes a missing attribute fail the same test as an infinite one. A
    // default of 0 would pass as a real coordinate.
    const ZQReal v = ParseReal(attributes[names[i]], ZQReal(std::nan("")));
    placed_ = placed_ && v.IsFinite() && std::isfinite(v.value);
    values[i] = v.value;
  }
  if (placed_) settings_.rectangle = wxRealRect(values[0], values[1], values[2], values[3]);
  drawIndex_ = ParseInt(attributes[e::draw_index]);
  const znImageLimits& limits = znImageManager::Get().GetLimits();
  const int w = ReadSourceSide(attributes[e::source_width], limits.maxSide);
  const int h = ReadSourceSide(attributes[e::source_height], limits.maxSide);
  // A side that was refused arrives here as 0. The limits judge both sides together, since two
  // sides can each be allowed and still make too large a picture.
  sized_ = limits.Admits(w, h);
  if (sized_) settings_.sourceSize = wxSize(w, h);
  settings_.fileName = attributes[e::path];
  if (Reader().picturesByKey) settings_.key = attributes[e::key];
  masked_ = ReadMask(attributes[e::mask], mask_);
}

void DXH_Picture::EndElement(const std::wstring& name, std::wstring content) {
  if (!Document()) return;
  if (!placed_) {
    Reader().CountDropped(name);
    return;
  }
  settings_.data = wxString(content).Trim(true).Trim(false);
  const auto item = Document()->AddPicture(settings_);
  const auto picture = AsPtr<znPicture>(item);
  if (!picture) {
    Reader().CountDropped(name);
    return;
  }
  // The box stays in the document in this case: it is counted as dropped for its lost picture, yet
  // still gets its draw index, mask and properties below.
  if (!sized_ && !picture->HasImage()) Reader().CountDropped(name);
  Reader().SetDrawIndex(drawIndex_, picture);
  if (masked_) picture->SetTransparentColour(mask_);
  ApplyDisplayProperties(picture, Reader().CurrentProperties());
}
