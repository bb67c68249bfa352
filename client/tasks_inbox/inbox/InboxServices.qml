import QtQuick
import Engine
import Client

// The scene's mail box and in-app web view, with the addresses that the sample game's mails may have.
Item {
    MailController {
        mailValidator: MailValidator {
            allowedSurveyUrlPatterns: ["^http://127\\.0\\.0\\.1:[0-9]+/"]
            deniedSurveyUrlPatterns: []
        }
    }
    WebRequestController {}
    GameWebView {}
}
