/*
 * Builds the control set of a side: the constructor registers the actions by name, CreateUnbound
 * adds the rules for rebinding, and the two factories fill in pad controls or keys. Each factory
 * call makes a fresh set, which lives as long as someone holds the pointer.
 */
#include "input/player_actions.h"

namespace game::Tarnwick {
namespace {

// Enough for the defaults below, where no action takes more than two, with room for two more.
constexpr size_t kMaxBindings = 4;

std::shared_ptr<PlayerActions> CreateUnbound() {
    auto actions = std::make_shared<PlayerActions>();
    ListenOptions& listen = actions->listenOptions;
    listen.maxBindings = kMaxBindings;
    // Escape is the way out of listening: it stops the action and is refused with false instead of
    // becoming a binding. Other bindings get true.
    listen.onFound = [](InputAction& action, const Binding& binding) {
        if (binding != Binding{Key::Escape}) return true;
        action.StopListening();
        return false;
    };
    listen.onAdded = [](InputAction&, const Binding& binding) {
        LogInfo("Binding added... {}: {}", binding.DeviceName(), binding.Name());
    };
    listen.onRejected = [](InputAction&, const Binding&, BindingRejection reason) {
        LogInfo("Binding rejected... {}", NameOf(reason));
    };
    return actions;
}

}  // namespace

// Registers ten actions under the quoted names, which for the directions differ from the members:
// Left goes by "Move Left".
PlayerActions::PlayerActions() {
    Register(ChangePlayer, "ChangePlayer");
    Register(Jump, "Jump");
    Register(AirPass, "AirPass");
    Register(Run, "Run");
    Register(Pass, "Pass");
    Register(Shoot, "Shoot");
    Register(Left, "Move Left");
    Register(Right, "Move Right");
    Register(Up, "Move Up");
    Register(Down, "Move Down");
}

std::shared_ptr<PlayerActions> PlayerActions::CreateWithJoystickBindings() {
    auto actions = CreateUnbound();
    actions->Pass.AddBinding(PadControl::Action1);
    actions->Shoot.AddBinding(PadControl::Action2);
    actions->AirPass.AddBinding(PadControl::Action3);
    actions->Jump.AddBinding(PadControl::Action4);
    actions->ChangePlayer.AddBinding(PadControl::LeftBumper);
    actions->Run.AddBinding(PadControl::RightBumper);

    actions->Left.AddBinding(PadControl::LeftStickLeft);
    actions->Right.AddBinding(PadControl::LeftStickRight);
    actions->Up.AddBinding(PadControl::LeftStickUp);
    actions->Down.AddBinding(PadControl::LeftStickDown);

    // These come on top of the stick's bindings, so either control can steer.
    actions->Left.AddBinding(PadControl::DPadLeft);
    actions->Right.AddBinding(PadControl::DPadRight);
    actions->Up.AddBinding(PadControl::DPadUp);
    actions->Down.AddBinding(PadControl::DPadDown);
    return actions;
}

std::shared_ptr<PlayerActions> PlayerActions::CreateWithKeyboardBindings() {
    auto actions = CreateUnbound();
    actions->Run.AddBinding(Key::LeftShift);
    actions->Run.AddBinding(Key::RightShift);
    actions->Pass.AddBinding(Key::Z);
    actions->Shoot.AddBinding(Key::X);
    actions->AirPass.AddBinding(Key::C);
    actions->Jump.AddBinding(Key::A);
    actions->ChangePlayer.AddBinding(Key::S);

    actions->Up.AddBinding(Key::Up);
    actions->Down.AddBinding(Key::Down);
    actions->Left.AddBinding(Key::Left);
    actions->Right.AddBinding(Key::Right);
    return actions;
}

}  // namespace game::Tarnwick
