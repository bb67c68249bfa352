import QtQuick
import Engine
import Client

// What lasts for the whole run. The copy that a reloaded start scene brings removes itself.
Item {
    objectName: "VantorParent"

    MainStateManager {}
    SetFPS {}
    DeepLinkController {}
    EngineAds {}

    Item {
        AnalyticsCollector {}
        ApiGatewaySink { sendingIntervalInSeconds: 5 }
        AppsFlyerSink { androidIdentifier: "app.vellmoor" }
        FirebaseSink { id: firebaseSink }
        FirebaseInitializer { onFirebaseInitialized: firebaseSink.FirebaseInitialized() }
        DebugAnalyticsSink {}
    }
}
