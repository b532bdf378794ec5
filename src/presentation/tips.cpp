/*
 * Shows one randomly chosen tip with the picture at the same index, and resets the control panels
 * so that the classic mobile one is left showing.
 */
#include "presentation/tips.h"

#include "engine/core/random.h"
#include "engine/ui/terms.h"

namespace game {

void TipManager::OnStart() {
    tipNumber = DressingRandom().Range(0, static_cast<int>(tipTerms.size()));
    textShow->text = ui::Translate(tipTerms.at(tipNumber));
    spriteTipShow->sprite = tipSrpites.at(tipNumber);
}

void InstructionsManager::SelectInstructions() {
    for (SceneObject* panel : {classicMobile, touchableMobile, switchNintendo, windows}) {
        if (panel) panel->SetActive(false);
    }
    classicMobile->SetActive(true);
}

}  // namespace game
