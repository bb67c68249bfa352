// The sample game's content built again with a few of its sheets or texts changed, for a game test to start on:
//
//     void Configure(DeploymentSpec&, SdkEnvironment& environment) override {
//         environment.BuiltinDataPath = BuildEditedContent(Engine::DataFolder() + "/content", {}, AddJapanese);
//     }
//
// The sounds and videos are those of the build.
#pragma once

#include <functional>
#include <string>

namespace Client {

/// Changes the text of one file, known by its name, on the way into the build.
using ContentEdit = std::function<void(const std::string& file, std::string& text)>;

/// A text sheet with one more column: the texts of `language`, each made from the English one.
std::string WithTextColumn(const std::string& sheet, const std::string& language,
                           const std::function<std::string(const std::string& english)>& make);

/// Builds the content into a folder inside `folder`, unless an earlier call did, and gives that folder.
std::string BuildEditedContent(const std::string& folder, const ContentEdit& sheets, const ContentEdit& texts);

} // namespace Client
