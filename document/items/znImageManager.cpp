// The process-wide cache of a run's pictures: each kept once under a generated key, with one
// rotated copy, the file it came from and its data as base64 text, until the program exits.
#include "document/items/znImageManager.h"

#include <cmath>
#include <cstring>
#include <vector>

#include <wx/datetime.h>
#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "document/items/znPictureHeader.h"
#include "toolkit/Base64Codec.h"

namespace znImageManagerFile {

// Null until the first Get and again after Delete, so a Get after Delete starts a new, empty
// cache, and references from an earlier Get no longer hold.
znImageManager* theManager = nullptr;

// A white picture of the size halved until both sides fit the loaded side.
std::shared_ptr<wxImageEx> Blank(wxSize size) {
  // wxDefaultSize is (-1, -1), so a caller with no size at all ends up with 1 x 1.
  if (size.x <= 0 || size.y <= 0) size = wxSize(1, 1);
  // Both sides are halved together to keep the proportions roughly; the floor of 1 keeps the short
  // side of a very thin picture from reaching zero.
  while (size.x > znImageManager::kLoadedSide || size.y > znImageManager::kLoadedSide)
    size = wxSize(std::max(size.x / 2, 1), std::max(size.y / 2, 1));
  auto image = std::make_shared<wxImageEx>(size.x, size.y, false);
  // Three bytes a pixel, red, green and blue; 255 in each is white. The constructor was told not
  // to clear them.
  std::memset(image->GetData(), 255, std::size_t(size.x) * std::size_t(size.y) * 3);
  image->SetType(wxBITMAP_TYPE_PNG);
  return image;
}

// Narrows the header's 64-bit sides to the int of wxSize. A side above 2^30 becomes 2^30, so a
// huge declared width cannot wrap to a negative one.
wxSize Clamped(std::int64_t w, std::int64_t h) {
  const auto clamp = [](std::int64_t v) {
    return static_cast<int>(std::min<std::int64_t>(v, std::int64_t{1} << 30));
  };
  return wxSize(clamp(w), clamp(h));
}

}  // namespace znImageManagerFile

znImageManager::znImageManager() = default;
znImageManager::~znImageManager() = default;

znImageManager& znImageManager::Get() {
  using znImageManagerFile::theManager;
  if (!theManager) theManager = new znImageManager;
  return *theManager;
}

void znImageManager::Delete() {
  using znImageManagerFile::theManager;
  delete theManager;
  theManager = nullptr;
}

bool znImageManager::Contains(const wxString& key) const {
  return !key.empty() && entries_.count(key) != 0;
}

// The key is the time of day and a running number in hex: the third picture added, at 14:05:09,
// gets "14:05:09:00000002". The number tells apart pictures added within one second.
wxString znImageManager::AddEntry(const znImageEntry& entry) {
  const wxString key = wxDateTime::Now().Format("%H:%M:%S") +
                       wxString::Format(":%08x", static_cast<unsigned>(counter_++));
  entries_[key] = entry;
  return key;
}

// Reads the header, checks the limits and only then decodes; each step that fails sets the reason
// and returns false.
bool znImageManager::Decode(const unsigned char* bytes, std::size_t count, wxImage& image,
                            wxSize& declared, wxString& reason) const {
  declared = wxDefaultSize;
  znPictureHeader header;
  if (!znPictureHeader::Read(bytes, count, header)) {
    reason = _("it is not a PNG, JPEG, GIF or BMP picture");
    return false;
  }
  // Set before the limits are checked, so that AddImageData can still size its blank from a
  // picture that is refused.
  declared = znImageManagerFile::Clamped(header.width, header.height);
  // With the default limits 16384 x 4096 is just admitted, being 67108864 pixels or 256 MiB at
  // four bytes each; 16384 x 4097 is refused.
  if (!limits_.Admits(header.width, header.height, header.pixels)) {
    reason = wxString::Format(_("it declares %lld x %lld pixels, more than %d a side or %llu MiB"),
                              static_cast<long long>(header.width),
                              static_cast<long long>(header.height), limits_.maxSide,
                              static_cast<unsigned long long>(limits_.maxDecodedBytes >> 20));
    return false;
  }
  // Silences wxWidgets' own error messages while decoding; the caller gets the reason instead.
  wxLogNull quiet;
  wxMemoryInputStream stream(bytes, count);
  if (!image.LoadFile(stream, header.type) || !image.IsOk()) {
    reason = _("its data does not decode");
    return false;
  }
  return true;
}

// Reads the whole file, decodes it and keeps the result; every refusal goes through the lambda,
// which fills the reason if wanted and gives the empty key.
wxString znImageManager::LoadPicture(const wxString& fileName, wxString* reason) {
  wxString why;
  const auto refuse = [&](const wxString& text) {
    if (reason) *reason = text;
    return wxString();
  };
  std::vector<unsigned char> bytes;
  {
    wxLogNull quiet;
    wxFile file;
    if (!wxFile::Exists(fileName) || !file.Open(fileName)) return refuse(_("it cannot be read"));
    const wxFileOffset length = file.Length();
    if (length < 0) return refuse(_("it cannot be read"));
    // Checked before the buffer is allocated, so the file's length cannot ask for more memory than
    // the limit.
    if (static_cast<std::uint64_t>(length) > limits_.maxDecodedBytes)
      return refuse(_("the file is too large"));
    bytes.resize(static_cast<std::size_t>(length));
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      return refuse(_("it cannot be read"));
  }
  wxImage decoded;
  wxSize declared;
  if (!Decode(bytes.data(), bytes.size(), decoded, declared, why)) return refuse(why);
  znImageEntry entry;
  entry.image = std::make_shared<wxImageEx>(decoded);
  const wxBitmapType type = decoded.GetType();
  // Decides whether the file's bytes still describe the picture: once LimitSize has halved it they
  // would not.
  const bool shrinks = decoded.GetWidth() > kLoadedSide || decoded.GetHeight() > kLoadedSide;
  entry.image->LimitSize();
  // A file picture that kept its size keeps its own bytes, so saving never re-encodes a JPEG.
  entry.image->keepSource = !shrinks && (type == wxBITMAP_TYPE_PNG || type == wxBITMAP_TYPE_JPEG);
  entry.fileName = fileName;
  // Otherwise the data stays empty and GetData encodes the picture on first request.
  if (entry.image->keepSource) entry.data = Base64Codec::EncodeBytes(bytes.data(), bytes.size());
  if (reason) reason->clear();
  return AddEntry(entry);
}

// Sends the image through PNG and back through Decode, so a pasted picture passes the same checks
// as a loaded one and comes out as a decoded PNG. Its data is left for GetData to encode.
wxString znImageManager::AddImage(const wxImage& image, wxString* reason) {
  const auto refuse = [&](const wxString& text) {
    if (reason) *reason = text;
    return wxString();
  };
  if (!image.IsOk()) return refuse(_("there is no picture"));
  if (!limits_.Admits(image.GetWidth(), image.GetHeight()))
    return refuse(wxString::Format(_("it has %d x %d pixels, more than %d a side or %llu MiB"),
                                   image.GetWidth(), image.GetHeight(), limits_.maxSide,
                                   static_cast<unsigned long long>(limits_.maxDecodedBytes >> 20)));
  wxMemoryOutputStream out;
  {
    wxLogNull quiet;
    if (!image.SaveFile(out, wxBITMAP_TYPE_PNG) || out.GetSize() == 0)
      return refuse(_("it cannot be encoded"));
  }
  const std::size_t size = out.GetSize();
  std::vector<unsigned char> bytes(size);
  out.CopyTo(bytes.data(), size);
  wxImage decoded;
  wxSize declared;
  wxString why;
  if (!Decode(bytes.data(), bytes.size(), decoded, declared, why)) return refuse(why);
  znImageEntry entry;
  entry.image = std::make_shared<wxImageEx>(decoded);
  entry.image->LimitSize();
  if (reason) reason->clear();
  return AddEntry(entry);
}

// The returned key is never empty, so a caller learns of a failure only from the reason, which is
// empty on success. Unlike the other two ways in, this one does not call LimitSize.
wxString znImageManager::AddImageData(const wxString& data, const wxString& fileName,
                                      wxString* reason, const wxSize& fallback) {
  znImageEntry entry;
  entry.fileName = fileName;
  wxString why;
  wxSize declared = wxDefaultSize;
  // Checked on the text's length, before a buffer is allocated for it. Text this long is not kept
  // either, so GetData would encode the blank picture instead.
  if (data.length() > limits_.maxDataChars) {
    why = _("its data is too long");
  } else {
    std::size_t capacity = Base64Codec::DecodedLength(data.length());
    std::vector<unsigned char> bytes(capacity);
    wxImage decoded;
    // The capacity goes in as the buffer's size and is used afterwards as the number of bytes to
    // decode. Empty text, with a capacity of zero, is reported as not being base64.
    if (capacity == 0 || !Base64Codec::DecodeToBuffer(data, bytes.data(), capacity)) {
      why = _("its data is not base64");
    } else if (Decode(bytes.data(), capacity, decoded, declared, why)) {
      entry.image = std::make_shared<wxImageEx>(decoded);
    }
    // Kept even when it does not show, so that the file's picture is not lost on saving.
    entry.data = data;
  }
  if (!entry.image) {
    // The declared size is still wxDefaultSize when no header could be read, and then the fallback
    // applies.
    const bool sized = declared.x > 0 && declared.y > 0;
    entry.image = znImageManagerFile::Blank(sized ? declared : fallback);
  }
  if (reason) *reason = why;
  return AddEntry(entry);
}

// Only the last angle asked for is cached: switching between 30 and 60 rotates anew each time,
// always from the unrotated picture, so the loss from rotating does not build up.
std::shared_ptr<wxImageEx> znImageManager::GetImage(const wxString& key, std::int32_t angle) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  znImageEntry& entry = found->second;
  if (angle == 0 || !entry.image || !entry.image->IsOk()) return entry.image;
  if (entry.rotated && entry.rotation == angle) return entry.rotated;
  // The corners that the turned picture leaves uncovered come out transparent only if there is an
  // alpha channel. It is added to the stored picture itself and stays there.
  if (!entry.image->HasAlpha()) entry.image->InitAlpha();
  // Degrees to radians with the sign turned: 90 gives -pi/2.
  const double radians = -(angle / 360.0) * 2 * M_PI;
  const wxPoint centre(entry.image->GetWidth() / 2, entry.image->GetHeight() / 2);
  entry.rotated = std::make_shared<wxImageEx>(entry.image->Rotate(radians, centre, true));
  entry.rotation = angle;
  return entry.rotated;
}

wxString znImageManager::GetFileName(const wxString& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? wxString() : found->second.fileName;
}

// Fills the entry's data on first use, which is why it is not const. The reference points into the
// entry, or to a static empty text, and the entry's lasts until the manager is deleted, since
// entries are not removed before.
const wxString& znImageManager::GetData(const wxString& key) {
  static const wxString kNone;
  const auto found = entries_.find(key);
  if (found == entries_.end()) return kNone;
  znImageEntry& entry = found->second;
  if (entry.data.empty() && entry.image) entry.image->ToBase64(entry.data);
  return entry.data;
}
