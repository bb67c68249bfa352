// Plain HTTP requests on the main thread for whoever wants text or bytes from an address: a request that fails for
// lack of a connection is tried again, waiting a little longer each time. An answer with an error status goes to the
// failure callback, and is not tried again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame/routine.h"
#include "engine/scene/component.h"

namespace Client {

class WebRequestController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(bool, normalScene, true)

public:
    using TextCallback = std::function<void(const std::string&)>;
    using BytesCallback = std::function<void(const std::vector<uint8_t>&)>;
    static constexpr int NoRetryLimit = -1;

    /// The first wait before a retry, and what each later wait adds.
    static float WaitTimeOnFail;

    static WebRequestController* Singleton();

    /// A callback may be empty. `maxRetryCount` -1 tries until a connection succeeds.
    void DoNetworkGet(std::string url, TextCallback success, TextCallback failure, int maxRetryCount);
    void DoNetworkGetBinary(std::string url, BytesCallback success, TextCallback failure, int maxRetryCount);
    void DoNetworkJSONPost(std::string url, std::vector<uint8_t> body, TextCallback success, TextCallback failure,
                           int maxRetryCount);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Request {
        std::string Url;
        std::string Method;
        std::vector<uint8_t> Body;
        BytesCallback Success;
        TextCallback Failure;
        int MaxRetryCount = 0;
    };

    Engine::Routine Attempt(Request request, int currentRetryCount, float waitTimeout);
};

} // namespace Client
