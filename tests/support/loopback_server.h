#pragma once

#include <httplib.h>

#include <thread>

namespace Quorvane {

/// A real server on a free loopback port. Give it its handlers, then `Start` it.
template <class Server = httplib::Server>
class LoopbackServer : public Server {
public:
    using Server::Server;

    ~LoopbackServer() override {
        this->stop();
        if (thread_.joinable())
            thread_.join();
    }

    /// Returns the base address, without a slash at its end.
    std::string Start() {
        this->set_keep_alive_max_count(1);
        const int port = this->bind_to_any_port("127.0.0.1");
        if (port < 0)
            throw std::runtime_error("no loopback port is free");
        thread_ = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running())
            std::this_thread::yield();
        const std::string scheme = std::is_same_v<Server, httplib::Server> ? "http" : "https";
        return scheme + "://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread thread_;
};

} // namespace Quorvane
