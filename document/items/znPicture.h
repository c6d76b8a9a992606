// The picture item: a box showing a picture of the process-wide image cache, held by its key.
#pragma once

#include <memory>

#include <wx/colour.h>
#include <wx/image.h>

#include "document/items/znResizeableBox.h"

class wxImageEx;

class znPicture : public znResizeableBox {
 public:
  znPicture(const wxRealRect& box, const gobject_ptr& object);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The "Picture" category.
  int GetDisplayCategory() const override { return 22; }
  // Drawn with the pictures when read without a drawing order.
  int GetItemClassVariant() const override { return static_cast<int>(znItemClass::picture); }
  wxString GetTypeName() const override;

  std::shared_ptr<wxImageEx> GetImage() const;
  // Turned about its centre by the whole degrees.
  std::shared_ptr<wxImageEx> GetRotatedImage(std::int32_t angle) const;
  // The file the picture came from; "None" for a key the cache does not hold.
  wxString GetImageName() const;
  bool HasImage() const;
  // Each asks the cache, keeps the key it answers and takes the picture's aspect; false, with
  // the cache's reason, when the cache keeps nothing.
  bool LoadFromFile(const wxString& fileName, wxString* reason = nullptr);
  bool LoadFromImage(const wxImage& image, wxString* reason = nullptr);
  // A stored picture: its data when there is some (data that does not give a picture shows a
  // blank of the source size and is kept), else its key while the cache holds it, else a blank
  // of the source size when it has one within the cache's limits. A path read from a document is
  // never opened; it is kept as the picture's file name only with its data.
  bool LoadFromStoredData(const wxString& data, const wxString& key, const wxString& fileName,
                          const wxSize& sourceSize, wxString* reason = nullptr);
  void SetAspectFromImage();
  // The box shrunk to the picture's proportions, keeping the side that fits.
  void FitToImage();
  void SetTransparentColour(const wxColour& colour);

  wxString key;

 private:
  bool Keep(const wxString& newKey);
};
