// The process-wide cache of a run's pictures: each kept once under a generated key, with one
// rotated copy, the file it came from and its data as base64 text, until the program exits.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/items/znImageLimits.h"
#include "toolkit/wxImageEx.h"

struct znImageEntry {
  std::shared_ptr<wxImageEx> image;
  std::shared_ptr<wxImageEx> rotated;
  std::int32_t rotation = 0;
  wxString data;
  wxString fileName;
};

class znImageManager {
 public:
  // A side no loaded or pasted picture exceeds: larger ones are halved until they fit.
  static constexpr int kLoadedSide = wxImageEx::kMaxSide;

  znImageManager();
  virtual ~znImageManager();
  znImageManager(const znImageManager&) = delete;
  znImageManager& operator=(const znImageManager&) = delete;

  // Made on the first call; the program deletes it at exit (Delete).
  static znImageManager& Get();
  static void Delete();

  bool Contains(const wxString& key) const;
  // Each answers the new key, or empty text with the reason when nothing was kept. A picture's
  // declared size is checked against the limits before anything is decoded.
  wxString LoadPicture(const wxString& fileName, wxString* reason = nullptr);
  wxString AddImage(const wxImage& image, wxString* reason = nullptr);
  // The reader's road: it always makes an entry, so that the figure keeps its picture box. Data
  // that is too large or does not decode gives a blank picture of the declared size halved to
  // kLoadedSide (else of the fallback size, so capped, else 1 x 1) and the reason; data within
  // the limits is kept as the picture's data, so a later save writes it back unchanged.
  wxString AddImageData(const wxString& data, const wxString& fileName, wxString* reason = nullptr,
                        const wxSize& fallback = wxDefaultSize);

  // Empty for a key not held; angle 0 the picture itself, any other the one rotated copy.
  std::shared_ptr<wxImageEx> GetImage(const wxString& key, std::int32_t angle = 0);
  wxString GetFileName(const wxString& key) const;
  // Encoded when first asked for; an empty text for a key not held.
  const wxString& GetData(const wxString& key);

  void SetLimits(const znImageLimits& limits) { limits_ = limits; }
  const znImageLimits& GetLimits() const { return limits_; }
  std::size_t Size() const { return entries_.size(); }

 private:
  wxString AddEntry(const znImageEntry& entry);
  // The bytes decoded as a picture of the kind their header declares, when the limits admit
  // it; `declared` tells the size the header gave, when it gave one.
  bool Decode(const unsigned char* bytes, std::size_t count, wxImage& image, wxSize& declared,
              wxString& reason) const;

  std::map<wxString, znImageEntry> entries_;
  std::int32_t counter_ = 0;
  znImageLimits limits_;
};
