// A side's bench in the stadium.
#pragma once

#include <vector>

#include "foundations/fwd.h"

namespace game {

// Marks a seat: the point on the floor below it, facing as its sitter does.
class BenchChair : public Component {};

class Banquillo : public Component {
public:
    std::vector<Handle<BenchChair>> chairs;  // in seat order
};

}  // namespace game
