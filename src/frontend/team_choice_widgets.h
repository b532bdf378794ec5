// The team choice of the older menus: countries marked on a globe, the panel of a club, and a
// button that remembers the chosen clubs. No screen of today's menus uses them.
#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/render/fwd.h"
#include "engine/ui/graphic.h"
#include "foundations/fwd.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A country's marker, which sits on the globe's surface, upright to it.
class Country : public Component {
public:
    enum class STATE_COUNTRY { LOCKED, SELECT, UNSELECTED, UNSELECT, SELECTED, COMMITED };

    Handle<Camera> _cam;
    Curve curve;
    Handle<Country> selectDirectionDOWN, selectDirectionLEFT, selectDirectionRIGHT,
        selectDirectionUP;
    STATE_COUNTRY state = STATE_COUNTRY::UNSELECT;
    Handle<SceneObject> planet;

    // Where the marker shows on the screen.
    Vec2 screenPos() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
};

// A club's card of the older team choice.
class CountryPanel : public Component {
public:
    Handle<ui::Image> dummyFlag;
    Handle<ui::Image> player;
    MaterialPtr tweenColorMark;
    MaterialPtr tweenColorWhiteEffect;

    void OnTeamSelected();
    void OnPanelWhhiteEffectEnds();

private:
    void OnStart() override;
    void OnEnable() override;
};

class SelectTeamButton : public Component {
public:
    static inline std::string name, name2;
    static inline TexturePtr textureFlag, textureFlag2;

    std::string teamName;
};

}  // namespace game
