// Adds to a fixture with a `TestGame` a player who is online, a record of the events that actions report, and checks
// for a success and a refusal.
#pragma once

#include <gmock/gmock.h>

#include "logic/actions/player_action.h"
#include "sdk/model/model_util.h"
#include "sdk/serialization/value_ref.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {

template <class Fixture>
class ActionChecks : public Fixture {
protected:
    testing::AssertionResult Succeeds(const ModelAction& action) { return Gives(action, ActionResult::Success); }

    /// The dry run and the committed run both answer `result`, and nothing is changed or reported.
    testing::AssertionResult Refuses(const ModelAction& action, VantActionResult result) {
        return ChangesNothing(action, result, result);
    }

    testing::AssertionResult RefusesOnCommit(const ModelAction& action, VantActionResult result) {
        return ChangesNothing(action, ActionResult::Success, result);
    }

    testing::AssertionResult SucceedsIdly(const ModelAction& action) { return Refuses(action, ActionResult::Success); }

    /// The events of the last action of the checks above.
    std::vector<std::string> ReportedNames() const {
        std::vector<std::string> names;
        for (const auto& event : _reported) names.emplace_back(DynamicTypeOf(*event).Name);
        return names;
    }

    /// Throws unless the last action reported such an event.
    template <class TEvent>
    const TEvent& Reported() const {
        for (const auto& event : _reported) {
            if (const TEvent* found = event.template As<TEvent>()) return *found;
        }
        throw std::logic_error("The event was not reported");
    }

private:
    testing::AssertionResult Gives(const ModelAction& action, VantActionResult expected) {
        Listen();
        const VantActionResult result = this->Execute(action);
        if (result == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << action.TypeName() << " gave " << result.Name();
    }

    testing::AssertionResult ChangesNothing(const ModelAction& action, VantActionResult dry, VantActionResult wet) {
        Listen();
        const VantActionResult dryResult = ModelUtil::DryRunAction(this->Player(), action);
        if (dryResult != dry) {
            return testing::AssertionFailure()
                   << "The dry run of " << action.TypeName() << " gave " << dryResult.Name();
        }

        const uint32_t before = this->Checksum();
        if (testing::AssertionResult given = Gives(action, wet); !given) return given;
        if (this->Checksum() != before)
            return testing::AssertionFailure() << action.TypeName() << " changed the player";
        if (!_reported.empty()) return testing::AssertionFailure() << action.TypeName() << " reported an event";
        return testing::AssertionSuccess();
    }

    void Listen() {
        _reported.clear();
        this->Player().IsOnline = true;
        this->Player().AnalyticsEventHandler = PlayerAnalyticsEventHandler(
            [this](const auto&, const PlayerEventBase& event) { _reported.push_back(DeepClone(event)); });
    }

    std::vector<Owned<PlayerEventBase>> _reported;
};

} // namespace GameLogic
