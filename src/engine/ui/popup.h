// A message over everything else. Pop-ups show one at a time, take the selection and give it back,
// and close on any of their buttons.
//
//     Popup& popup = Popup::Get("General PopUp");
//     popup.SetTexts(title, message);
//     popup.SetActions({[self = Handle(this)] { self->GoOn(); }});
//     popup.Show();
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/view.h"

namespace engine::ui {

class Popup : public Component {
public:
    // Fills the pop-up's object, which covers the screen, and sets the three fields below.
    using Builder = std::function<void(Popup&)>;

    Handle<Text> title, message;
    std::vector<Handle<Button>> buttons;

    static void Define(std::string name, Builder build);
    // A new, hidden pop-up in the active scene. Throws if the name was never defined.
    static Popup& Get(std::string_view name);
    // One is on the screen or waits for its turn.
    static bool AnyVisible();
    // The one on the screen, if any.
    static Popup* Front();
    static void HideByName(std::string_view name);

    void SetTexts(std::string titleText, std::string messageText);
    // Both go to the buttons in order, before or after Show.
    void SetButtonLabels(const std::vector<std::string>& labels);
    void SetActions(std::vector<std::function<void()>> buttonActions);
    // The button chosen when it opens; the first unless told otherwise.
    void SetDefaultButton(size_t index);
    void Show();
    // Destroys it once it has faded.
    void Hide();

private:
    void OnButton(size_t index);
    void Close();

    std::string name;
    Handle<View> view;
    Handle<Selectable> selectionBefore;
    std::vector<std::function<void()>> actions;
};

}  // namespace engine::ui
