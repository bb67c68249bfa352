pragma Singleton
import QtQuick

// The game's colours and measures. Lengths are canvas units: the screen is 1080 wide.
QtObject {
    readonly property Tone green: Tone { light: "#a2e254"; base: "#5fb92e"; dark: "#459220"; edge: "#2f6815" }
    readonly property Tone blue: Tone { light: "#79d2ff"; base: "#3a9fea"; dark: "#2879c0"; edge: "#1a5488" }
    readonly property Tone gold: Tone { light: "#ffdd62"; base: "#ffab26"; dark: "#dc8114"; edge: "#94500c" }
    readonly property Tone red: Tone { light: "#ff8b78"; base: "#e84f48"; dark: "#bc3436"; edge: "#822024" }
    readonly property Tone purple: Tone { light: "#cda4ff"; base: "#9c62ea"; dark: "#7743c2"; edge: "#502a8a" }
    readonly property Tone teal: Tone { light: "#5ed3c0"; base: "#2aa79b"; dark: "#1e837c"; edge: "#135a57" }
    readonly property Tone wood: Tone { light: "#dba468"; base: "#bb7c43"; dark: "#955b2d"; edge: "#633a1c" }
    readonly property Tone cream: Tone { light: "#fffdf6"; base: "#fff1d6"; dark: "#ecd0a2"; edge: "#cfa56f" }
    readonly property Tone grey: Tone { light: "#d6d0c8"; base: "#b0a89e"; dark: "#90887f"; edge: "#686159" }

    readonly property color paper: "#fff6e2"
    readonly property color paperShade: "#fce8c4"
    readonly property color hollow: "#f0d9b0"
    readonly property color hollowShade: "#dfbf8c"
    readonly property color track: "#7d5433"
    readonly property color overlay: "#1d1420"

    readonly property color ink: "#633d22"
    readonly property color softInk: "#96704e"
    readonly property color goodInk: "#3f8f1c"
    readonly property color badInk: "#d23c35"

    readonly property int titleSize: 64
    readonly property int headingSize: 52
    readonly property int buttonSize: 50
    readonly property int bodySize: 40
    readonly property int captionSize: 32

    readonly property real smallGap: 14
    readonly property real gap: 30
    readonly property real padding: 56
    readonly property real radius: 32
    readonly property real panelRadius: 60
    readonly property real outline: 4
    readonly property real popupWidth: 920
    readonly property real buttonHeight: 128
    // A caption that one line holds at this share of its size or more stays on one line; a longer one takes a second.
    readonly property real oneLineShrink: 0.75
}
