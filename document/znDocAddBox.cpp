// The boxes the reader and the modes add without a step of their own: pictures (stored, pasted
// or from a file), plot and table boxes and texts, each on a null object of the engine.
#include <wx/intl.h>

#include "document/items/znPicture.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/items/znText.h"
#include "document/znBoxSettings.h"
#include "document/znDoc.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxImageEx.h"

namespace znDocAddBoxFile {

// A box on a new null object, or null when the document cannot hold one.
template <class Box, class... Arguments>
std::shared_ptr<Box> MakeBox(znDoc& document, const znBoxSettings& settings,
                             Arguments&&... arguments) {
  if (!document.itemSet) return nullptr;
  if (!document.GetEngine() || !document.engine) return nullptr;
  const gobject_ptr object = document.engine->add_null_object();
  if (!object) return nullptr;
  auto box =
      std::make_shared<Box>(settings.rectangle, std::forward<Arguments>(arguments)..., object);
  if (settings.hasDisplayProperties) box->SetDisplayProperties(settings.displayProperties);
  return box;
}

void TellRefused(const wxString& reason) {
  ScreenServices::Get().ShowMessage(wxString::Format(_("The picture was not added: %s."), reason),
                                    _("Picture"), wxOK | wxICON_EXCLAMATION);
}

// The picture sized as its image before it joins the items.
std::shared_ptr<znItem> AddLoaded(znDoc& document, const std::shared_ptr<znPicture>& picture,
                                  bool loaded, const wxString& reason) {
  if (!picture) return nullptr;
  if (!loaded) {
    // The refused picture's null object goes too: each refusal would leave one in the engine.
    if (const gobject_ptr object = picture->GetGeometry(); object && document.engine)
      document.engine->remove_object(object.Get(), nullptr, false);
    TellRefused(reason);
    return nullptr;
  }
  if (const auto image = picture->GetImage()) {
    picture->rectangle.width = image->GetWidth();
    picture->rectangle.height = image->GetHeight();
  }
  return document.AddItem(picture);
}

}  // namespace znDocAddBoxFile

std::shared_ptr<znItem> znDoc::AddPicture(const znPictureSettings& settings, wxString* reason) {
  const auto picture = znDocAddBoxFile::MakeBox<znPicture>(*this, settings);
  if (!picture) return nullptr;
  picture->LoadFromStoredData(settings.data, settings.key, settings.fileName, settings.sourceSize,
                              reason);
  return AddItem(picture);
}

std::shared_ptr<znItem> znDoc::AddPastedPicture(const znPictureSettings& settings,
                                                const wxImage& image) {
  const auto picture = znDocAddBoxFile::MakeBox<znPicture>(*this, settings);
  wxString reason;
  const bool loaded = picture && picture->LoadFromImage(image, &reason);
  return znDocAddBoxFile::AddLoaded(*this, picture, loaded, reason);
}

std::shared_ptr<znItem> znDoc::AddPictureFromFile(const znPictureSettings& settings,
                                                  const wxString& file) {
  const auto picture = znDocAddBoxFile::MakeBox<znPicture>(*this, settings);
  wxString reason;
  const bool loaded = picture && picture->LoadFromFile(file, &reason);
  return znDocAddBoxFile::AddLoaded(*this, picture, loaded, reason);
}

std::shared_ptr<znItem> znDoc::AddPlotBox(const znBoxSettings& settings, std::int32_t kind,
                                          const std::shared_ptr<znPlotData>& data,
                                          std::int32_t options) {
  const auto box = znDocAddBoxFile::MakeBox<znPlotBox>(*this, settings, data);
  if (!box) return nullptr;
  box->plotKind = kind;
  box->plotOptions = options;
  return AddItem(box);
}

std::shared_ptr<znItem> znDoc::AddTableBox(const znBoxSettings& settings, std::int32_t kind,
                                           const std::shared_ptr<znPlotData>& data) {
  const auto box = znDocAddBoxFile::MakeBox<znTableBox>(*this, settings, data);
  if (!box) return nullptr;
  box->tableKind = kind;
  return AddItem(box);
}

std::shared_ptr<znItem> znDoc::AddText(const znTextSettings& settings, bool* converted) {
  const auto text = znDocAddBoxFile::MakeBox<znText>(*this, settings);
  if (!text) return nullptr;
  const bool taken = text->SetHtml(settings.text);
  if (converted) *converted = taken;
  // Restyled with its record once it holds the text, so that its rich text carries its style
  // from the start and a later restyle with the same record changes nothing.
  text->SetDisplayProperties(settings.hasDisplayProperties ? settings.displayProperties
                                                           : text->displayProperties);
  return AddItem(text);
}
