/*
 * Builds pop-ups from registered builders and lines them up in one queue, whose first live entry
 * is the one on the screen. Get makes a hidden pop-up on a canvas of its own; Show gives it a
 * place in the queue but opens it only at the front. Buttons and Hide lead to Close, which frees
 * the place, gives the selection back and shows the next in line.
 */
#include "engine/ui/popup.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace engine::ui {
namespace {

constexpr int kCanvasOrder = 1000;

std::map<std::string, Popup::Builder, std::less<>> builders;
// The one on the screen first. Those that died with their scene read as empty.
std::vector<Handle<Popup>> queue;

}  // namespace

void Popup::Define(std::string name, Builder build) {
    builders[std::move(name)] = std::move(build);
}

Popup& Popup::Get(std::string_view name) {
    const auto builder = builders.find(name);
    if (builder == builders.end()) {
        throw std::invalid_argument(fmt::format("No pop-up is named '{}'", name));
    }
    SceneObject& root = SceneObject::Create(std::string(name));
    root.Add<Canvas>().order = kCanvasOrder;
    SceneObject& object = AddElement(root, "Popup");
    object.SetActive(false);

    Popup& popup = object.Add<Popup>();
    popup.name = name;
    popup.view = &object.Add<View>();
    popup.view->onHidden.Subscribe(&popup, &Popup::Close);
    // The view is added before this call because a builder may use SetDefaultButton, which writes
    // to it. A builder that leaves neither buttons nor a default selection makes at(0) below
    // throw.
    builder->second(popup);
    for (size_t i = 0; i < popup.buttons.size(); ++i) {
        popup.buttons[i]->onClick.Subscribe(&popup, [&popup, i] { popup.OnButton(i); });
    }
    if (!popup.view->defaultSelection) popup.view->defaultSelection = popup.buttons.at(0);
    return popup;
}

bool Popup::AnyVisible() { return Front() != nullptr; }

Popup* Popup::Front() {
    std::erase_if(queue, [](const Handle<Popup>& popup) { return !popup; });
    return queue.empty() ? nullptr : queue.front().Get();
}

void Popup::HideByName(std::string_view name) {
    // Loops over a copy, since Hide closes a waiting pop-up at once and so erases from the queue.
    for (Popup* popup : std::vector(queue)) {
        if (popup && popup->name == name) popup->Hide();
    }
}

void Popup::SetTexts(std::string titleText, std::string messageText) {
    title->text = std::move(titleText);
    message->text = std::move(messageText);
}

void Popup::SetButtonLabels(const std::vector<std::string>& labels) {
    for (size_t i = 0; i < std::min(labels.size(), buttons.size()); ++i) {
        buttons[i]->label->text = labels[i];
    }
}

void Popup::SetActions(std::vector<std::function<void()>> buttonActions) {
    actions = std::move(buttonActions);
}

void Popup::SetDefaultButton(size_t index) { view->defaultSelection = buttons.at(index); }

void Popup::Show() {
    if (std::ranges::find(queue, this, &Handle<Popup>::Get) == queue.end()) queue.push_back(this);
    if (Front() != this || view->State() != Visibility::NotVisible) return;
    // Noted on opening, not on queueing: Close restores the old selection before it shows the next
    // pop-up, which then notes that one in turn.
    selectionBefore = Selection::Current();
    Selection::Set(nullptr);
    view->Show();
}

void Popup::Hide() {
    // One that still waits has nothing to fade, so it closes here. Otherwise Close comes through
    // onHidden.
    if (view->State() == Visibility::NotVisible) return Close();
    view->Hide();
}

void Popup::OnButton(size_t index) {
    Hide();
    if (index >= actions.size()) return;
    // The copy keeps the callable alive even if it calls SetActions on this pop-up. An empty
    // action just closes.
    if (const std::function<void()> action = actions[index]) action();
}

void Popup::Close() {
    // Asked before the erase, which moves the next one to the front. A pop-up closed while waiting
    // leaves the selection and the one on the screen alone.
    const bool wasInFront = Front() == this;
    std::erase_if(queue, [this](const Handle<Popup>& popup) { return popup.Get() == this; });
    Destroy(Object().Parent());
    if (!wasInFront) return;
    if (selectionBefore && selectionBefore->IsLive()) selectionBefore->Select();
    if (Popup* next = Front()) next->Show();
}

}  // namespace engine::ui
