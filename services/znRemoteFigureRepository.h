// The online figure library over HTTP: one connection and one request per operation.
#pragma once

#include "services/znAbstractFigureRepository.h"
#include "services/znRepositoryXMLParser.h"

class wxGauge;
class znRepositoryHTTPConnection;

// Inert until useService is set. Replies are checked before they reach a list: a name holding
// "/" or a control character, or a malformed path, drops its object; names are cut at
// kMaxNameLength characters, headers and footers at kMaxTextLength.
class znRemoteFigureRepository : public znAbstractFigureRepository {
 public:
  static constexpr std::size_t kMaxNameLength = 256;
  static constexpr std::size_t kMaxTextLength = 64 * 1024;

  znRemoteFigureRepository();
  ~znRemoteFigureRepository() override;

  bool ListCategories(znRepositoryCategoryList& list, int parentId) override;
  // Takes the listed figures as the ones the caller has; the reply's figures replace same-named
  // library entries in place and stand beside same-named user figures, marked " (local)".
  bool ListFigures(znRepositoryFigureList& list, int categoryId) override;
  bool GetFigureWithId(std::unique_ptr<znRepositoryFigure>& figure, int id) override;
  bool Search(znRepositoryFigureList& list, const wxString& query) override;
  // True when the service answers with a text.
  virtual bool TestConnection();
  virtual bool FullCategoryList(znRepositoryCategoryList& list);

  wxGauge* progressGauge = nullptr;
  bool useService = false;

 protected:
  // The reply readers the operations end with, on a connected connection.
  virtual bool FetchCategoryList(znRepositoryCategoryList& list,
                                 znRepositoryHTTPConnection& connection, const wxString& path);
  virtual bool FetchFigureList(znRepositoryFigureList& list, znRepositoryHTTPConnection& connection,
                               const wxString& path);

 private:
  // A connected connection with the request's content type, or null.
  std::unique_ptr<znRepositoryHTTPConnection> Connect();
  bool PostFigureList(znRepositoryFigureList& list, const wxString& path, const wxString& column);
  void SetGaugeFull();

  znRepositoryXMLParser parser_;
};
