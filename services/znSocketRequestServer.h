// The socket request server: the loopback listener, its connections, and each request's framing,
// parse and reply, all on the GUI thread through the toolkit's socket events.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/znSocketFolder.h"
#include "services/znSocketRequestBuffer.h"

class wxDocManager;
class wxEvtHandler;
class wxSocketBase;
class wxSocketEvent;
class wxSocketServer;
class znSocketXMLHandler;

// Any program on the machine can connect, so the listener takes only loopback connections, each
// connection has a bounded buffer of its own, and at most kMaxConnections are open at once.
class znSocketRequestServer {
 public:
  // The socket event ids: the listener's and every connection's.
  static constexpr int kListenerId = 100;
  static constexpr int kConnectionId = 101;
  static constexpr std::size_t kMaxConnections = 64;
  static constexpr std::size_t kReadSize = 1024;

  // Listens on 127.0.0.1 at the port; the event handler receives the socket events and hands
  // them to OnConnection and OnInput.
  znSocketRequestServer(wxEvtHandler* eventHandler, unsigned short port, wxDocManager* manager,
                        const znSocketFolder& folder);
  ~znSocketRequestServer();
  znSocketRequestServer(const znSocketRequestServer&) = delete;
  znSocketRequestServer& operator=(const znSocketRequestServer&) = delete;

  bool IsListening() const;
  // The port listened on (the one the system chose for port 0); 0 when not listening.
  unsigned short Port() const;
  std::size_t ConnectionCount() const { return connections_.size(); }

  // Accepts every pending connection; one beyond the limit is closed at once.
  void OnConnection();
  // Input, output room or loss of one connection.
  void OnInput(wxSocketEvent& event);

 private:
  struct Connection {
    znSocketRequestBuffer buffer;
    // Reply bytes the connection has not taken yet.
    std::string pending;
    // Lost while a command of the server was running.
    bool lost = false;
  };

  void Listen(unsigned short port);
  void Handle(wxSocketBase* socket, int kind);
  void Close(wxSocketBase* socket);
  // Reads what has arrived and answers the complete requests, in order, until a reply waits
  // for room; false when the connection was closed.
  void Serve(wxSocketBase* socket, Connection& connection);
  // False while bytes are still waiting for room.
  bool Flush(wxSocketBase* socket, Connection& connection);

  wxEvtHandler* eventHandler_;
  std::unique_ptr<znSocketXMLHandler> handler_;
  wxSocketServer* listener_ = nullptr;
  std::map<wxSocketBase*, Connection> connections_;
  // A command may run an event loop (a question, a progress window): the events it lets
  // through wait here, in arrival order, until the command is done.
  bool serving_ = false;
  std::vector<std::pair<wxSocketBase*, int>> deferred_;
};
