import QtQuick
import Engine
import Client

// How a seasonal event with a track of points is played: its button leads to its board, tasks bring points, and the
// rewards of an event that pays at its end wait in its chest. The points show as the tasks pay them, as rosettes.
SeasonalEventInfoPage {
    step1Key: "SeasonalEvent_Info_Step1"
    step2Icon: "items/event_progress_01"
    step2Key: "SeasonalEvent_Info_Step2"
    step3Icon: "events/reward_chest"
    step3Key: "SeasonalEvent_Info_Step3"
}
