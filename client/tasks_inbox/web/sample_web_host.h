// The sample game's own web pages on a loopback address: the survey, the news page, the personality survey, the
// support service's help and its page for writing to support, the maker's privacy policy and terms (in the language
// that their address names), the survey's
// answers (which it takes only with the survey's bearer token), the messages to support and the analytics batches,
// which it answers as the data stream's gateway does. The offline game serves them itself; a test starts one of its own
// and reads what arrived.
#pragma once

#include <QObject>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Client {

class SampleWebHost : public QObject {
    Q_OBJECT

public:
    struct Received {
        std::string Method;
        std::string Path;
        std::string Authorization;
        /// Every header, with its name in lower case.
        std::vector<std::pair<std::string, std::string>> Headers;
        std::string Body;

        std::string Header(const std::string& lowerCaseName) const;
    };

    /// The token that the sample survey's mail carries.
    static constexpr const char* SurveyToken = "sample-survey-token";
    static constexpr const char* AnswersPath = "/survey/answers";
    /// Where the personality survey's page sends its answers, as the outside service takes them.
    static constexpr const char* PersonalityAnswersPath = "/personality/answers";
    static constexpr const char* AnalyticsPath = "/analytics";
    /// Under which the support service's pages are, as "faq/<language>" and "chat/<language>".
    static constexpr const char* SupportPath = "/support/";
    /// Where the page for writing to support sends the message.
    static constexpr const char* SupportMessagesPath = "/support/messages";
    /// Under which the maker's privacy policy and terms are, as "privacy/<language>" and "terms/<language>".
    static constexpr const char* LegalPath = "/legal/";

    /// Port 0 takes any free one. False, with a warning, when the port is taken. A host that has gone serves again on
    /// the port that it kept.
    bool Listen(uint16_t port);
    /// Serves no more, as a host that has gone: every connection, a new one or one kept open, is dropped unanswered.
    /// The port stays held, so that no other server on this machine can take it and answer in the gone host's place.
    void Close() { _gone = true; }
    /// Serves again on the port that it held, as a host that has come back.
    void Reopen() { _gone = false; }
    /// "http://127.0.0.1:<port>/".
    std::string BaseUrl() const;

    /// Every request that was answered, in order; answers and batches only when they were accepted.
    const std::vector<Received>& Requests() const { return _requests; }
    std::vector<Received> Accepted(const std::string& path) const;
    /// The status with which the next answers are refused; 0 takes them.
    void RefuseAnswersWith(int status) { _refuseAnswers = status; }

    /// The records of the analytics batches that were taken, in order: each one's data, decoded.
    const std::vector<std::string>& TakenRecords() const { return _takenRecords; }
    /// The next batch is taken but for the records at these places, which the reply names as failed.
    void RefuseRecordsOfNextBatch(std::vector<size_t> places) { _refusedRecords.push_back(std::move(places)); }
    /// The next `count` batches are answered with this status and taken not at all.
    void RefuseBatchesWith(int status, int count = 1) { _refusedBatches.insert(_refusedBatches.end(), count, status); }
    /// The next batch is taken not at all, and answered as a success with this body, as a proxy might.
    void GarbleReplyOfNextBatch(std::string body) { _garbledReplies.push_back(std::move(body)); }

private Q_SLOTS:
    void OnConnection();

private:
    void Answer(QTcpSocket& socket, const Received& request);
    /// The gateway's reply to a batch, or the status that refuses it.
    std::pair<int, QByteArray> TakeBatch(const Received& request);

    QTcpServer _server;
    std::vector<Received> _requests;
    std::vector<Received> _accepted;
    int _refuseAnswers = 0;
    bool _gone = false;
    std::vector<std::string> _takenRecords;
    std::vector<std::string> _garbledReplies;
    std::vector<std::vector<size_t>> _refusedRecords;
    std::vector<int> _refusedBatches;
};

namespace SampleWeb {

/// Where the sample pages are; empty until a host serves them.
std::string Base();
/// A sample page's address, or that of the sample survey's answers, as this run serves it. A mail keeps the whole
/// address that the run which sent it served the pages at, port and all; a later run serves them on another port
/// while another program holds the usual one, and a mail of before then names the same page on this run's host. Every
/// other address stays as it is, as does every address while no host serves.
std::string ServedAddress(const std::string& address);
/// A test's host, or none to go back to the game's own.
void UseHost(SampleWebHost* host);
/// Starts the game's own host on its port, or on a free one while that is taken, unless one serves already. Empty when
/// none could start.
std::string EnsureServed();

/// Told the path of every survey's answers that a host has taken, as a survey service tells the game's server. One
/// listener at a time; none to stop.
void SetAnswersListener(std::function<void(const std::string& path)> listener);

} // namespace SampleWeb

} // namespace Client
