// Pieces of the online library's replies for the parser and repository tests.
#pragma once

#include <wx/image.h>
#include <wx/mstream.h>

#include <string>

#include "toolkit/Base64Codec.h"

// Base64 of a PNG of the given size.
inline std::string PngBase64(int width, int height) {
  wxImage image(width, height);
  wxMemoryOutputStream out;
  image.SaveFile(out, wxBITMAP_TYPE_PNG);
  std::string bytes(out.GetSize(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return Base64Codec::EncodeBytes(bytes.data(), bytes.size()).ToStdString();
}

// A "figure" element with a name and, where given, an id and a hash code.
inline std::string FigureElement(const std::string& name, const std::string& id,
                                 const std::string& hash = "") {
  std::string element = "<figure";
  if (!id.empty()) element += " id=\"" + id + "\"";
  element += "><name>" + name + "</name>";
  if (!hash.empty()) element += "<hashCode>" + hash + "</hashCode>";
  return element + "</figure>";
}
