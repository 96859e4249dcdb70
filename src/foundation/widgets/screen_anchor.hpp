#pragma once

namespace parapet {

// Something that keeps to an edge of the view, however wide that is.
class IEditPositionByScreenSize {
public:
    // The x at which it has anchored itself.
    float NewPosition = 0;

protected:
    ~IEditPositionByScreenSize() = default;
};

}  // namespace parapet
