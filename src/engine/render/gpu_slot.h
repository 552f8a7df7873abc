#pragma once

#include <memory>

namespace engine::gl {

class Device;
struct Resident;

/// Where a resource keeps its copy on the graphics device. The device owns that copy, so either of
/// the two may go first.
class Slot {
public:
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot();

private:
    friend class Device;

    std::weak_ptr<Resident> _resident;
};

}  // namespace engine::gl
