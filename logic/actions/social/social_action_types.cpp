/*
 * Adds the seven action structs of the survey and social reward headers to the type list that the
 * caller passes in.
 */
#include "logic/actions/social/social_action_types.h"

#include "logic/actions/social/social_reward_actions.h"
#include "logic/actions/social/survey_actions.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterSocialActionTypes(TypeList& types) {
    types.Add<SurveyReady, SurveySubmit, SurveyRewardAction, Traits12SurveyStarted, Traits12CompletionRewardAction>();
    types.Add<TryToCollectSocialAuthenticationReward, SocialMediaRewardAction>();
}

} // namespace GameLogic
