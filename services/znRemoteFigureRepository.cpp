// The online figure library: its request paths, the "hashes" field, the merge of replies.
#include "services/znRemoteFigureRepository.h"

#include <wx/gauge.h>

#include <algorithm>

#include "services/znRepositoryCharacterReferences.h"
#include "services/znRepositoryHTTPConnection.h"
#include "toolkit/Base64Codec.h"
#include "toolkit/UrlEncode.h"

namespace {

// Turns each repository operation into one request to the online service and its XML reply into
// checked list entries. Public operations build the path and connect; the two Fetch methods read,
// parse and store the reply for lists, while GetFigureWithId does so itself. With useService off,
// operations return true and leave their output alone. They share parser_, whose results are moved
// out and then cleared, so operations on one repository must not overlap.
constexpr const char* kAccessPath = "/tessalyAccess.php";

bool IsControl(wxUniChar c) {
  const auto v = c.GetValue();
  // Covers the control codes below 0x20, and 0x7f through 0x9f; the space, 0x20, is allowed.
  return v < 0x20 || (v >= 0x7f && v <= 0x9f);
}

// False for a name that would change a path or a listing's layout; a long name is cut.
bool CheckName(wxString& name) {
  for (const wxUniChar c : name) {
    if (c == '/' || IsControl(c)) return false;
  }
  // Cutting changes the caller's string and still counts as success, so a caller that needs the
  // exact name must compare lengths afterwards, as CheckPath does.
  if (name.length() > znRemoteFigureRepository::kMaxNameLength) {
    name.Truncate(znRemoteFigureRepository::kMaxNameLength);
  }
  return true;
}

// Empty, or "/" followed by names each ended by "/".
bool CheckPath(const wxString& path) {
  if (path.empty()) return true;
  if (!path.StartsWith("/") || !path.EndsWith("/")) return false;
  std::size_t start = 1;
  while (start < path.length()) {
    // The path is known to end with "/", so a slash is found for every start inside it. For
    // "/Geometry/Triangles/" the parts are "Geometry" and "Triangles"; a lone "/" skips the loop
    // and passes.
    const std::size_t slash = path.find('/', start);
    wxString part = path.Mid(start, slash - start);
    // CheckName works on a copy and may shorten it. A differing length therefore means a folder
    // name over the limit, which is refused, since a cut name would point to another folder. Empty
    // parts, as in "//", are refused too.
    if (part.empty() || !CheckName(part) || part.length() != slash - start) return false;
    start = slash + 1;
  }
  return true;
}

void CutText(wxString& text) {
  if (text.length() > znRemoteFigureRepository::kMaxTextLength) {
    text.Truncate(znRemoteFigureRepository::kMaxTextLength);
  }
}

// Cuts the header and footer in place even when the figure is then rejected for its name or path.
bool CheckFigure(znRepositoryFigure& figure) {
  CutText(figure.header);
  CutText(figure.footer);
  return CheckName(figure.name) && CheckPath(figure.fullPath);
}

void DecodeTexts(znRepositoryFigure& figure) {
  figure.header = DecodeCharacterReferences(figure.header);
  figure.footer = DecodeCharacterReferences(figure.footer);
  figure.name = DecodeCharacterReferences(figure.name);
}

bool CheckCategory(znRepositoryCategory& category) {
  if (!CheckName(category.name) || !CheckPath(category.fullPath)) return false;
  auto& entries = category.subcategories;
  // A bad subcategory name costs only that entry, whereas a bad name or path of the category
  // itself rejects the whole category.
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](znRepositoryCategory::Subcategory& entry) {
                                 return !CheckName(entry.name);
                               }),
                entries.end());
  return true;
}

// Only hash codes of ASCII letters and digits reach the SQL text the service expects.
bool IsPlainHash(const wxString& hash) {
  for (const wxUniChar c : hash) {
    const auto v = c.GetValue();
    if (!((v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9'))) {
      return false;
    }
  }
  return true;
}

// Appends one condition per listed figure, so with column "hashCode" a figure hashed "ab12" adds
// AND hashCode != "ab12". Figures with other characters in their hash are left out of the field,
// and an empty list gives an empty field.
wxString HashesField(const znRepositoryFigureList& list, const wxString& column) {
  wxString field;
  for (const auto& figure : list) {
    if (!IsPlainHash(figure->hashCode)) continue;
    field += " AND  " + column + " != \"" + figure->hashCode + "\"";
  }
  return field;
}

}  // namespace

znRemoteFigureRepository::znRemoteFigureRepository() = default;
znRemoteFigureRepository::~znRemoteFigureRepository() = default;

std::unique_ptr<znRepositoryHTTPConnection> znRemoteFigureRepository::Connect() {
  auto connection = std::make_unique<znRepositoryHTTPConnection>(true);
  connection->SetContentType("text/xml");
  if (!connection->ConnectToService()) return nullptr;
  return connection;
}

void znRemoteFigureRepository::SetGaugeFull() {
  if (progressGauge) progressGauge->SetValue(100);
}

bool znRemoteFigureRepository::TestConnection() {
  if (!useService) return true;
  auto connection = Connect();
  if (!connection) return false;
  wxString reply;
  const HttpReplyStatus status =
      connection->GetTextWithProgress(reply, wxString(kAccessPath) + "?mode=test", progressGauge);
  connection->Close();
  return status.Ok() && !reply.empty();
}

bool znRemoteFigureRepository::ListCategories(znRepositoryCategoryList& list, int parentId) {
  if (!useService) return true;
  auto connection = Connect();
  if (!connection) return false;
  return FetchCategoryList(
      list, *connection,
      wxString::Format("%s?mode=categoryList&categoryId=%d", kAccessPath, parentId));
}

// Sends the same request as ListCategories but with the categoryId value left blank.
bool znRemoteFigureRepository::FullCategoryList(znRepositoryCategoryList& list) {
  if (!useService) return true;
  auto connection = Connect();
  if (!connection) return false;
  return FetchCategoryList(list, *connection,
                           wxString(kAccessPath) + "?mode=categoryList&categoryId=");
}

bool znRemoteFigureRepository::FetchCategoryList(znRepositoryCategoryList& list,
                                                 znRepositoryHTTPConnection& connection,
                                                 const wxString& path) {
  wxString reply;
  (void)connection.GetTextWithProgress(reply, path, progressGauge);
  connection.Close();
  if (reply.empty()) return false;
  parser_.Parse(reply, znRepositoryXMLParser::kCategoryMode);
  // The caller's list is cleared only once a non-empty reply has arrived, so a failed connection
  // or an empty reply leaves the earlier entries in place.
  list.clear();
  for (auto& category : parser_.Categories()) {
    if (CheckCategory(*category)) list.push_back(std::move(category));
  }
  // Moving the categories out leaves null pointers in the parser's list; clearing drops them
  // together with the rejected categories.
  parser_.Categories().clear();
  return true;
}

bool znRemoteFigureRepository::PostFigureList(znRepositoryFigureList& list, const wxString& path,
                                              const wxString& column) {
  auto connection = Connect();
  if (!connection) return false;
  connection->SetFormContentType();
  // Built from the list before FetchFigureList merges into it, so the field describes what the
  // caller already had. The form content type replaces the "text/xml" set by Connect.
  connection->AddPostField("hashes", HashesField(list, column));
  return FetchFigureList(list, *connection, path);
}

bool znRemoteFigureRepository::ListFigures(znRepositoryFigureList& list, int categoryId) {
  if (!useService) return true;
  return PostFigureList(
      list, wxString::Format("%s?mode=figureList&categoryId=%d", kAccessPath, categoryId),
      "hashCode");
}

bool znRemoteFigureRepository::Search(znRepositoryFigureList& list, const wxString& query) {
  if (!useService) return true;
  // Escaped, so that the "+" and "=" of the base64 arrive as they were sent.
  return PostFigureList(list, "/tessalySearch.php?q=" + UrlEncode(Base64Codec::EncodeText(query)),
                        "A.hashCode");
}

bool znRemoteFigureRepository::FetchFigureList(znRepositoryFigureList& list,
                                               znRepositoryHTTPConnection& connection,
                                               const wxString& path) {
  wxString reply;
  const HttpReplyStatus status = connection.GetTextWithProgress(reply, path, progressGauge);
  // Filled before the status is tested, so the gauge also ends at 100 after a failed request.
  SetGaugeFull();
  if (!status.Ok()) return false;
  connection.Close();
  if (reply.empty()) return false;
  parser_.Parse(reply, znRepositoryXMLParser::kFigureMode);
  znRepositoryFigureList received;
  for (auto& figure : parser_.Figures()) {
    if (CheckFigure(*figure)) received.push_back(std::move(figure));
  }
  parser_.Figures().clear();

  const std::size_t known = list.size();
  for (auto& service : received) {
    // Compares a received figure with the caller's entries until one takes it over; the test of
    // service ends the search then, because the move below leaves it null.
    for (std::size_t i = 0; i < known && service; ++i) {
      znRepositoryFigure& listed = *list[i];
      if (listed.name != service->name) continue;
      if (listed.userCreated) {
        // The received figure is not consumed here, so it is appended later: a user's "Cone"
        // becomes "Cone (local)" and the library's "Cone" joins the list.
        listed.name += " (local)";
      } else {
        // Destroys the old entry that listed refers to, so listed must not be used after this.
        list[i] = std::move(service);
      }
    }
  }
  for (auto& service : received) {
    if (!service) continue;
    DecodeTexts(*service);
    // Checked a second time because decoding can bring in characters the first check could not
    // see: "A&#x02f;B" passes as received but decodes to "A/B", and is dropped.
    if (CheckFigure(*service)) list.push_back(std::move(service));
  }
  return true;
}

bool znRemoteFigureRepository::GetFigureWithId(std::unique_ptr<znRepositoryFigure>& figure,
                                               int id) {
  if (!useService) return true;
  auto connection = Connect();
  if (!connection) return false;
  wxString reply;
  (void)connection->GetTextWithProgress(
      reply, wxString::Format("%s?mode=figureData&figureId=%d", kAccessPath, id), progressGauge);
  connection->Close();
  SetGaugeFull();
  if (reply.empty()) return false;
  parser_.Parse(reply, znRepositoryXMLParser::kFigureMode);
  std::unique_ptr<znRepositoryFigure> first;
  // Only the first figure of the reply is used; clearing the parser afterwards discards the
  // others.
  if (!parser_.Figures().empty()) first = std::move(parser_.Figures().front());
  parser_.Figures().clear();
  // A detail without the figure's document could be shown but never imported.
  if (!first || !first->clipboardData || first->clipboardData->GetSize() == 0) return false;
  DecodeTexts(*first);
  if (!CheckFigure(*first)) return false;
  // The caller's pointer is replaced only after all checks have passed, so every failure leaves
  // its figure as it was.
  figure = std::move(first);
  return true;
}
