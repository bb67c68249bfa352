// Loading the assets that are not part of a scene, such as videos and slides, by key and on demand.
// `T` is a kind of asset as `Engine::Assets::Load` takes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/app/singleton.h"
#include "engine/assets/assets.h"
#include "engine/frame/guard.h"

namespace Client {

/// Keeps an asset loaded until it is disposed or destroyed.
template <class T>
class AssetInstance {
public:
    AssetInstance() = default;
    explicit AssetInstance(std::shared_ptr<const T> asset) : _asset(std::move(asset)) {}

    /// Null when the load failed.
    const T* Asset() const { return _asset.get(); }
    void Dispose() { _asset.reset(); }

private:
    std::shared_ptr<const T> _asset;
};

template <class T>
using AssetList = std::vector<std::shared_ptr<const T>>;

/// The callback of a load runs once, in a later frame, also when the load failed; the failure is logged.
class IAssetProvider {
public:
    template <class T>
    void Load(std::string key, std::function<void(AssetInstance<T>)> callback) {
        Begin<T>([key = std::move(key)] { return Engine::Assets::Load<T>(key); }, std::move(callback));
    }

    /// The assets come in the order of the keys. One that is missing fails the whole load.
    template <class T>
    void Load(std::vector<std::string> keys, std::function<void(AssetInstance<AssetList<T>>)> callback) {
        const auto loadAll = [keys = std::move(keys)] {
            auto assets = std::make_shared<AssetList<T>>();
            for (const std::string& key : keys) assets->push_back(Engine::Assets::Load<T>(key));
            return assets;
        };
        Begin<AssetList<T>>(loadAll, std::move(callback));
    }

protected:
    ~IAssetProvider() = default;

    virtual void Schedule(std::function<void()> operation) = 0;

private:
    template <class T, class Loader>
    void Begin(Loader load, std::function<void(AssetInstance<T>)> callback) {
        Schedule([load = std::move(load), callback = std::move(callback)] {
            AssetInstance<T> instance;
            Engine::Guarded([&] { instance = AssetInstance<T>(load()); });
            callback(std::move(instance));
        });
    }
};

class AssetsController : public Singleton<AssetsController>, public IAssetProvider {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Schedule(std::function<void()> operation) override { CallAfter(0, std::move(operation)); }
};

} // namespace Client
