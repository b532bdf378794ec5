/*
 * Sets up the loaders that build the sides: the team loader gets its templates for a side and a
 * name label, and the match version adds two walk-out paths and a match loader that points to it.
 */
#include "scenes/loaders.h"

#include "engine/render/renderer.h"
#include "foundations/loader_manager.h"
#include "foundations/team_loader.h"
#include "presentation/waypoint.h"
#include "scenes/team_play.h"

namespace game {

namespace {

void BuildNameLabel(SceneObject& object) {
    object.name = "Name";
    WorldText& text = object.Add<WorldText>();
    text.size = 0.09f;
    text.outline = Rgb(0x0A1430, 0.85f);
}

}  // namespace

TeamLoader& AddTeamLoader(SceneObject& object) {
    TeamLoader& loader = object.Add<TeamLoader>();
    // Both templates are stored as functions, not called, so adding the loader makes no side or
    // label yet.
    loader.team = BuildSide;
    loader.UI = BuildNameLabel;
    return loader;
}

LoaderManager& AddMatchLoaders() {
    SceneObject& object = SceneObject::Create("LoaderManager");
    TeamLoader& teamLoader = AddTeamLoader(object);
    teamLoader.tunnelLocal = &BuildWalkOutPath(/*isLocal=*/true);
    teamLoader.tunnelVisit = &BuildWalkOutPath(/*isLocal=*/false);

    LoaderManager& loader = object.Add<LoaderManager>();
    // Both loaders are components of one object, so they share its lifetime.
    loader.teamLoader = &teamLoader;
    return loader;
}

}  // namespace game
