// Pieces of the online library's replies for the parser and repository tests.
#pragma once

#include <wx/image.h>
#include <wx/mstream.h>

#include <zlib.h>

#include <cstdint>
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

// Base64 of a PNG whose header declares the size, black; a large one carries a single byte of
// data, so that only a decoder that believes its header allocates the whole picture.
inline std::string DeclaredPngBase64(std::uint32_t width, std::uint32_t height) {
  auto chunk = [](const std::string& type, const std::string& data) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(data.size() >> shift);
    const std::string body = type + data;
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    out += body;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(crc >> shift);
    return out;
  };
  std::string header;
  for (const std::uint32_t value : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(value >> shift);
  }
  header += std::string("\x08\x02\x00\x00\x00", 5);
  const std::uint64_t rowBytes = 1 + 3 * std::uint64_t{width};
  const bool small = std::uint64_t{width} * height <= (1u << 20);
  const std::string row(small ? rowBytes * height : 1, '\0');
  uLongf size = compressBound(row.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(row.data()), row.size());
  packed.resize(size);
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
                          chunk("IDAT", packed) + chunk("IEND", "");
  return Base64Codec::EncodeBytes(png.data(), png.size()).ToStdString();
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
