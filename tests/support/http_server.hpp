#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// A small HTTP server on 127.0.0.1, on a free port, for the tests of what the game fetches. Each path answers its
// body whole, slowly, or cut off; a path it does not know answers 404. It answers one request at a time.
class HttpServer {
public:
    enum class Pace { Whole, Slow, CutOff };
    struct Answer {
        std::string body;
        Pace pace = Pace::Whole;
    };

    HttpServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 16);
        thread_ = std::thread([this] { Serve(); });
    }
    ~HttpServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Set(const std::string& path, Answer answer) {
        std::scoped_lock lock(mutex_);
        answers_[path] = std::move(answer);
    }
    void Remove(const std::string& path) {
        std::scoped_lock lock(mutex_);
        answers_.erase(path);
    }
    int Requests(const std::string& path) {
        std::scoped_lock lock(mutex_);
        return counts_[path];
    }

private:
    void Serve() {
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            Reply(client);
        }
    }

    void Reply(int client) {
        std::string request;
        char buffer[2048];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        std::optional<Answer> answer;
        {
            std::scoped_lock lock(mutex_);
            ++counts_[path];
            if (const auto found = answers_.find(path); found != answers_.end()) answer = found->second;
        }
        if (!answer) {
            Send(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            Send(client, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer->body.size()) +
                             "\r\nConnection: close\r\n\r\n");
            const std::string& body = answer->body;
            const std::size_t end = answer->pace == Pace::CutOff ? body.size() / 2 : body.size();
            const std::size_t piece = answer->pace == Pace::Slow ? std::max<std::size_t>(1, body.size() / 40) : end;
            for (std::size_t at = 0; at < end && !stopping_; at += piece) {
                if (!Send(client, body.substr(at, std::min(piece, end - at)))) break;
                if (answer->pace == Pace::Slow) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        close(client);
    }

    static bool Send(int client, const std::string& bytes) {
        return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> counts_;
};
