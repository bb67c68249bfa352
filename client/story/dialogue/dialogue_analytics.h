// The client's analytics events of the dialogues: tutorial steps reached, lines viewed and dialogues skipped.
#pragma once

#include "client/analytics/analytics_collector.h"
#include "logic/player/story/dialog_item_info.h"
#include "logic/player/story/story_ids.h"

namespace Client::DialoguesAnalyticsExtensions {

/// Each returns the collector, to chain them.
IAnalyticsCollector& TutorialStepCompleted(IAnalyticsCollector& analytics, GameLogic::StoryDefinitionId tutorialStep);
/// Sends nothing for a line without text. `stepCount` and `stepNumber` count lines with text, from 1.
IAnalyticsCollector& DialogViewed(IAnalyticsCollector& analytics, GameLogic::DialogItemId dialogId, int32_t stepCount,
                                  int32_t stepNumber, const Vantor::Nullable<std::string>& textId,
                                  const std::string& parentId, bool isSkipped, Vantor::VantDuration duration);
IAnalyticsCollector& DialogSkipped(IAnalyticsCollector& analytics, GameLogic::StoryDefinitionId tutorialStep);

/// The milestones of the early story's text messages.
enum class StoryStep : int32_t { FirstTextMessage = 0, SecondSMS = 1, DynamicTest = 2 };
IAnalyticsCollector& StoryStepCompleted(IAnalyticsCollector& analytics, StoryStep storyStep);

/// The first characters of a line's text in the active language, counted in UTF-16 units.
std::string Snippet(const std::string& textId);

} // namespace Client::DialoguesAnalyticsExtensions
