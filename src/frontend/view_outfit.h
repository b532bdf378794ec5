// The kit choice: both clubs side by side, each in its first kit until its toggle picks the second.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "foundations/team_data.h"
#include "frontend/view_base.h"

namespace game {

struct TeamData;

// A shirt drawn flat from the front as the match dresses the players in it: its cloth is the kit
// pattern's mask in the kit's first two colours, and the collar and cuffs are in the second.
class ShirtPreview : public ui::Graphic {
public:
    float fade = 1;  // 0 hidden, 1 shown

    // `pattern` is the mask of one of the kit patterns, red where the second colour shows.
    void Dress(const TexturePtr& pattern, const std::array<Color, 4>& kitColors);

    void Paint(const ui::Brush& brush) const override;

private:
    TexturePtr cloth;
    Color trim = kWhite;  // of the collar and the cuffs
};

class VIEW_Outfit : public VIEWBase {
public:
    static constexpr int kPatterns = 7;

    // Whether the two clubs' first shirts look alike, so that the visitors had better come in
    // their second kit.
    static bool FirstKitsClash(const TeamData& home, const TeamData& away);

    Handle<ui::Image> localShield, visitShield;
    Handle<ui::Text> localName, visitName;
    Handle<ShirtPreview> meshLocal, meshVisit;
    std::array<TexturePtr, kPatterns> equipmentTextures;
    TexturePtr numbers;
    Handle<ui::Button> accept;
    Handle<ui::Toggle> toggleLocal, toggleVisit;
    bool canShowEquipments = false;

    void OnOpenView() { StartTask(Open()); }
    void OnCloseView();
    void OnChangeLocal();
    void OnChangeVisit();
    void OnClickProceed() { ui::SendNavigationEvent("Select"); }
    void OnBack() override { ui::SendNavigationEvent("Back"); }
    void OnSelect() override { NotImplemented(); }
    void SetEquipment(ShirtPreview& mesh, const std::string& competition, const std::string& team,
                      bool first);

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine Open();
    void Grow(ShirtPreview& mesh, float scale, float fade, Ease ease);
};

}  // namespace game
