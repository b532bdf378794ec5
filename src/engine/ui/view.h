// Screens, and the graph that leads from one to the next.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls.h"

namespace engine::ui {

enum class Visibility { Visible, NotVisible, Hiding, Showing };

// A screen that fades in and out in unscaled time. Its object is active only meanwhile.
class View : public Component {
public:
    std::string category;
    std::string name;
    // Gets the selection once the view is shown, and whenever nothing has it.
    Handle<Selectable> defaultSelection;
    bool deselectOnShow = false;
    Event<> onShowStarted;
    Event<> onShowFinished;
    Event<> onOpened;  // after all who listen to the one above
    Event<> onHideStarted;
    Event<> onHidden;

    // Showing or visible.
    static bool IsShown(std::string_view category, std::string_view name);
    // For the frame loop.
    static void AdvanceAll();

    Visibility State() const { return state; }
    bool IsVisible() const { return state == Visibility::Visible; }
    void Show();
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance();
    void FinishShowing();
    void KeepSelection();
    void Fade(float to);

    Visibility state = Visibility::NotVisible;
    float shown = 0;  // 0 to 1
};

// Moves every live graph whose active node has an edge for the event.
void SendNavigationEvent(std::string_view event);

// Each node shows one view, which may serve several nodes. The first node is entered at the start.
//
//     graph.AddNode("Title", title).On("Select", "Main").On(playButton, "Main");
class NavigationGraph : public Component {
public:
    // As a target: the node that was active before this one.
    static constexpr const char* kPrevious = "<previous>";

    class Node {
    public:
        Node(NavigationGraph& graph, std::string name, View* view);

        Node& On(std::string event, std::string target);
        Node& On(Button& button, std::string target);

    private:
        friend class NavigationGraph;
        struct Edge {
            std::string event;
            std::string target;
        };

        NavigationGraph& graph;
        std::string name;
        Handle<View> view;
        std::vector<Edge> edges;
    };

    // Deactivates the view's object until the node is entered.
    Node& AddNode(std::string name, View& view);
    // An edge from every node that has none of its own for the event.
    void OnAny(std::string event, std::string target);

    // Empty before the start.
    std::string ActiveNode() const;
    // Throws if there is no such node.
    void GoTo(std::string_view nodeName);
    // An event sent from inside a view's show or hide hook waits until that hook returns.
    void Send(std::string_view event);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Node& NodeNamed(std::string_view nodeName);
    void Follow(std::string_view event);

    std::deque<Node> nodes;
    std::vector<Node::Edge> commonEdges;
    Node* active = nullptr;
    Node* previous = nullptr;
    bool isMoving = false;
    std::deque<std::string> waitingEvents;
};

}  // namespace engine::ui
