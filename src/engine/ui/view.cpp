#include "engine/ui/view.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/roster.h"

namespace engine::ui {
namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kHideSeconds = 0.1f;
constexpr float kFadedScale = 1.03f;

Roster<View> liveViews;
Roster<NavigationGraph> liveGraphs;

// A hook that fails must not leave the screen half changed.
void RaiseGuarded(const View& view, const Event<>& hook) {
    RunGuarded(view.Object(), [&] { hook.Raise(); });
}

}  // namespace

bool View::IsShown(std::string_view category, std::string_view name) {
    bool found = false;
    liveViews.ForEach([&](const View& view) {
        const bool shown = view.state == Visibility::Showing || view.IsVisible();
        found |= shown && view.category == category && view.name == name;
    });
    return found;
}

void View::AdvanceAll() {
    liveViews.ForEach([](View& view) { RunGuarded(view.Object(), [&] { view.Advance(); }); });
}

void View::OnEnable() { liveViews.Add(this); }

void View::OnDisable() {
    liveViews.Remove(this);
    state = Visibility::NotVisible;
    shown = 0;
}

void View::Show() {
    if (state == Visibility::Showing || state == Visibility::Visible) return;
    Object().SetActive(true);
    state = Visibility::Showing;
    Fade(shown);
    if (deselectOnShow) Selection::Set(nullptr);
    RaiseGuarded(*this, onShowStarted);
}

void View::Hide() {
    if (state == Visibility::Hiding || state == Visibility::NotVisible) return;
    state = Visibility::Hiding;
    const Selectable* current = Selection::Current();
    if (current && current->Object().IsInside(Object())) Selection::Set(nullptr);
    RaiseGuarded(*this, onHideStarted);
}

void View::Advance() {
    switch (state) {
        case Visibility::Showing:
            Fade(shown + Time::UnscaledDelta() / kShowSeconds);
            if (shown == 1) FinishShowing();
            break;
        case Visibility::Visible: KeepSelection(); break;
        case Visibility::Hiding:
            Fade(shown - Time::UnscaledDelta() / kHideSeconds);
            if (shown > 0) break;
            Object().SetActive(false);
            RaiseGuarded(*this, onHidden);
            break;
        case Visibility::NotVisible: break;
    }
}

void View::FinishShowing() {
    state = Visibility::Visible;
    RaiseGuarded(*this, onShowFinished);
    if (IsVisible()) RaiseGuarded(*this, onOpened);
    KeepSelection();
}

void View::KeepSelection() {
    const Selectable* current = Selection::Current();
    if (!defaultSelection || (current && current->IsReachable())) return;
    if (defaultSelection->IsReachable()) return defaultSelection->Select();
    for (Selectable* control : Object().GetAllInChildren<Selectable>()) {
        if (control->takesSelection && control->IsReachable()) return control->Select();
    }
}

void View::Fade(float to) {
    shown = Clamp01(to);
    const float eased = Eased(Ease::OutQuad, shown);
    Group* group = Object().Get<Group>();
    (group ? *group : Object().Add<Group>()).alpha = eased;
    Object().SetLocalScale(kOne * Lerp(kFadedScale, 1, eased));
}

void SendNavigationEvent(std::string_view event) {
    liveGraphs.ForEach([event](NavigationGraph& graph) { graph.Send(event); });
}

NavigationGraph::Node::Node(NavigationGraph& graph, std::string name, View* view)
    : graph(graph), name(std::move(name)), view(view) {}

NavigationGraph::Node& NavigationGraph::Node::On(std::string event, std::string target) {
    edges.push_back({std::move(event), std::move(target)});
    return *this;
}

NavigationGraph::Node& NavigationGraph::Node::On(Button& button, std::string target) {
    const std::string event = fmt::format("<click {} of {}>", edges.size(), name);
    button.afterClick.Subscribe(&graph, [this, event] { graph.Send(event); });
    return On(event, std::move(target));
}

NavigationGraph::Node& NavigationGraph::AddNode(std::string name, View& view) {
    if (view.State() == Visibility::NotVisible) view.Object().SetActive(false);
    return nodes.emplace_back(*this, std::move(name), &view);
}

void NavigationGraph::OnAny(std::string event, std::string target) {
    commonEdges.push_back({std::move(event), std::move(target)});
}

void NavigationGraph::OnEnable() { liveGraphs.Add(this); }

void NavigationGraph::OnDisable() { liveGraphs.Remove(this); }

void NavigationGraph::OnStart() {
    if (!active && !nodes.empty()) GoTo(nodes.front().name);
}

std::string NavigationGraph::ActiveNode() const { return active ? active->name : std::string(); }

NavigationGraph::Node& NavigationGraph::NodeNamed(std::string_view nodeName) {
    if (nodeName == kPrevious) return previous ? *previous : nodes.front();
    const auto found = std::ranges::find(nodes, nodeName, &Node::name);
    if (found == nodes.end()) {
        throw std::invalid_argument(fmt::format("No navigation node is named '{}'", nodeName));
    }
    return *found;
}

void NavigationGraph::GoTo(std::string_view nodeName) {
    Node& next = NodeNamed(nodeName);
    if (&next == active) return;
    previous = std::exchange(active, &next);

    isMoving = true;
    if (previous && previous->view != next.view) previous->view->Hide();
    next.view->Show();
    isMoving = false;

    while (!waitingEvents.empty()) {
        const std::string event = std::move(waitingEvents.front());
        waitingEvents.pop_front();
        Follow(event);
    }
}

void NavigationGraph::Send(std::string_view event) {
    if (isMoving) return waitingEvents.push_back(std::string(event));
    OnStart();
    if (active) Follow(event);
}

void NavigationGraph::Follow(std::string_view event) {
    for (const auto* edges : {&active->edges, &commonEdges}) {
        const auto edge = std::ranges::find(*edges, event, &Node::Edge::event);
        if (edge != edges->end()) return GoTo(edge->target);
    }
}

}  // namespace engine::ui
