// The socket request server: listener, connections, framing and replies.
#include "services/znSocketRequestServer.h"

#include <wx/socket.h>

#include "services/znSocketReply.h"
#include "services/znSocketXMLHandler.h"

znSocketRequestServer::znSocketRequestServer(wxEvtHandler* eventHandler, unsigned short port,
                                             wxDocManager* manager, const znSocketFolder& folder)
    : eventHandler_(eventHandler), handler_(std::make_unique<znSocketXMLHandler>(manager, folder)) {
  Listen(port);
}

znSocketRequestServer::~znSocketRequestServer() {
  // The connections would send their events to a handler that is going.
  while (!connections_.empty()) Close(connections_.begin()->first);
  if (listener_) listener_->Destroy();
}

void znSocketRequestServer::Listen(unsigned short port) {
  wxIPV4address address;
  address.Hostname("127.0.0.1");
  address.Service(port);
  listener_ = new wxSocketServer(address, wxSOCKET_NONE);
  if (!listener_->IsOk()) {
    listener_->Destroy();
    listener_ = nullptr;
    return;
  }
  listener_->SetEventHandler(*eventHandler_, kListenerId);
  listener_->SetNotify(wxSOCKET_CONNECTION_FLAG);
  listener_->Notify(true);
}

bool znSocketRequestServer::IsListening() const {
  return listener_ != nullptr;
}

unsigned short znSocketRequestServer::Port() const {
  wxIPV4address local;
  if (!listener_ || !listener_->GetLocal(local)) return 0;
  return local.Service();
}

void znSocketRequestServer::OnConnection() {
  if (!listener_) return;
  while (wxSocketBase* socket = listener_->Accept(false)) {
    if (connections_.size() >= kMaxConnections) {
      socket->Destroy();
      continue;
    }
    connections_[socket];
    socket->SetFlags(wxSOCKET_NOWAIT);
    socket->SetEventHandler(*eventHandler_, kConnectionId);
    socket->SetNotify(wxSOCKET_INPUT_FLAG | wxSOCKET_LOST_FLAG);
    socket->Notify(true);
  }
}

void znSocketRequestServer::Close(wxSocketBase* socket) {
  connections_.erase(socket);
  socket->Notify(false);
  socket->Destroy();
}

void znSocketRequestServer::OnInput(wxSocketEvent& event) {
  wxSocketBase* socket = event.GetSocket();
  const int kind = event.GetSocketEvent();
  if (serving_) {
    const auto found = connections_.find(socket);
    if (found != connections_.end() && kind == wxSOCKET_LOST) found->second.lost = true;
    deferred_.emplace_back(socket, kind);
    return;
  }
  serving_ = true;
  Handle(socket, kind);
  while (!deferred_.empty()) {
    const auto [next, nextKind] = deferred_.front();
    deferred_.erase(deferred_.begin());
    Handle(next, nextKind);
  }
  serving_ = false;
}

void znSocketRequestServer::Handle(wxSocketBase* socket, int kind) {
  const auto found = connections_.find(socket);
  // An event that was queued before its connection was closed.
  if (found == connections_.end()) return;
  if (found->second.lost || kind == wxSOCKET_LOST) {
    Close(socket);
    return;
  }
  if (kind == wxSOCKET_OUTPUT) {
    if (Flush(socket, found->second)) Serve(socket, found->second);
  } else if (kind == wxSOCKET_INPUT) {
    Serve(socket, found->second);
  }
}

void znSocketRequestServer::Serve(wxSocketBase* socket, Connection& connection) {
  // No more input events while this one is handled.
  socket->SetNotify(wxSOCKET_LOST_FLAG);
  char bytes[kReadSize];
  while (true) {
    while (!connection.buffer.HoldsRequest()) {
      socket->Read(bytes, sizeof bytes);
      const std::size_t count = socket->LastReadCount();
      if (count == 0) break;
      if (!connection.buffer.Append(bytes, count)) {
        // Text that never ends a request is no one's request.
        Close(socket);
        return;
      }
    }
    std::wstring request;
    if (!connection.buffer.TakeRequest(request)) break;
    connection.pending += znSocketReplyBytes(handler_->Answer(request));
    if (!Flush(socket, connection)) return;
  }
  socket->SetNotify(wxSOCKET_INPUT_FLAG | wxSOCKET_LOST_FLAG);
  socket->Notify(true);
}

bool znSocketRequestServer::Flush(wxSocketBase* socket, Connection& connection) {
  while (!connection.pending.empty()) {
    socket->Write(connection.pending.data(), static_cast<wxUint32>(connection.pending.size()));
    const std::size_t written = socket->LastWriteCount();
    if (written == 0) break;
    connection.pending.erase(0, written);
  }
  if (connection.pending.empty()) return true;
  // The rest goes when the connection has room again.
  socket->SetNotify(wxSOCKET_OUTPUT_FLAG | wxSOCKET_LOST_FLAG);
  socket->Notify(true);
  return false;
}
