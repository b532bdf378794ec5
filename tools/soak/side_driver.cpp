#include "soak/side_driver.h"

#include "foundations/communicator.h"

namespace soak {

std::unique_ptr<SideDriver> EnterSide(SideInput input, bool isLocal, uint64_t /*seed*/) {
    game::InformationMatch& match = game::Communicator::match;
    (isLocal ? match.isLocalCPU : match.isVisitCPU) = input == SideInput::Cpu;
    return nullptr;
}

}  // namespace soak
