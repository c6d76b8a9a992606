// The boxes the reader and the modes add without a step of their own: pictures (stored, pasted
// or from a file), plot and table boxes and texts, each on a null object of the engine.
#include "document/edit/znDocAddBox.h"

#include <wx/intl.h>

#include "document/edit/znBoxSettings.h"
#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
#include "document/items/znPicture.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/items/znText.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxImageEx.h"

namespace znDocAddBoxFile {

// A box on a new null object, or null when the document cannot hold one.
template <class Box, class... Arguments>
std::shared_ptr<Box> MakeBox(znEditAddContext& context, const znBoxSettings& settings,
                             Arguments&&... arguments) {
  if (!context.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context.FigureEngine();
  if (!engine) return nullptr;
  const gobject_ptr object = engine->add_null_object();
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

// The box joins the items on top; null when there is no item set.
std::shared_ptr<znItem> Join(znEditAddContext& context, const std::shared_ptr<znItem>& box) {
  return znDocAddParts::Hold(context, box) ? box : nullptr;
}

// The picture sized as its image before it joins the items.
std::shared_ptr<znItem> AddLoaded(znEditAddContext& context,
                                  const std::shared_ptr<znPicture>& picture, bool loaded,
                                  const wxString& reason) {
  if (!picture) return nullptr;
  if (!loaded) {
    // The refused picture's null object goes too: each refusal would leave one in the engine.
    SymFigureEngine* const engine = context.ExistingEngine();
    if (const gobject_ptr object = picture->GetGeometry(); object && engine)
      engine->remove_object(object.Get(), nullptr, false);
    TellRefused(reason);
    return nullptr;
  }
  if (const auto image = picture->GetImage()) {
    picture->rectangle.width = image->GetWidth();
    picture->rectangle.height = image->GetHeight();
  }
  return Join(context, picture);
}

}  // namespace znDocAddBoxFile

std::shared_ptr<znItem> znDocAddBox::AddPicture(const znPictureSettings& settings,
                                                wxString* reason) {
  const auto picture = znDocAddBoxFile::MakeBox<znPicture>(context_, settings);
  if (!picture) return nullptr;
  picture->LoadFromStoredData(settings.data, settings.key, settings.fileName, settings.sourceSize,
                              reason);
  return znDocAddBoxFile::Join(context_, picture);
}

std::shared_ptr<znItem> znDocAddBox::AddPastedPicture(const znPictureSettings& settings,
                                                      const wxImage& image) {
  const auto picture = znDocAddBoxFile::MakeBox<znPicture>(context_, settings);
  wxString reason;
  const bool loaded = picture && picture->LoadFromImage(image, &reason);
  return znDocAddBoxFile::AddLoaded(context_, picture, loaded, reason);
}

std::shared_ptr<znItem> znDocAddBox::AddPictureFromFile(const znPictureSettings& settings,
                                                        const wxString& file) {
  const auto picture = znDocAddBoxFile::MakeBox<znPicture>(context_, settings);
  wxString reason;
  const bool loaded = picture && picture->LoadFromFile(file, &reason);
  return znDocAddBoxFile::AddLoaded(context_, picture, loaded, reason);
}

std::shared_ptr<znItem> znDocAddBox::AddPlotBox(const znBoxSettings& settings, std::int32_t kind,
                                                const std::shared_ptr<znPlotData>& data,
                                                std::int32_t options) {
  const auto box = znDocAddBoxFile::MakeBox<znPlotBox>(context_, settings, data);
  if (!box) return nullptr;
  box->plotKind = kind;
  box->plotOptions = options;
  return znDocAddBoxFile::Join(context_, box);
}

std::shared_ptr<znItem> znDocAddBox::AddTableBox(const znBoxSettings& settings, std::int32_t kind,
                                                 const std::shared_ptr<znPlotData>& data) {
  const auto box = znDocAddBoxFile::MakeBox<znTableBox>(context_, settings, data);
  if (!box) return nullptr;
  box->tableKind = kind;
  return znDocAddBoxFile::Join(context_, box);
}

std::shared_ptr<znItem> znDocAddBox::AddText(const znTextSettings& settings, bool* converted) {
  const auto text = znDocAddBoxFile::MakeBox<znText>(context_, settings);
  if (!text) return nullptr;
  const bool taken = text->SetHtml(settings.text);
  if (converted) *converted = taken;
  // Restyled with its record once it holds the text, so that its rich text carries its style
  // from the start and a later restyle with the same record changes nothing.
  text->SetDisplayProperties(settings.hasDisplayProperties ? settings.displayProperties
                                                           : text->displayProperties);
  return znDocAddBoxFile::Join(context_, text);
}
