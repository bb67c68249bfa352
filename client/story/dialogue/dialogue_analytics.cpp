/*
 * Builds one analytics record for each dialogue milestone, hands it to the collector and returns
 * that same collector. The functions keep no state between calls. A viewed line also goes through
 * Snippet, which turns its text id into a short piece of translated text.
 */
#include "client/story/dialogue/dialogue_analytics.h"

#include <QString>

#include "client/ui/texts/loc_man.h"

namespace Client::DialoguesAnalyticsExtensions {
namespace {

using Record = CommonAnalyticsEventData;

/// In UTF-16 units, which is how the reports have always counted.
constexpr qsizetype SnippetLength = 64;

} // namespace

IAnalyticsCollector& TutorialStepCompleted(IAnalyticsCollector& analytics, GameLogic::StoryDefinitionId tutorialStep) {
    analytics.RegisterEvent(Record(AnalyticsEventType::TutorialStepCompleted, tutorialStep.ToString() + "_reached"));
    return analytics;
}

IAnalyticsCollector& DialogViewed(IAnalyticsCollector& analytics, GameLogic::DialogItemId dialogId, int32_t stepCount,
                                  int32_t stepNumber, const Vantor::Nullable<std::string>& textId,
                                  const std::string& parentId, bool isSkipped, Vantor::VantDuration duration) {
    // The null test comes first because the id is dereferenced right after it and again for the
    // snippet.
    if (!textId || textId->empty()) return analytics;

    Record record(AnalyticsEventType::DialogueView, parentId);
    // The cast to double keeps the fraction of a second: 1500 ms is sent as 1.5.
    record.Parameters = {{"dialogue_id", dialogId.ToString()},
                         {"duration", static_cast<double>(duration.Milliseconds) / 1000},
                         {"snippet", Snippet(*textId)},
                         {"skipped", isSkipped},
                         {"length", stepCount},
                         {"progress", stepNumber}};
    analytics.RegisterEvent(record);
    return analytics;
}

IAnalyticsCollector& DialogSkipped(IAnalyticsCollector& analytics, GameLogic::StoryDefinitionId tutorialStep) {
    Record record(AnalyticsEventType::DialogueSkip);
    record.ItemName = tutorialStep.ToString();
    analytics.RegisterEvent(record);
    return analytics;
}

IAnalyticsCollector& StoryStepCompleted(IAnalyticsCollector& analytics, StoryStep storyStep) {
    // The enum value is the index into this array, so both must keep the same order and a new step
    // needs a name here. DynamicTest, value 2, is sent as "DynamicTest_reached".
    static constexpr const char* Names[] = {"FirstTextMessage", "SecondSMS", "DynamicTest"};
    analytics.RegisterEvent(Record(AnalyticsEventType::StoryStepCompleted,
                                   std::string(Names[static_cast<int32_t>(storyStep)]) + "_reached"));
    return analytics;
}

std::string Snippet(const std::string& textId) {
    // An id without a translation stands in for the text itself.
    const std::string text = LocMan::TryGetTranslation(textId).value_or(textId);
    // The cut is made on the QString because a std::string would count UTF-8 bytes. A text shorter
    // than the limit is returned whole.
    return QString::fromStdString(text).left(SnippetLength).toStdString();
}

} // namespace Client::DialoguesAnalyticsExtensions
