// The screens at the breaks of a match. Each moves the match on when its button is pressed, or by
// itself after a while when no person is playing.
#pragma once

#include "frontend/view_base.h"

namespace game {

class BreakScreen : public VIEWBase {
public:
    void OnSelect() override { NotImplemented(); }
    void OnBack() override { NotImplemented(); }

    Handle<InGameState_Script> inGame;  // set by the scene

protected:
    virtual void MoveOnUnattended() = 0;
    static void PlayAgain();

private:
    void OnStart() override;
    Routine CheckIfCPUvsCPU();
};

// A break after which the match simply goes on.
class IntervalScreen : public BreakScreen {
public:
    virtual void OnClickContinue();

private:
    void MoveOnUnattended() override { OnClickContinue(); }
};

class VIEW_HalfTime : public IntervalScreen {};
class VIEW_HalfExtraTime : public IntervalScreen {};
class VIEW_EndExtraTime : public IntervalScreen {};

// The end of normal time.
class VIEW_EndGame : public IntervalScreen {
public:
    void OnClickContinue() override;
    void OnClickplayAgain() { PlayAgain(); }
};

// The end of the shoot-out.
class VIEW_Result : public BreakScreen {
public:
    void OnClickMainMenu();
    void OnClickplayAgain() { PlayAgain(); }

private:
    void MoveOnUnattended() override;
};

}  // namespace game
