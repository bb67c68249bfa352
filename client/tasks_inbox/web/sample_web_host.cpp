/*
 * Runs a small HTTP server on the loopback address that serves the sample pages and takes what
 * they post. OnConnection gathers bytes until a request is complete, and Answer then routes it by
 * path and method, replies and closes the connection. Requests that were taken are kept for
 * Accepted, and queued refusals or garbled replies let a caller provoke failures. The SampleWeb
 * functions share one Hosting service, which knows the host in use, whether given through UseHost
 * or started by EnsureServed.
 */
#include "client/tasks_inbox/web/sample_web_host.h"

#include <QTcpSocket>
#include <nlohmann/json.hpp>

#include "client/tasks_inbox/web/sample_page_texts.h"
#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/byte_text.h"

namespace Client {

using Vantor::CLog;

namespace {

constexpr uint16_t GamePort = 9340;
// Bounds the whole buffered request, headers included, and also the body length that a request may
// announce: 1,048,576 bytes.
constexpr qsizetype MaxRequestBytes = 1 << 20;
/// The pages' shared look.
constexpr std::string_view StylePath = "/sample_pages.css";

// Host is the one in use and may be borrowed. Own is filled only when EnsureServed starts a host
// itself, and Host then points into it.
struct Hosting {
    SampleWebHost* Host = nullptr;
    std::unique_ptr<SampleWebHost> Own;
    std::function<void(const std::string&)> AnswersListener;
};

void TellAnswersTaken(const std::string& path) {
    // A copy: the listener may replace itself.
    const std::function<void(const std::string&)> listener = Engine::Service<Hosting>().AnswersListener;
    if (listener) listener(path);
}

struct Page {
    std::string File;
    /// The language that the address names, as the support service's pages do; else the browser's is asked.
    std::string Language;
    /// For a page that several addresses share: whose texts fill it.
    std::string Texts;
};

// An empty File means that no page lives at the path. "/support/faq/de" gives the help page in
// "de" if the table has that language, and otherwise the same page with Language empty.
Page PageAt(const std::string& path) {
    if (path == "/survey.html") return {"sample_survey"};
    if (path == "/news.html") return {"sample_news"};
    if (path == "/personality.html") return {"sample_personality"};
    struct Folder {
        std::string_view Path;
        const char* File;
        const char* Texts = "";
    };
    for (const Folder& folder :
         {Folder{"/support/faq/", "sample_help"}, Folder{"/support/chat/", "sample_support_chat"},
          Folder{"/legal/privacy/", "sample_legal", "Privacy"}, Folder{"/legal/terms/", "sample_legal", "Terms"}}) {
        if (!path.starts_with(folder.Path)) continue;
        const std::string language = path.substr(folder.Path.size());
        const std::vector<std::string>& written = SamplePageTexts::Sample().Languages();
        // A language that the pages are not written in gets them in the browser's.
        return {folder.File, std::ranges::find(written, language) != written.end() ? language : std::string(),
                folder.Texts};
    }
    return {};
}

/// The address at which a run of the game served its pages, up to the port, which follows it.
constexpr std::string_view LoopbackOrigin = "http://127.0.0.1:";
// The highest port, 65535, has five digits.
constexpr size_t LongestPort = 5;

/// Whether a host answers at the path, of an address without its query: a page, or the place of a survey's answers.
bool IsServedPath(std::string_view path) {
    return path == SampleWebHost::AnswersPath || path == SampleWebHost::PersonalityAnswersPath ||
           !PageAt(std::string(path)).File.empty();
}

// The default serves codes set from outside: a refusal with 503 goes out as "503 Error".
QByteArray Status(int code) {
    switch (code) {
        case 200: return "200 OK";
        case 401: return "401 Unauthorized";
        case 400: return "400 Bad Request";
        case 404: return "404 Not Found";
        case 405: return "405 Method Not Allowed";
        case 500: return "500 Internal Server Error";
        default: return QByteArray::number(code) + " Error";
    }
}

} // namespace

std::string SampleWebHost::Received::Header(const std::string& lowerCaseName) const {
    // Names were put in lower case when the request was read, so the argument must be in lower
    // case as well. Of a repeated header, the first value is returned.
    for (const auto& [name, value] : Headers) {
        if (name == lowerCaseName) return value;
    }
    return {};
}

bool SampleWebHost::Listen(uint16_t port) {
    // The unique connection keeps a repeated Listen from handling each new socket twice.
    connect(&_server, &QTcpServer::newConnection, this, &SampleWebHost::OnConnection, Qt::UniqueConnection);
    // A host that has gone comes back on the port that it kept.
    if (_server.isListening() && _server.serverPort() == port) {
        _gone = false;
        return true;
    }
    // Bound to the loopback address, so only programs on this machine can connect.
    if (_server.listen(QHostAddress::LocalHost, port)) {
        _gone = false;
        return true;
    }
    CLog::Warning("The sample pages cannot be served on port {0}: {1}", port, _server.errorString().toStdString());
    return false;
}

std::string SampleWebHost::BaseUrl() const {
    // The port is read from the server, so it is the real one even when Listen was given 0. The
    // closing slash matters to ServedAddress, which appends a path without its own.
    return std::string(LoopbackOrigin) + std::to_string(_server.serverPort()) + "/";
}

std::vector<SampleWebHost::Received> SampleWebHost::Accepted(const std::string& path) const {
    std::vector<Received> found;
    for (const Received& request : _accepted) {
        if (request.Path == path) found.push_back(request);
    }
    return found;
}

void SampleWebHost::OnConnection() {
    // Several connections may be waiting behind one signal, so the queue is emptied.
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A host that is gone still listens and keeps its port, but drops each connection at once.
        if (_gone) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (_gone) return socket->abort();
            QByteArray& buffer = *reinterpret_cast<QByteArray*>(socket->property("buffer").value<void*>());
            // A request may arrive in pieces, so each piece joins the socket's own buffer, and the
            // lambda returns until the headers and the body are whole.
            buffer += socket->readAll();
            if (buffer.size() > MaxRequestBytes) return socket->abort();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0) return;

            const QList<QByteArray> lines = buffer.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            // "GET /survey.html HTTP/1.1" yields the method and the path. value() gives an empty
            // entry for a missing part, so a malformed line ends up as a request that no route
            // matches.
            Received request{.Method = first.value(0).toStdString(), .Path = first.value(1).toStdString()};
            qsizetype length = 0;
            for (const QByteArray& line : lines.mid(1)) {
                const qsizetype colon = line.indexOf(':');
                if (colon < 0) continue;
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                request.Headers.emplace_back(name.toStdString(), value.toStdString());
                // A length that is not a number reads as 0, so the request then counts as one
                // without a body.
                if (name == "content-length") length = value.toLongLong();
                if (name == "authorization") request.Authorization = value.toStdString();
            }
            if (length < 0 || length > MaxRequestBytes) return socket->abort();
            // The 4 is the blank line that ends the headers: with end at 100 and a length of 20,
            // the request is whole at 124 bytes.
            if (buffer.size() < end + 4 + length) return;
            request.Body = buffer.mid(end + 4, length).toStdString();
            // Anything past the body is dropped with it, since Answer closes the connection after
            // one reply.
            buffer.clear();
            Answer(*socket, request);
        });
        // Set before control returns to the event loop, so the read handler finds its buffer from
        // the first piece on.
        socket->setProperty("buffer", QVariant::fromValue<void*>(new QByteArray()));
        // The socket holds only a raw pointer, so the buffer is freed when the socket is
        // destroyed, however the connection ended.
        connect(socket, &QObject::destroyed,
                [buffer = socket->property("buffer").value<void*>()] { delete static_cast<QByteArray*>(buffer); });
    }
}

void SampleWebHost::Answer(QTcpSocket& socket, const Received& request) {
    // Each request is logged here before routing, including those refused below; _accepted holds
    // only the ones that were taken.
    _requests.push_back(request);
    int status = 200;
    QByteArray body;
    QByteArray type = "text/plain";
    QByteArray language;
    const Page shown = PageAt(request.Path);
    const std::string& page = shown.File;
    if (!page.empty() && (request.Method == "GET" || request.Method == "HEAD")) {
        if (const std::optional<QString> path = Engine::Assets::Locate(QString::fromStdString(page), {"html"})) {
            try {
                // In the language that the browser asks for, as a web server that has its pages in several does.
                const SamplePageTexts& texts = SamplePageTexts::Sample();
                // A language named in the address wins over the browser's header.
                const std::string written =
                    !shown.Language.empty() ? shown.Language : texts.PickLanguage(request.Header("accept-language"));
                const std::string source = Engine::Assets::ReadFile(*path).toStdString();
                // The shared page's blanks are renamed first, because Fill would find no texts
                // under their common names.
                body = QByteArray::fromStdString(
                    texts.Fill(shown.Texts.empty() ? source : SamplePageTexts::For(source, shown.Texts), written));
                type = "text/html; charset=utf-8";
                language = QByteArray::fromStdString(written);
            } catch (const std::exception& error) {
                CLog::Error("The sample page {0} cannot be served: {1}", request.Path, error.what());
                status = 500;
            }
        } else {
            status = 404;
        }
    } else if (request.Path == StylePath && (request.Method == "GET" || request.Method == "HEAD")) {
        body = Engine::Assets::ReadFile(Engine::Assets::Require("sample_pages", {"css"}));
        type = "text/css; charset=utf-8";
    } else if (request.Path == AnswersPath && request.Method == "POST") {
        // The token is checked before the planned refusal, so a request with a wrong token does
        // not use that refusal up.
        if (request.Authorization != std::string("Bearer ") + SurveyToken) {
            status = 401;
        } else if (_refuseAnswers != 0) {
            // Resets itself as it is read, so one refusal meets one request and the next is taken.
            status = std::exchange(_refuseAnswers, 0);
        } else {
            // Stored before the listener is told, so the listener can already find the request
            // through Accepted.
            _accepted.push_back(request);
            TellAnswersTaken(request.Path);
        }
    } else if (request.Path == SupportMessagesPath && request.Method == "POST") {
        _accepted.push_back(request);
    } else if (request.Path == PersonalityAnswersPath && request.Method == "POST") {
        _accepted.push_back(request);
        TellAnswersTaken(request.Path);
    } else if (request.Path == AnalyticsPath && (request.Method == "PUT" || request.Method == "POST")) {
        std::tie(status, body) = TakeBatch(request);
        // A garbled reply also carries status 200, so its request counts as accepted although none
        // of its records were taken.
        if (status == 200) _accepted.push_back(request);
        type = "application/json";
    } else {
        // A page asked for with another method gives 405. The posting paths are not pages, so a
        // GET on one of them gives 404.
        status = page.empty() ? 404 : 405;
    }

    // The length is that of the full body even for HEAD, which gets the same headers and no body.
    QByteArray head = "HTTP/1.1 " + Status(status) + "\r\nContent-Type: " + type +
                      "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!language.isEmpty()) head += "Content-Language: " + language + "\r\nVary: Accept-Language\r\n";
    head += "Connection: close\r\n\r\n";
    socket.write(head);
    if (request.Method != "HEAD") socket.write(body);
    // Qt sends what is still waiting to be written before it closes the socket.
    socket.disconnectFromHost();
}

// Takes at most one planned outcome from each queue, in a fixed order: a refusal of the whole
// batch, then a garbled reply, then refusals of single records. The first two return before the
// body is even parsed.
std::pair<int, QByteArray> SampleWebHost::TakeBatch(const Received& request) {
    if (!_refusedBatches.empty()) {
        const int status = _refusedBatches.front();
        _refusedBatches.erase(_refusedBatches.begin());
        return {status, R"({"message":"refused"})"};
    }
    if (!_garbledReplies.empty()) {
        const std::string body = _garbledReplies.front();
        _garbledReplies.erase(_garbledReplies.begin());
        return {200, QByteArray::fromStdString(body)};
    }
    // With exceptions turned off, a body that is not JSON gives a discarded value, which fails the
    // is_object test and ends in 400.
    const nlohmann::json batch = nlohmann::json::parse(request.Body, nullptr, false);
    if (!batch.is_object() || !batch.contains("Records") || !batch["Records"].is_array()) {
        return {400, R"({"message":"not a batch of records"})"};
    }

    std::vector<size_t> refused;
    // The front list holds the places, counted from 0, to refuse in this batch. It is used up only
    // by a batch that is well formed.
    if (!_refusedRecords.empty()) {
        refused = std::move(_refusedRecords.front());
        _refusedRecords.erase(_refusedRecords.begin());
    }
    nlohmann::json reply = {{"FailedRecordCount", 0}, {"Records", nlohmann::json::array()}};
    for (size_t place = 0; place < batch["Records"].size(); ++place) {
        // The reply keeps one entry for each record in the same order, so the sender can tell by
        // place which to send again. Refusing place 1 of three gives a FailedRecordCount of 1 and
        // takes records 0 and 2.
        if (std::ranges::find(refused, place) != refused.end()) {
            reply["FailedRecordCount"] = reply["FailedRecordCount"].get<int>() + 1;
            reply["Records"].push_back({{"ErrorCode", "ProvisionedThroughputExceededException"},
                                        {"ErrorMessage", "Rate exceeded for the shard"}});
            continue;
        }
        std::vector<uint8_t> data;
        // The try also covers a record that is not a JSON object, for which value() throws.
        try {
            data = Vantor::FromBase64String(batch["Records"][place].value("Data", std::string()));
        } catch (const std::exception&) {
            return {400, R"({"message":"a record's data is not base64"})"};
        }
        _takenRecords.emplace_back(data.begin(), data.end());
        // The record was just stored, so the number is its place among all those taken, counted
        // from 1 and running on across batches.
        reply["Records"].push_back(
            {{"SequenceNumber", std::to_string(_takenRecords.size())}, {"ShardId", "shardId-000000000000"}});
    }
    return {200, QByteArray::fromStdString(reply.dump())};
}

namespace SampleWeb {

std::string Base() {
    const Hosting& hosting = Engine::Service<Hosting>();
    return hosting.Host ? hosting.Host->BaseUrl() : std::string();
}

// Moves an address from an earlier run to the current port: port 9340 with "/news.html?id=3"
// becomes, say, port 50123 with the same path and query. Whatever is not a loopback address of a
// served path comes back unchanged, as does everything while no host is in use.
std::string ServedAddress(const std::string& address) {
    const std::string base = Base();
    if (base.empty() || !address.starts_with(LoopbackOrigin)) return address;
    const size_t portStart = LoopbackOrigin.size();
    const size_t portEnd = address.find_first_not_of("0123456789", portStart);
    // Requires one to five digits followed directly by a slash, so an address that ends at the
    // port is left alone.
    if (portEnd == std::string::npos || portEnd == portStart || portEnd - portStart > LongestPort ||
        address[portEnd] != '/') {
        return address;
    }
    const std::string_view rest = std::string_view(address).substr(portEnd);
    // The query and fragment are cut off for this check only and stay in the result.
    if (!IsServedPath(rest.substr(0, rest.find_first_of("?#")))) return address;
    return base + std::string(rest.substr(1));
}

void SetAnswersListener(std::function<void(const std::string& path)> listener) {
    // Replaces the earlier listener; an empty function turns the notices off.
    Engine::Service<Hosting>().AnswersListener = std::move(listener);
}

void UseHost(SampleWebHost* host) {
    // The host is not owned here, so the caller must keep it alive until another is set. Null
    // makes the next EnsureServed start one of its own.
    Engine::Service<Hosting>().Host = host;
}

std::string EnsureServed() {
    Hosting& hosting = Engine::Service<Hosting>();
    if (!hosting.Host) {
        // Another game on this machine may hold the port; the pages are then served on any free one, where the mails
        // that name another port find them too (`ServedAddress`).
        for (const uint16_t port : {GamePort, uint16_t{0}}) {
            // The assignment destroys an earlier host of our own before Listen runs, which frees
            // the port it held.
            hosting.Own = std::make_unique<SampleWebHost>();
            if (hosting.Own->Listen(port)) break;
            // A host that could not listen is dropped, so after the loop Own is set only if a port
            // was found.
            hosting.Own.reset();
        }
        // The empty result tells the caller that no pages are served; Host stays null, so a later
        // call tries again.
        if (!hosting.Own) return {};
        hosting.Host = hosting.Own.get();
    }
    return Base();
}

} // namespace SampleWeb

} // namespace Client
