/*
 * Places country markers on a globe and animates a club's card. A marker finds the planet and
 * settles on its surface at the start, then repaints itself when its state asks for it and keeps
 * itself upright after each update. The card looks up its materials by child name at the start and
 * empties its texts whenever it is enabled.
 */
#include "frontend/team_choice_widgets.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/tween.h"

namespace game {
namespace {

constexpr float kUnselectedGrey = 0.8f;
constexpr float kPanelGrowSeconds = 0.3f;
constexpr float kSelectedPanelScale = 2;

void Paint(SpriteRenderer* sprite, Color color) {
    if (sprite) sprite->color = color;
}

// Null if the child, its renderer or the material is missing; callers must check.
MaterialPtr MaterialOfChild(SceneObject& object, std::string_view child) {
    SceneObject* found = object.FindChild(child);
    Renderer* renderer = found ? found->Get<Renderer>() : nullptr;
    return renderer ? renderer->material : nullptr;
}

}  // namespace

void Country::OnStart() {
    state = STATE_COUNTRY::UNSELECT;
    planet = FindObject("planet");
    if (!planet) return;
    const Vec3 towardsPlanet = planet->Position() - Object().Position();
    // The ray goes from the marker towards the planet's position and sees only the Planet layer,
    // so objects of other layers can't stop it.
    const auto hit = Physics::Raycast(Object().Position(), Normalized(towardsPlanet), Physics::kFar,
                                      MaskOf({"Planet"}));
    if (!hit) return;
    Object().SetPosition(hit->point);
    Object().LookAt(hit->point + hit->normal);
}

void Country::OnUpdate() {
    SpriteRenderer* sprite = Object().Get<SpriteRenderer>();
    // SELECT and UNSELECT are requests, painted once and then turned into SELECTED and UNSELECTED,
    // so the sprite is not repainted in later updates.
    if (state == STATE_COUNTRY::SELECT) {
        Paint(sprite, kWhite);
        state = STATE_COUNTRY::SELECTED;
    } else if (state == STATE_COUNTRY::UNSELECT) {
        Paint(sprite, Color(kUnselectedGrey, kUnselectedGrey, kUnselectedGrey, 1));
        state = STATE_COUNTRY::UNSELECTED;
    }
}

void Country::OnLateUpdate() {
    // Upright on the screen, whichever way the globe turns it.
    Vec3 angles = EulerAngles(Object().Rotation());
    angles.z = 0;
    Object().SetRotation(Euler(angles));
}

Vec2 Country::screenPos() const {
    if (!_cam) return Vec2(0);
    const Vec3 onScreen = _cam->WorldToScreen(Object().Position());
    return {onScreen.x, onScreen.y};
}

void CountryPanel::OnStart() {
    tweenColorWhiteEffect = MaterialOfChild(Object(), "WhiteEffect");
    tweenColorMark = MaterialOfChild(Object(), "Mark");
}

void CountryPanel::OnEnable() {
    if (SceneObject* flag = Object().FindChild("Flag")) {
        if (auto* image = flag->Get<ui::Image>(); image && dummyFlag)
            image->sprite = dummyFlag->sprite;
    }
    for (const char* label : {"Panel/Name", "Ratinng"}) {
        SceneObject* found = Object().FindChild(label);
        if (auto* text = found ? found->Get<ui::Text>() : nullptr) text->text.clear();
    }
}

void CountryPanel::OnTeamSelected() {
    TweenScale(Object(), kOne * kSelectedPanelScale, kPanelGrowSeconds);
}

void CountryPanel::OnPanelWhhiteEffectEnds() {
    if (!tweenColorWhiteEffect) return;
    // The tween's functions hold this copy and not the panel's member, which may be reassigned
    // while the tween runs.
    const MaterialPtr material = tweenColorWhiteEffect;
    TweenProperty(
        *this, [material] { return material->MainColor(); },
        [material](Color color) { material->SetMainColor(color); }, kWhite, kPanelGrowSeconds);
}

}  // namespace game
