// Fuzz target: arbitrary bytes through the event-driven XML reader, whose handlers must see
// nothing of an input it refuses.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/xml/znXMLParser.h"

namespace {

class Counter : public znXMLHandler {
 public:
  void Reset() override { ++calls; }
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override {
    ++calls;
    (void)attributes[L"id"];
    if (name == L"boom" && attributes.count(L"now")) throw std::runtime_error("boom");
  }
  void EndElement(const std::wstring&, std::wstring text) override { calls += 1 + text.empty(); }
  int calls = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!XMLLibrary::Initialize()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto counter = std::make_shared<Counter>();
  znXMLParser parser;
  for (const wchar_t* name : {L"a", L"b", L"zn", L"point", L"boom"})
    parser.RegisterHandler(name, counter);
  const bool ok = parser.ParseBuffer(data, size);
  // A refusal says why; one that is not a handler's own throw made no call at all.
  if (!ok && parser.ErrorText().empty()) __builtin_trap();
  if (!ok && counter->calls != 0 && parser.ErrorText().find(L"boom") == std::wstring::npos)
    __builtin_trap();
  // Wide text takes the second road into the library.
  const std::wstring wide(data, data + size);
  (void)parser.ParseText(wide);
  return 0;
}
