/*
 * Maps an exception to a few words by rethrowing it and catching it by type. The first matching
 * handler decides, and one that has no summary ends in the final `nullopt`, for which
 * `GetMinimalDescription` substitutes the full text.
 */
#include "sdk/connection/transport/network/network_error_logging.h"

#include "sdk/connection/transport/network/network.h"
#include "sdk/core/http/http_client.h"

namespace Vantor::NetworkErrorLoggingUtil {
namespace {

std::optional<std::string> Summarize(SocketError error) {
    switch (error) {
        case SocketError::ConnectionRefused: return "connection refused";
        case SocketError::ConnectionAborted: return "connection aborted";
        case SocketError::ConnectionReset: return "connection reset by peer";
        case SocketError::NotConnected: return "not connected";
        // `Other` has no summary, so its full message is shown instead.
        default: return std::nullopt;
    }
}

} // namespace

std::string GetMinimalDescription(const std::exception_ptr& error) {
    if (!error) return "null";
    return TrySummarizeException(error).value_or(DescribeException(error));
}

std::optional<std::string> TrySummarizeException(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const SocketException& socket) {
        return Summarize(socket.Error);
    } catch (const HttpRequestException& http) {
        if (http.Failure == HttpFailure::Connect) return "could not connect";
    } catch (const IOException& io) {
        // Looks through the wrapper by recursion: a reset inside an `IOException` gives "io
        // exception: connection reset by peer". An inner exception that is absent or has no
        // summary gives none for the whole.
        if (const auto inner = TrySummarizeException(io.InnerException())) return "io exception: " + *inner;
    } catch (const IHasMinimalErrorDescription& described) {
        return described.MinimalDescription();
    } catch (...) {
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Vantor::NetworkErrorLoggingUtil
