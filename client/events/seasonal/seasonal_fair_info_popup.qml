import QtQuick
import Engine
import Client

// How the fair is played: its tasks are reached from the to-do list or the stall, they bring rosettes and tickets,
// rosettes win the fair's prizes as they come, and tickets are spent at the stall, which has prizes of its own.
SeasonalEventInfoPage {
    step1Key: "SeasonalEvent_FairInfo_Step1"
    step2Icon: "items/event_progress_01"
    step2Key: "SeasonalEvent_FairInfo_Step2"
    step3Icon: "events/stall_button"
    step3Key: "SeasonalEvent_FairInfo_Step3"
}
