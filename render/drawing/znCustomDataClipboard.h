// The document file code's view of a toolkit custom data object: the clipboard's "XML" bytes.
#pragma once

#include <wx/dataobj.h>

#include "fileformat/znDocClipboardData.h"

class znCustomDataClipboard : public znDocClipboardData {
 public:
  explicit znCustomDataClipboard(wxCustomDataObject& data) : data_(data) {}
  void SetData(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size) override {
    data_.SetData(size, bytes.get());
  }
  const void* GetData() const override { return data_.GetData(); }
  std::size_t GetDataSize() const override { return data_.GetSize(); }

 private:
  wxCustomDataObject& data_;
};
