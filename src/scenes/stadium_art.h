// The pictures that dress the grounds, painted when they are first drawn: adverts, the crowd's
// sheets, the weave of a net, the grain and wear of the grass.
#pragma once

#include <vector>

#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace game {

// The crowd sheets: each holds ten people side by side, in four frames one above the other.
inline constexpr int kCrowdSheets = 5;
inline constexpr int kPeopleOnASheet = 10;
// Which sheets are mostly home colours, mostly away colours, or a mix.
inline constexpr int kMixedSheet = 2;
inline constexpr int kHomeSheets[] = {0, 3, kMixedSheet};
inline constexpr int kAwaySheets[] = {1, 4, kMixedSheet};

// `shirts`, when given, takes the place of the sheet's own family of colours: a club's fans.
TexturePtr CrowdSheet(int sheet, std::vector<Color> shirts = {});
// Four adverts stacked, each the full width: the boards step from one to the next.
TexturePtr AdvertBoards();
// Five adverts stacked, each the full width, for a board that rolls from one to the next.
inline constexpr int kRollingAdverts = 5;
TexturePtr RollingAdverts();
// A band of slogans that scrolls sideways along the stand fronts.
TexturePtr AdvertBand();
TexturePtr NetWeave();
// A soft heap of cloud, white and clear at its edges.
TexturePtr Cloud();
TexturePtr GrassGrain();
// The flag that a stand shows while the side's own cannot be loaded.
TexturePtr PlainFlag(Color first, Color second);

// The pitch's wear: the overlay that the grass shader lays over the stripes, and the mask of where
// play wears it (goal mouths, spots, the centre and the linesmen's runs). Both span a ground of
// the given half extents.
TexturePtr ClearOverlay();
TexturePtr WearMask(Vec2 groundHalfSize);

}  // namespace game
