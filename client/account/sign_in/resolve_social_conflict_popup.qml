import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "ResolveSocialConflictPopup"

    ResolveSocialConflictPopup {
        id: popup
        headerLabel: frame.titleLabel
        descriptionText: description
        currentPlayerText: current.save
        remotePlayerText: remote.save
        selectCurrentButton: current.button
        selectRemoteButton: remote.button
    }
    BodyText { id: description; objectName: "Description"; width: frame.contentWidth }
    Row {
        spacing: Theme.gap

        SaveCard { id: current; picture: "account/save_device"; buttonName: "SelectCurrent"; onSelected: popup.SelectLocalSave() }
        SaveCard { id: remote; picture: "account/save_cloud"; buttonName: "SelectRemote"; tone: Theme.blue; onSelected: popup.SelectRemoteSave() }
    }
}
