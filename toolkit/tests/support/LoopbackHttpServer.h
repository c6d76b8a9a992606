// A stub HTTP server on 127.0.0.1 for the network tests: Python's http.server on a port of its
// own choosing, serving replies that the request's query describes and recording each request.
#pragma once

#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "toolkit/tests/support/TemporaryFolder.h"

extern char** environ;

// Query of /reply: status (200), body (hex bytes), fill=N (N bytes i % 251), encode=zlib|gzip
// (the body becomes base64 of it compressed), inflate=N (base64 of zlib of N zero bytes),
// announce=N|none (Content-Length, the body's length by default), send=N (only the first N bytes,
// then the connection closes), stream=N (N bytes, no length, in pieces). A path given a canned
// reply (`Serve`) answers with it whatever the query, the newest reply for a path winning; a
// reply served for a path with its query answers that exact target first.
inline const char* const kLoopbackHttpServerScript = R"PY(
import base64, gzip, http.server, os, sys, urllib.parse, zlib

log = open(sys.argv[1], 'a')
routes = sys.argv[2]

def canned(target):
    for key in (target, urllib.parse.urlsplit(target).path):
        name = os.path.join(routes, key.encode().hex() or '-')
        try:
            with open(name, 'rb') as f:
                status, _, body = f.read().partition(b'\n')
            return int(status), body
        except OSError:
            pass
    return None

class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def record(self, body):
        headers = ''.join('%s\n%s\n' % (k.lower(), v) for k, v in self.headers.items())
        fields = [self.command.encode(), self.path.encode(), headers.encode(), body]
        log.write(' '.join(f.hex() or '-' for f in fields) + '\n')
        log.flush()

    def do_POST(self):
        n = int(self.headers.get('Content-Length') or 0)
        self.answer(self.rfile.read(n))

    def do_GET(self):
        self.answer(b'')

    def answer(self, request_body):
        self.record(request_body)
        reply = canned(self.path)
        if reply is not None:
            try:
                self.send_response(reply[0])
                self.send_header('Content-Length', str(len(reply[1])))
                self.end_headers()
                self.wfile.write(reply[1])
                self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                pass
            return
        q = {k: v[-1] for k, v in urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query).items()}
        body = bytes.fromhex(q.get('body', ''))
        if 'fill' in q:
            body = bytes(i % 251 for i in range(int(q['fill'])))
        if q.get('encode') == 'zlib':
            body = base64.b64encode(zlib.compress(body))
        if q.get('encode') == 'gzip':
            body = base64.b64encode(gzip.compress(body))
        if 'inflate' in q:
            body = base64.b64encode(zlib.compress(bytes(int(q['inflate'])), 9))
        try:
            self.send_response(int(q.get('status', '200')))
            announce = q.get('announce', str(len(body)))
            if 'stream' in q:
                announce = 'none'
            if announce != 'none':
                self.send_header('Content-Length', announce)
            self.end_headers()
            if 'stream' in q:
                left = int(q['stream'])
                while left > 0:
                    piece = min(left, 65536)
                    self.wfile.write(bytes(piece))
                    left -= piece
            else:
                self.wfile.write(body[:int(q.get('send', len(body)))])
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass

server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  LoopbackHttpServer() {
    folder_.Write("stub.py", kLoopbackHttpServerScript);
    const std::string script = folder_.File("stub.py");
    log_ = folder_.File("requests.log");
    routes_ = folder_.File("routes");
    mkdir(routes_.c_str(), 0700);
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {"python3", "-u", script, log_, routes_};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FILE* portLine = fdopen(out[0], "r");
    if (portLine && std::fscanf(portLine, "%d", &port_) != 1) port_ = 0;
    if (portLine) std::fclose(portLine);
  }
  ~LoopbackHttpServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
  }

  // Every later request whose path (the target without its query) is `path` gets `body` with
  // `status`, or only the request of that exact target when `path` has a query; the file is written
  // whole before it is renamed into place, so a request never sees half of it.
  void Serve(const std::string& path, const std::string& body, int status = 200) {
    std::string name;
    static const char* const kDigits = "0123456789abcdef";
    for (unsigned char c : path) {
      name.push_back(kDigits[c >> 4]);
      name.push_back(kDigits[c & 15]);
    }
    if (name.empty()) name = "-";
    const std::string target = routes_ + "/" + name;
    const std::string partial = target + ".part";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out << status << '\n' << body;
    }
    std::rename(partial.c_str(), target.c_str());
  }

  // The requests received so far, oldest first (read from the server's log).
  std::vector<Request> Requests() const {
    std::vector<Request> requests;
    std::ifstream in(log_);
    std::string method, target, headers, body;
    while (in >> method >> target >> headers >> body) {
      Request request{FromHex(method), FromHex(target), {}, FromHex(body)};
      const std::string lines = FromHex(headers);
      std::size_t at = 0;
      while (at < lines.size()) {
        const std::size_t nameEnd = lines.find('\n', at);
        const std::size_t valueEnd = lines.find('\n', nameEnd + 1);
        request.headers[lines.substr(at, nameEnd - at)] =
            lines.substr(nameEnd + 1, valueEnd - nameEnd - 1);
        at = valueEnd + 1;
      }
      requests.push_back(std::move(request));
    }
    return requests;
  }

 private:
  static std::string FromHex(const std::string& hex) {
    std::string bytes;
    if (hex == "-") return bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
      bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
  }

  TemporaryFolder folder_;
  std::string log_;
  std::string routes_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A loopback port that was bound and closed again, so that nothing listens on it.
inline int ClosedLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}
