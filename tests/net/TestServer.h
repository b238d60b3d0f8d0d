/*
 * Plays the web server for tests by sending prepared answers to real sockets. The constructor is
 * listening before it returns, so url() can be used at once. A connection's request is read to the
 * end of its headers and counted, then its exact path picks the Handler that writes the answer;
 * the static methods build such handlers. Connection threads read routes_ without a lock because
 * it does not change after construction, while stop_ and requests_ are atomic and mutex_ guards
 * connections_. On destruction stop_ is raised, and the waiting loops notice it within about 20
 * ms.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the network tests: one thread accepts, one thread per
// connection answers from a table of paths. Every answer closes its connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class TestServer {
public:
    // Writes the whole answer to the connection; `stop` turns true when the server shuts down.
    using Handler = std::function<void(int fd, const std::atomic<bool>& stop)>;

    explicit TestServer(std::map<std::string, Handler> routes) : routes_(std::move(routes)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listen_ < 0) throw std::runtime_error("test server: no socket");
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the kernel for a free port, so servers in parallel tests do not collide;
        // getsockname then reads the choice.
        addr.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0)
            throw std::runtime_error("test server: cannot listen");
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, because the thread uses the listening socket and the routes straight away.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~TestServer() {
        stop_ = true;
        // The acceptor is joined first, so no connection can be added while the others are joined.
        // The listening socket is closed once nobody polls it.
        acceptor_.join();
        std::lock_guard lock(mutex_);
        for (auto& t : connections_) t.join();
        ::close(listen_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }
    int requests() const { return requests_; }

    static void sendAll(int fd, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error return; otherwise SIGPIPE would end the test process.
            ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += size_t(n);
        }
    }

    // A complete answer with a length; `extra` holds further header lines, each ending in \r\n.
    static Handler respond(int status, std::string body, std::string extra = {}) {
        // Captures copies, since the handler runs long after respond has returned.
        return [=](int fd, const std::atomic<bool>&) {
            sendAll(fd, "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n" + extra + "\r\n" + body);
        };
    }

    static Handler redirect(std::string location) { return respond(302, "", "Location: " + location + "\r\n"); }

    // Takes the request and then says nothing until the client gives up or the server stops.
    static Handler silent() {
        return [](int fd, const std::atomic<bool>& stop) {
            while (!stop) {
                pollfd p{fd, POLLIN, 0};
                // Waits in short steps so that a stop is noticed. Whatever the client sends is
                // thrown away, and a closed connection ends the wait.
                if (::poll(&p, 1, 20) > 0) {
                    char b[256];
                    if (::recv(fd, b, sizeof b, 0) <= 0) return;
                }
            }
        };
    }

    // A chunked body of `total` bytes, sent as long as the client keeps reading.
    static Handler chunked(size_t total) {
        return [=](int fd, const std::atomic<bool>& stop) {
            sendAll(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
            const std::string piece(16 * 1024, 'x');
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            // Only whole pieces are sent, so a total that is no multiple of 16384 is rounded up. 4
            // MiB makes 256 pieces.
            for (size_t sent = 0; sent < total && !stop; sent += piece.size()) {
                std::string chunk = size + piece + "\r\n";
                if (::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) return;
            }
            // A chunk of length zero marks the end of the body.
            sendAll(fd, "0\r\n\r\n");
        };
    }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // A plain accept would block until the next client and keep the destructor waiting in
            // join.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, fd] {
                serve(fd);
                ::close(fd);
            });
        }
    }

    void serve(int fd) {
        std::string request;
        // The headers may arrive in several parts, so they are gathered until the blank line that
        // ends them.
        while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char b[1024];
            ssize_t n = ::recv(fd, b, sizeof b, 0);
            if (n <= 0) return;
            request.append(b, size_t(n));
        }
        // Counted before the answer goes out, so a client that has its answer is already included
        // in requests().
        ++requests_;
        size_t a = request.find(' '), b = request.find(' ', a + 1);
        // For "GET /list.xml HTTP/1.1" the spaces are at 3 and 13, which gives the 9 characters
        // from position 4: /list.xml.
        std::string path = a == std::string::npos || b == std::string::npos ? "" : request.substr(a + 1, b - a - 1);
        auto it = routes_.find(path);
        if (it == routes_.end()) respond(404, "not here")(fd, stop_);
        else it->second(fd, stop_);
        ::shutdown(fd, SHUT_WR);
    }

    std::map<std::string, Handler> routes_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    // Finished threads stay here until the destructor joins them.
    std::vector<std::thread> connections_;
};

}  // namespace testing_support
