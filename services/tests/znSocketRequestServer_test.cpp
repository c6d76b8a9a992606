// The socket request server driven over real loopback connections, with the toolkit's event loop
// and a document manager of figures.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/cmdproc.h>
#include <wx/docview.h>
#include <wx/image.h>
#include <wx/socket.h>

#include "document/znDoc.h"
#include "document/znDocStorage.h"
#include "fileformat/znDocFileStorage.h"
#include "services/znSocketRequestServer.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znDrawView.h"

namespace {

namespace fs = std::filesystem;

// A client on the machine: a plain socket, read without waiting while the event loop runs.
class Client {
 public:
  // The test and the server share one thread, so a blocking connect or read could wait for a
  // server that never gets to run. The descriptor is therefore non-blocking and each wait runs the
  // event loop.
  explicit Client(unsigned short port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The server accepts only while the event loop runs, so the connection is awaited with it.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      connected_ = true;
      return;
    }
    // Any other error is final and leaves the client unconnected, which tests check through
    // Connected().
    if (errno != EINPROGRESS) return;
    YieldUntil([&] {
      // A connection attempt that has ended makes the socket ready whether it succeeded or failed,
      // so the outcome is read from SO_ERROR afterwards.
      pollfd wanted{fd_, POLLOUT, 0};
      return ::poll(&wanted, 1, 0) > 0;
    });
    int error = -1;
    socklen_t size = sizeof error;
    connected_ = ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  ~Client() { ::close(fd_); }
  // A copy would close the same descriptor a second time.
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Connected() const { return connected_; }
  // All the bytes, the server reading meanwhile; false when the connection refused them.
  bool Send(const std::string& bytes) {
    // Kept outside the lambda, which runs once per turn of the event loop and has to go on where
    // the last turn stopped.
    std::size_t sent = 0;
    return YieldUntil([&] {
             while (sent < bytes.size()) {
               const ssize_t n =
                   ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
               // A full send buffer (EAGAIN) gives false, so the loop runs on and the server can
               // read. Any other error ends the wait, and the comparison of sent with the size
               // then turns it into a failure. MSG_NOSIGNAL makes a closed connection an error
               // here and not a signal that ends the test program.
               if (n <= 0) return errno != EAGAIN;
               sent += static_cast<std::size_t>(n);
             }
             return true;
           }) &&
           sent == bytes.size();
  }
  // Waits for count bytes in all; what arrived.
  std::string Receive(std::size_t count, int timeoutMs = 20000) {
    YieldUntil(
        [&] {
          Poll();
          return received_.size() >= count || closed_;
        },
        timeoutMs);
    // Bytes beyond count stay in received_ for the next call. After a timeout or a close this may
    // be fewer than count.
    std::string taken = received_.substr(0, count);
    received_.erase(0, taken.size());
    return taken;
  }
  // Reads just as many bytes as the expected reply has. The tail of a longer reply isn't noticed
  // here but turns up at the start of the next exchange, and a shorter reply is returned only
  // after the timeout or a close.
  std::string Exchange(const std::string& request, const std::string& expected) {
    if (!Send(request)) return "(not sent)";
    return Receive(expected.size());
  }
  // Whether nothing at all arrives while the loop runs for the time.
  bool Silent(int ms) {
    // The condition is never true, so the whole time passes. Bytes left over from an earlier reply
    // also count as noise.
    YieldUntil([&] { return Poll(), false; }, ms);
    return received_.empty() && !closed_;
  }
  bool Closed(int timeoutMs = 20000) {
    return YieldUntil([&] { return Poll(), closed_; }, timeoutMs);
  }

 private:
  // Takes everything that has arrived and returns without waiting.
  void Poll() {
    char bytes[4096];
    while (true) {
      const ssize_t n = ::recv(fd_, bytes, sizeof bytes, 0);
      if (n > 0) {
        received_.append(bytes, static_cast<std::size_t>(n));
        continue;
      }
      // Zero bytes mean that the server closed the connection. EAGAIN just means nothing is there
      // yet and EINTR that a signal came in between, so both leave it open for the next Poll.
      if (n == 0 || (errno != EAGAIN && errno != EINTR)) closed_ = true;
      return;
    }
  }

  int fd_ = -1;
  bool connected_ = false;
  bool closed_ = false;
  // Bytes that have arrived but that no Receive has taken yet.
  std::string received_;
};

// Attributes are put in as given, without escaping, so more must begin with a blank and be valid
// XML. The end tag is written out because "/>" doesn't end a request.
std::string Request(const std::string& source, const std::string& type,
                    const std::string& more = "") {
  return "<command source=\"" + source + "\" type=\"" + type + "\"" + more + "></command>";
}

// Runs a server for the test's document manager, confined to a temporary folder. The tests act as
// clients, while the event loop that their waits run brings the connections and input to the
// server.
class SocketRequestServerTest : public ViewWindowTest {
 protected:
  void SetUp() override {
    ViewWindowTest::SetUp();
    // A failed assertion in the base class only returns from its own SetUp, so it has to be
    // checked for here.
    if (HasFatalFailure()) return;
    // Image handlers are global to the program, so they are added only if no earlier test has done
    // so.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
    previousStorage_ = znDocFileStorage::InstallForProgram();
    // A template registers itself with the manager, which owns it from then on; that is why the
    // pointer isn't kept.
    new wxDocTemplate(manager, "Figure file", "*.vq", "", "vq", "znDoc", "znDrawView",
                      CLASSINFO(znDoc), CLASSINFO(znDrawView));
    new wxDocTemplate(manager, "Plain figure file", "*.xml", "", "xml", "znDoc", "znDrawView",
                      CLASSINFO(znDoc), CLASSINFO(znDrawView));
    // The server is looked up when an event arrives, not now, so the handlers can be bound before
    // it exists. They must be, since it gets events_ as its target.
    events_.Bind(
        wxEVT_SOCKET, [this](wxSocketEvent&) { server->OnConnection(); },
        znSocketRequestServer::kListenerId);
    events_.Bind(
        wxEVT_SOCKET, [this](wxSocketEvent& event) { server->OnInput(event); },
        znSocketRequestServer::kConnectionId);
    // Port 0 lets the system choose a free one, so test programs running at the same time don't
    // collide. The real number is read back below.
    server = std::make_unique<znSocketRequestServer>(&events_, 0, manager,
                                                     znSocketFolder(folder.Path()));
    ASSERT_TRUE(server->IsListening());
    port = server->Port();
    ASSERT_NE(port, 0);
  }
  void TearDown() override {
    // The server goes first, so no late request reaches documents that are being closed.
    server.reset();
    // An unmodified document closes without asking whether to save it.
    for (wxDocument* open : manager->GetDocumentsVector()) open->Modify(false);
    YieldPending();
    ViewWindowTest::TearDown();
    // Put back only after the base class has finished, so the documents keep the storage they were
    // used with to the end.
    znDocStorage::Install(std::move(previousStorage_));
  }
  // The saved triangle with sides a, b, c copied into the folder as name.
  void CopyTriangle(const std::string& name) {
    std::string figures;
    // A failure here ends only this function; the test itself goes on and fails when it opens the
    // file.
    ASSERT_TRUE(SourceFile("tests/figures", figures));
    fs::copy_file(fs::path(figures) / "triangle_sides.xml", folder.File(name));
  }
  std::size_t DocumentCount() const { return manager->GetDocumentsVector().size(); }

  TemporaryFolder folder;
  std::unique_ptr<znSocketRequestServer> server;
  unsigned short port = 0;

 private:
  wxEvtHandler events_;
  std::unique_ptr<znDocStorage> previousStorage_;
};

TEST_F(SocketRequestServerTest, RequestsInTurnAndInOnePacketAreAnsweredInOrder) {
  Client client(port);
  ASSERT_TRUE(client.Connected());
  const std::size_t before = DocumentCount();
  struct Case {
    std::string request, reply;
    std::size_t newDocuments;
  };
  // Sources are told apart by letter case: "Maple" is served and "maple" is not. Text that can't
  // be parsed, or that declares a document type with an entity, gets "Invalid XML" and makes no
  // document. "Invalid XML." with a full stop is a different reply, given to a well-formed Load
  // XML request without content.
  const Case cases[] = {
      {Request("Maple", "New File"), "New file created.", 1},
      {Request("maple", "New File"), "Invalid Request", 0},
      {Request("Maple", "No Such"), "Invalid Request", 0},
      {"<command type=\"New File\"></command>", "Invalid Request", 0},
      {"hello</command>", "Invalid XML", 0},
      {"<command source=\"Maple\" type=\"New File\"><</command>", "Invalid XML", 0},
      {"<!DOCTYPE command [<!ENTITY e SYSTEM \"/etc/hostname\">]><command source=\"Maple\" "
       "type=\"New File\">&e;</command>",
       "Invalid XML", 0},
      {Request("Maple", "Load XML"), "Invalid XML.", 0},
      {Request("Maple", "Get Input", " exprname=\"nope\""), "Input not found.", 0},
  };
  for (const Case& c : cases) {
    // Counted anew for each case, so newDocuments is what that request alone adds.
    const std::size_t count = DocumentCount();
    EXPECT_EQ(client.Exchange(c.request, c.reply), c.reply) << c.request;
    EXPECT_EQ(DocumentCount(), count + c.newDocuments) << c.request;
  }
  // Two requests in one packet: two replies, in order.
  const std::string both =
      Request("Maple", "Get Input", " exprname=\"nope\"") + Request("Maple", "New File");
  EXPECT_EQ(client.Exchange(both, "Input not found.New file created."),
            "Input not found.New file created.");
  // One document from the first case and one from the packet; the refused requests added none.
  EXPECT_EQ(DocumentCount(), before + 2);
  // An empty-element request is never answered and makes nothing.
  EXPECT_TRUE(client.Send("<command source=\"Maple\" type=\"New File\"/>"));
  EXPECT_TRUE(client.Silent(300));
  EXPECT_EQ(DocumentCount(), before + 2);
}

TEST_F(SocketRequestServerTest, InputsAreListedReadAndSetAsOneUndoStep) {
  CopyTriangle("triangle.xml");
  Client client(port);
  ASSERT_TRUE(client.Connected());
  ASSERT_EQ(client.Exchange(Request("Maple", "Open File", " filename=\"triangle.xml\""),
                            "File loaded successfully"),
            "File loaded successfully");
  auto* triangle = dynamic_cast<znDoc*>(manager->GetCurrentDocument());
  ASSERT_NE(triangle, nullptr);
  EXPECT_EQ(fs::path(triangle->GetFilename().ToStdString()), fs::path(folder.File("triangle.xml")));
  // The source sets the brackets of a list: square for Maple, curly for Mathematica.
  EXPECT_EQ(client.Exchange(Request("Maple", "Get Inputs"), "[a,b,c]"), "[a,b,c]");
  EXPECT_EQ(client.Exchange(Request("Mathematica", "Get Inputs"), "{a,b,c}"), "{a,b,c}");
  // Only a complete, finite number is accepted. That rules out a decimal comma, anything after the
  // number (even a blank), two signs, and values too large or too small for a double, such as
  // 1e999 and 1e-999. A blank or a plus sign in front is allowed, as " +20.5" below shows.
  for (const char* bad : {"2,5", "2.5x", "1e999", "1e-999", "", " ", "+-2", "inf", "nan", "2 "})
    EXPECT_EQ(client.Exchange(Request("Maple", "Set Input",
                                      std::string(" exprname=\"a\" value=\"") + bad + "\""),
                              "Invalid Input Value."),
              "Invalid Input Value.")
        << bad;
  // None of the refused values has changed the input.
  EXPECT_EQ(client.Exchange(Request("Maple", "Get Input", " exprname=\"a\""), "22.000000"),
            "22.000000");
  // Taken after the refused values, so the comparison below covers the accepted one alone.
  const std::size_t steps = triangle->storedSteps.size();
  EXPECT_EQ(client.Exchange(Request("Maple", "Set Input", " exprname=\"a\" value=\" +20.5\""),
                            "Input updated"),
            "Input updated");
  EXPECT_EQ(client.Exchange(Request("Maple", "Get Input", " exprname=\"a\""), "20.500000"),
            "20.500000");
  ASSERT_EQ(triangle->storedSteps.size(), steps + 1);
  EXPECT_EQ(triangle->storedSteps.back(), "Set Input");
  // A single undo must bring back 22, so the change may not be spread over several steps.
  ASSERT_TRUE(triangle->GetCommandProcessor()->Undo());
  EXPECT_EQ(client.Exchange(Request("Maple", "Get Input", " exprname=\"a\""), "22.000000"),
            "22.000000");
  // The exact angle at A, named as the figure names it.
  const std::string outputs = client.Exchange(Request("Maple", "Get Outputs"), "[z[1]]");
  EXPECT_EQ(outputs, "[z[1]]");
  // Only the first six bytes are taken. The rest of the reply stays in the client, where the next
  // line reads on, so no further exchange can follow on this connection.
  const std::string mathml =
      client.Exchange(Request("MathML", "Get Output", " exprname=\"z[1]\""), "<math>");
  EXPECT_EQ(mathml, "<math>");
  EXPECT_EQ(client.Receive(11), "<semantics>");
}

TEST_F(SocketRequestServerTest, EachConnectionHasItsOwnBoundedBuffer) {
  Client first(port), second(port);
  ASSERT_TRUE(first.Connected() && second.Connected());
  // The input doesn't exist, so this request can be repeated at will: it gets an answer and
  // changes nothing.
  const std::string request = Request("Maple", "Get Input", " exprname=\"nope\"");
  // Half a request on one connection is never the start of another's.
  ASSERT_TRUE(first.Send(request.substr(0, 20)));
  EXPECT_EQ(second.Exchange(request, "Input not found."), "Input not found.");
  EXPECT_TRUE(first.Silent(100));
  EXPECT_EQ(first.Exchange(request.substr(20), "Input not found."), "Input not found.");
  // Text past the cap with no end tag closes that connection only.
  EXPECT_TRUE(first.Send("<command source=\"Maple\" type=\"" +
                         std::string(znSocketRequestBuffer::kMaxPendingText + 1024, 'x')));
  EXPECT_TRUE(first.Closed());
  EXPECT_EQ(second.Exchange(request, "Input not found."), "Input not found.");
  // At most so many connections: the next one is closed at once.
  std::vector<std::unique_ptr<Client>> clients;
  // The second client is still connected and counts as one; the first no longer does, as the
  // server closed it.
  while (clients.size() + 1 < znSocketRequestServer::kMaxConnections)
    clients.push_back(std::make_unique<Client>(port));
  // The system completes a connection before the server accepts it, so a connected client may not
  // be counted yet. Without this wait the extra client could be accepted within the limit.
  ASSERT_TRUE(YieldUntil(
      [&] { return server->ConnectionCount() == znSocketRequestServer::kMaxConnections; }));
  Client extra(port);
  EXPECT_TRUE(extra.Closed());
  // Turning the extra client away doesn't disturb the connections already there.
  EXPECT_EQ(clients.back()->Exchange(request, "Input not found."), "Input not found.");
}

TEST_F(SocketRequestServerTest, ABytePerTenMillisecondsIsAnsweredWhileTheWindowIdles) {
  Client client(port);
  ASSERT_TRUE(client.Connected());
  int idles = 0;
  // Named because Unbind needs the very same object that was bound.
  const auto count = [&](wxIdleEvent& event) {
    ++idles;
    // Skipping lets the window's own idle handling go on as usual.
    event.Skip();
  };
  frame->Bind(wxEVT_IDLE, count);
  const std::string request = Request("Maple", "Get Input", " exprname=\"nope\"");
  for (char byte : request) {
    ASSERT_TRUE(client.Send(std::string(1, byte)));
    // Waits the full ten milliseconds with the event loop running, so nearly every byte reaches
    // the server as a read of its own.
    YieldUntil([] { return false; }, 10);
  }
  EXPECT_EQ(client.Receive(16), "Input not found.");
  // The handler refers to a local counter, so it must be gone before the test returns.
  frame->Unbind(wxEVT_IDLE, count);
  // A server that waited for the rest of the request would leave the window no idle time.
  EXPECT_GT(idles, 0);
}

TEST_F(SocketRequestServerTest, FilesAreOpenedSavedAndDrawnOnlyInsideTheFolder) {
  TemporaryFolder outside;
  CopyTriangle("triangle.xml");
  fs::copy_file(folder.File("triangle.xml"), outside.File("far.xml"));
  // One link to a file and one to a folder, both leading outside, so neither way of following a
  // link is missed.
  ASSERT_EQ(::symlink(outside.File("far.xml").c_str(), folder.File("link.xml").c_str()), 0);
  ASSERT_EQ(::symlink(outside.Path().c_str(), folder.File("linked").c_str()), 0);
  // This has a figure's extension but isn't a figure, so saving must refuse to replace it.
  folder.Write("notes.vq", "my notes");
  Client client(port);
  ASSERT_TRUE(client.Connected());
  struct Case {
    std::string type, name, reply;
  };
  // A refused name gets the same reply as a missing file. Saving is refused outside the folder,
  // over a file that isn't a figure and under another extension; a picture needs a JPEG extension,
  // so "p.png" and "notes.vq" fail even inside the folder.
  const Case cases[] = {
      {"Open File", "/etc/passwd", "File does not exist"},
      {"Open File", outside.File("far.xml"), "File does not exist"},
      {"Open File", "link.xml", "File does not exist"},
      {"Open File", "linked/far.xml", "File does not exist"},
      {"Open File", "../x.xml", "File does not exist"},
      {"Open File", folder.Path(), "File does not exist"},
      {"Open File", "missing.vq", "File does not exist"},
      {"Save File As", "../x.vq", "File could not be saved."},
      {"Save File As", outside.File("x.vq"), "File could not be saved."},
      {"Save File As", "linked/x.vq", "File could not be saved."},
      {"Save File As", "notes.vq", "File could not be saved."},
      {"Save File As", "figure.txt", "File could not be saved."},
      {"Get Image", "p.png", "Image could not be created."},
      {"Get Image", "linked/p.jpg", "Image could not be created."},
      {"Get Image", "notes.vq", "Image could not be created."},
  };
  const std::size_t count = DocumentCount();
  // A refused save must not leave the document with the new name or title.
  const wxString name = document->GetFilename(), title = document->GetTitle();
  for (const Case& c : cases)
    EXPECT_EQ(client.Exchange(Request("Maple", c.type, " filename=\"" + c.name + "\""), c.reply),
              c.reply)
        << c.type << " " << c.name;
  EXPECT_EQ(DocumentCount(), count);
  EXPECT_EQ(document->GetFilename(), name);
  EXPECT_EQ(document->GetTitle(), title);
  EXPECT_EQ(folder.Read("notes.vq"), "my notes");
  std::vector<std::string> outsideFiles;
  for (const auto& entry : fs::directory_iterator(outside.Path()))
    outsideFiles.push_back(entry.path().filename().string());
  // Neither a save nor a picture got out through the links or an absolute path.
  EXPECT_EQ(outsideFiles, std::vector<std::string>{"far.xml"});
  EXPECT_FALSE(fs::exists(folder.File("p.png")));

  // Inside the folder: saved as a figure under its new title, drawn as a JPEG picture.
  EXPECT_EQ(client.Exchange(Request("Maple", "Save File As", " filename=\"x\\y.vq\""),
                            "File saved Successfully"),
            "File saved Successfully");
  EXPECT_EQ(document->GetTitle(), "x\\y.vq");
  // A reply doubles its backslashes, so the file x\y.vq is listed as x\\y.vq.
  EXPECT_EQ(client.Exchange(Request("Maple", "Get Files"), "[\"" + folder.Path() + "/x\\\\y.vq\"]"),
            "[\"" + folder.Path() + "/x\\\\y.vq\"]");
  const std::string saved = folder.Read("x\\y.vq");
  // Guards the index below against an empty file.
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(saved[0]), 0x78);
  // Saving over a figure is allowed.
  EXPECT_EQ(client.Exchange(Request("Maple", "Save File As", " filename=\"x\\y.vq\""),
                            "File saved Successfully"),
            "File saved Successfully");
  EXPECT_EQ(client.Exchange(Request("Maple", "Get Image", " filename=\"p.jpg\""),
                            "Image succesfully created."),
            "Image succesfully created.");
  const std::string picture = folder.Read("p.jpg");
  ASSERT_GE(picture.size(), 3u);
  // The three bytes that a JPEG file starts with.
  EXPECT_EQ(picture.substr(0, 3), "\xFF\xD8\xFF");
  // The second time the picture is already there and may be drawn over.
  EXPECT_EQ(client.Exchange(Request("Maple", "Get Image", " filename=\"p.jpg\""),
                            "Image succesfully created."),
            "Image succesfully created.");
  // Open File of an open figure in other letter case brings it to the front.
  EXPECT_EQ(client.Exchange(Request("Maple", "New File"), "New file created."),
            "New file created.");
  EXPECT_EQ(client.Exchange(Request("Maple", "Open File", " filename=\"X\\Y.VQ\""),
                            "File loaded successfully"),
            "File loaded successfully");
  // The new document had become the current one, so this shows that the open figure came back to
  // the front. No file has the upper-case name; the request is matched with the open document.
  EXPECT_EQ(manager->GetCurrentDocument(), document);
}

}  // namespace
