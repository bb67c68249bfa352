// What the house map asks of the story, which lies above it and moves the map's camera and characters in its scenes:
// whether a dialogue is on screen or takes the map's taps, and that something its director may wait on has changed.
// The map does not know the story; the game's top folder answers these from the story's folder.
#pragma once

namespace Client::MapStory {

/// False while the scene has no dialogue runner.
bool IsDialogueShown();
/// Whether a dialogue that holds the screen takes the taps that its layer lets through to the map; false without one.
bool IsWorldInputBlocked();
/// Tells the scene's director, if it has one.
void NotifyDirector();

} // namespace Client::MapStory
