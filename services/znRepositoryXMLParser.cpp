// The library reply parser: one shared handler per element name of the service's vocabulary.
#include "services/znRepositoryXMLParser.h"

#include <climits>

#include "engine/nodes/ZQName.h"
#include "render/drawing/znDataObjectFactory.h"
#include "services/znRepositoryPicture.h"
#include "toolkit/Base64Codec.h"

namespace {

// A decimal number filling the whole text; false for an empty text, anything after the digits,
// or a value beyond 32 bits.
bool ParseDecimal(const std::wstring& text, std::int32_t& value) {
  // On false the caller's value is untouched, so its default survives. A lone "-" fails because no
  // digit follows the sign.
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == L'-';
  if (negative) i = 1;
  if (i >= text.size()) return false;
  long long number = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    number = number * 10 + (text[i] - L'0');
    // The bound is one past INT_MAX so that the digits of "-2147483648" get through; the sign is
    // applied afterwards, and the final range check refuses a positive 2147483648. Stopping inside
    // the loop also keeps a long run of digits from overflowing the wider type.
    if (number > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) number = -number;
  if (number < INT_MIN || number > INT_MAX) return false;
  value = static_cast<std::int32_t>(number);
  return true;
}

// The decoded bytes; `spare` zero bytes of room stay beyond the decoded length, which is kept.
std::vector<std::uint8_t> DecodeBase64(const std::wstring& text, std::size_t spare) {
  std::vector<std::uint8_t> bytes(Base64Codec::DecodedLength(text.size()) + spare, 0);
  std::size_t length = bytes.size();
  // A failed decode yields an empty vector, so callers treat broken Base64 and an empty text
  // alike.
  if (!Base64Codec::DecodeToBuffer(wxString(text), bytes.data(), length)) length = 0;
  bytes.resize(length);
  return bytes;
}

wxBitmap ReadPng(const std::vector<std::uint8_t>& bytes) {
  return ReadRepositoryPicture(bytes.data(), bytes.size());
}

// One handler object serves every element of its names across repeated parses, so it keeps no
// state of its own beyond this non-owning pointer to the parser that registered it. What is being
// built lives in the parser's lists.
class TagHandler : public znXMLHandler {
 public:
  explicit TagHandler(znRepositoryXMLParser* parser) : parser_(parser) {}

 protected:
  znRepositoryXMLParser* parser_;
};

class CategoriesTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void StartElement(const std::wstring&, znXMLAttributeMap&) override {
    parser_->Categories().clear();
  }
};

class CategoryTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    auto category = std::make_unique<znRepositoryCategory>();
    // The results are ignored on purpose of the defaults: an id or count that is no decimal leaves
    // the field at -1.
    ParseDecimal(attributes[L"id"], category->remoteId);
    ParseDecimal(attributes[L"numFigures"], category->numFigures);
    // Appended at the start tag, not the end tag, so that the elements nested inside find this
    // category through LastCategory.
    parser_->Categories().push_back(std::move(category));
  }
};

// "subcategory" opens an entry, "subcategoryName" names the last one.
class SubcategoryTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  // The handler is registered for both names, so the start tag of "subcategoryName" arrives here
  // too and must not open a second entry.
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override {
    if (name != L"subcategory") return;
    znRepositoryCategory* category = parser_->LastCategory();
    if (!category) return;
    znRepositoryCategory::Subcategory entry;
    if (!ParseDecimal(attributes[L"id"], entry.id)) entry.id = 0;
    category->subcategories.push_back(entry);
  }
  void EndElement(const std::wstring& name, std::wstring text) override {
    if (name != L"subcategoryName") return;
    znRepositoryCategory* category = parser_->LastCategory();
    // A name that comes before any "subcategory" start tag has no entry to go to and is dropped.
    if (!category || category->subcategories.empty()) return;
    category->subcategories.back().name = wxString(text);
  }
};

// The object the texts of a name or path go to: the last category or the last figure.
znRepositoryObject* LastObject(znRepositoryXMLParser& parser) {
  // The mode given to Parse decides, not the enclosing element: in figure mode a name inside a
  // "category" element goes to the last figure, or nowhere when there is none.
  if (parser.GetMode() == znRepositoryXMLParser::kCategoryMode) return parser.LastCategory();
  return parser.LastFigure();
}

class NameTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void EndElement(const std::wstring&, std::wstring text) override {
    znRepositoryObject* object = LastObject(*parser_);
    if (!object) return;
    wxString name(text);
    // The service's names come from a Windows code page, whose apostrophe is U+0092.
    name.Replace(wxString(wxUniChar(0x92)), "'");
    // Trims the right end only; leading spaces stay part of the name.
    name.Trim(true);
    object->name = name;
  }
};

// Overrides nothing, so a description changes no category or figure.
class DescriptionTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
};

// "image", "thumbnail" and "imageData" alike.
class ImageTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  // A category keeps just the decoded bitmap, a figure the PNG bytes as well. Each of the three
  // element names writes the same fields, so when a figure carries several of them the last one
  // read stays.
  void EndElement(const std::wstring&, std::wstring text) override {
    if (parser_->GetMode() == znRepositoryXMLParser::kCategoryMode) {
      znRepositoryCategory* category = parser_->LastCategory();
      if (category) category->image = ReadPng(DecodeBase64(text, 0));
      return;
    }
    znRepositoryFigure* figure = parser_->LastFigure();
    if (!figure) return;
    figure->imageData = DecodeBase64(text, 0);
    // Bytes that are refused as a picture leave an invalid bitmap while imageData still holds
    // them, so test the two separately.
    figure->image = ReadPng(figure->imageData);
  }
};

class FullPathTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void EndElement(const std::wstring&, std::wstring text) override {
    znRepositoryObject* object = LastObject(*parser_);
    // Stored as sent, without the trimming and apostrophe change that names get.
    if (object) object->fullPath = wxString(text);
  }
};

// "figures" empties the list; "figureDetail" empties it and starts the one figure.
class FigureDetailTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  // "figureDetail" reads no id here, so its figure starts with remoteId -1. "figures" adds nothing
  // itself and leaves that to the "figure" tags that follow.
  void StartElement(const std::wstring& name, znXMLAttributeMap&) override {
    parser_->Figures().clear();
    if (name == L"figureDetail")
      parser_->Figures().push_back(std::make_unique<znRepositoryFigure>());
  }
};

class FigureTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    auto figure = std::make_unique<znRepositoryFigure>();
    // An unreadable id becomes 0 here, whereas CategoryTagHandler leaves -1; code that tests for a
    // missing id has to know both.
    if (!ParseDecimal(attributes[L"id"], figure->remoteId)) figure->remoteId = 0;
    parser_->Figures().push_back(std::move(figure));
  }
};

class HeaderTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void EndElement(const std::wstring&, std::wstring text) override {
    if (znRepositoryFigure* figure = parser_->LastFigure()) figure->header = wxString(text);
  }
};

class FooterTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void EndElement(const std::wstring&, std::wstring text) override {
    if (znRepositoryFigure* figure = parser_->LastFigure()) figure->footer = wxString(text);
  }
};

class HashCodeTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void EndElement(const std::wstring&, std::wstring text) override {
    // The figure list can still hold entries from an earlier parse, because Parse does not empty
    // it. Without this test a hash code in a category reply would overwrite the last of them.
    if (parser_->GetMode() != znRepositoryXMLParser::kFigureMode) return;
    if (znRepositoryFigure* figure = parser_->LastFigure()) figure->hashCode = wxString(text);
  }
};

class FigureDataTagHandler : public TagHandler {
 public:
  using TagHandler::TagHandler;
  void EndElement(const std::wstring&, std::wstring text) override {
    znRepositoryFigure* figure = parser_->LastFigure();
    if (!figure) return;
    const std::vector<std::uint8_t> bytes = DecodeBase64(text, 10);
    // The data object is created even when the decoding gave nothing, so a non-null clipboardData
    // may be empty; its size tells.
    figure->clipboardData =
        std::make_unique<wxCustomDataObject>(znDataObjectFactory::GetXmlFormat());
    if (!bytes.empty()) figure->clipboardData->SetData(bytes.size(), bytes.data());
  }
};

}  // namespace

void znRepositoryXMLParser::RegisterTagHandlers() {
  RegisterHandler(L"categories", std::make_shared<CategoriesTagHandler>(this));
  RegisterHandler(L"category", std::make_shared<CategoryTagHandler>(this));
  // Elements that share a handler share one instance. SubcategoryTagHandler and
  // FigureDetailTagHandler tell theirs apart by the name argument, so a name registered here must
  // match the literal they compare with.
  const auto subcategory = std::make_shared<SubcategoryTagHandler>(this);
  RegisterHandler(L"subcategory", subcategory);
  RegisterHandler(L"subcategoryName", subcategory);
  RegisterHandler(L"name", std::make_shared<NameTagHandler>(this));
  RegisterHandler(L"description", std::make_shared<DescriptionTagHandler>(this));
  const auto image = std::make_shared<ImageTagHandler>(this);
  RegisterHandler(L"image", image);
  RegisterHandler(L"thumbnail", image);
  RegisterHandler(L"imageData", image);
  RegisterHandler(L"fullPath", std::make_shared<FullPathTagHandler>(this));
  const auto detail = std::make_shared<FigureDetailTagHandler>(this);
  RegisterHandler(L"figures", detail);
  RegisterHandler(L"figureDetail", detail);
  RegisterHandler(L"figure", std::make_shared<FigureTagHandler>(this));
  RegisterHandler(L"header", std::make_shared<HeaderTagHandler>(this));
  RegisterHandler(L"footer", std::make_shared<FooterTagHandler>(this));
  RegisterHandler(L"hashCode", std::make_shared<HashCodeTagHandler>(this));
  RegisterHandler(L"figureData", std::make_shared<FigureDataTagHandler>(this));
}

bool znRepositoryXMLParser::Parse(const wxString& reply, Mode mode) {
  // The handlers hold this parser's pointer and no per-reply state, so one registration serves all
  // later calls.
  if (!registered_) {
    RegisterTagHandlers();
    registered_ = true;
  }
  // Set before the parse, since the handlers read the mode while the text is being read. When the
  // parse fails, whatever was built up to that point stays in the lists.
  mode_ = mode;
  return ParseText(reply.ToStdWstring());
}
