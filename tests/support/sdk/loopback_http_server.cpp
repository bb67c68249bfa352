/*
 * Accepts connections on one background thread and answers one request on each. `Accept` starts an
 * `Answer` coroutine per connection, which reads the request, asks `ReplyTo` for the reply and
 * writes what `Render` makes of it. Scripts, fallback and recorded requests are shared with the
 * test's thread under `Mutex`.
 */
#include "tests/support/sdk/loopback_http_server.h"

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>
#include <deque>
#include <map>
#include <sstream>
#include <thread>

namespace Vantor {
namespace {

using asio::use_awaitable;
using asio::ip::tcp;

// Fills in everything but the body, which the caller reads once it knows the length.
ReceivedHttpRequest ParseHead(const std::string& head) {
    ReceivedHttpRequest request;
    std::istringstream lines(head);
    std::string line;
    lines >> request.Method >> request.Path;
    std::getline(lines, line);
    // Each read stops at the carriage return, and `std::ws` then swallows the line feed. At the
    // blank line that ends the head it swallows everything left, so the next read fails and the
    // loop ends.
    while (std::getline(lines >> std::ws, line, '\r')) {
        const size_t colon = line.find(": ");
        if (colon != std::string::npos) request.Headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }
    return request;
}

std::string Render(const HttpReply& reply, bool withBody) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.StatusCode) + (reply.StatusCode < 400 ? " OK" : " Error");
    // Gives the full length even when only half is sent: of a 10-byte body the client gets 5 bytes
    // and is left expecting 5 more.
    text += "\r\nConnection: close\r\nContent-Length: " + std::to_string(reply.Body.size()) + "\r\n";
    for (const auto& [name, value] : reply.Headers) text += name + ": " + value + "\r\n";
    text += "\r\n";

    const bool isWhole = reply.Misbehaviour == HttpMisbehaviour::None;
    // A HEAD request gets the same headers, length included, but no body.
    if (withBody) text += reply.Body.substr(0, isWhole ? reply.Body.size() : reply.Body.size() / 2);
    return text;
}

} // namespace

struct LoopbackHttpServer::Listener {
    explicit Listener(int port) : Acceptor(Context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}) {}

    // Each answer is a coroutine of its own, so a connection that stalls does not keep the next
    // one waiting.
    asio::awaitable<void> Accept() {
        while (true) asio::co_spawn(Context, Answer(co_await Acceptor.async_accept(use_awaitable)), asio::detached);
    }

    asio::awaitable<void> Answer(tcp::socket socket) {
        std::string input;
        // May read past the blank line, so `input` can already hold some or all of the body.
        const size_t headSize =
            co_await asio::async_read_until(socket, asio::dynamic_buffer(input), "\r\n\r\n", use_awaitable);
        ReceivedHttpRequest request = ParseHead(input.substr(0, headSize));
        // A missing length counts as 0. With a head of 80 bytes and a length of 20, `size` is 100;
        // if 90 bytes are in, the read below fetches 10 and stops, because the buffer may not grow
        // beyond `size`.
        const size_t size = headSize + std::stoul(FindHeader(request.Headers, "Content-Length").value_or("0"));
        if (input.size() < size) co_await asio::async_read(socket, asio::dynamic_buffer(input, size), use_awaitable);
        request.Body = input.substr(headSize);

        const HttpReply reply = ReplyTo(request);
        if (reply.Misbehaviour != HttpMisbehaviour::NeverAnswer) {
            const std::string output = Render(reply, request.Method != "HEAD");
            co_await asio::async_write(socket, asio::buffer(output), use_awaitable);
        }
        // In the other cases the coroutine ends here, and destroying the socket closes the
        // connection.
        if (reply.Misbehaviour == HttpMisbehaviour::NeverAnswer ||
            reply.Misbehaviour == HttpMisbehaviour::StallInBody) {
            // Ends when the client gives up.
            co_await asio::async_read(socket, asio::dynamic_buffer(input), use_awaitable);
        }
    }

    HttpReply ReplyTo(const ReceivedHttpRequest& request) {
        std::unique_lock lock(Mutex);
        // Recorded before a reply is chosen, so requests that are never answered show up too.
        Requests.push_back(request);
        // Cuts off the query: "/a?x=1" uses the script for "/a".
        const auto script = Scripts.find(request.Path.substr(0, request.Path.find('?')));
        if (script == Scripts.end() || script->second.empty()) {
            // Copied under the lock and called without it, so that the handler may itself call
            // `Script` or `Requests` without a deadlock.
            const Handler fallback = Fallback;
            lock.unlock();
            return fallback ? fallback(request) : HttpReply{.StatusCode = 404};
        }

        HttpReply reply = script->second.front();
        // Keeps the last reply: a script of A and B answers A, B, B and so on.
        if (script->second.size() > 1) script->second.pop_front();
        return reply;
    }

    // Guards the three members that follow.
    std::mutex Mutex;
    std::map<std::string, std::deque<HttpReply>> Scripts;
    Handler Fallback;
    std::vector<ReceivedHttpRequest> Requests;

    // The order of these matters: the acceptor is built on the context, and the port is read from
    // the bound acceptor, which is how port 0 becomes a real number.
    asio::io_context Context;
    tcp::acceptor Acceptor;
    const int Port = Acceptor.local_endpoint().port();
    std::thread Thread;
};

LoopbackHttpServer::LoopbackHttpServer(int port) : _listener(std::make_unique<Listener>(port)) {
    // Comes before the thread starts, because `run` returns at once when the context has no work.
    asio::co_spawn(_listener->Context, _listener->Accept(), asio::detached);
    _listener->Thread = std::thread([&context = _listener->Context] { context.run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Makes `run` return even while a stalled answer is pending; without it the join would wait
    // forever. The join must come before the listener is destroyed, as the thread uses its
    // context.
    _listener->Context.stop();
    _listener->Thread.join();
}

int LoopbackHttpServer::Port() const {
    return _listener->Port;
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

void LoopbackHttpServer::Script(const std::string& path, std::vector<HttpReply> replies) {
    const std::lock_guard lock(_listener->Mutex);
    // Replaces what is left of an earlier script. An empty list hands the path to the fallback.
    _listener->Scripts[path].assign(replies.begin(), replies.end());
}

void LoopbackHttpServer::Serve(const std::string& path, std::span<const uint8_t> body) {
    Script(path, {{.Body = std::string(body.begin(), body.end())}});
}

void LoopbackHttpServer::SetFallback(Handler handler) {
    const std::lock_guard lock(_listener->Mutex);
    _listener->Fallback = std::move(handler);
}

std::vector<ReceivedHttpRequest> LoopbackHttpServer::Requests() const {
    const std::lock_guard lock(_listener->Mutex);
    return _listener->Requests;
}

} // namespace Vantor
