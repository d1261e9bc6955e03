#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

/// The named numbers that code sets on an animator. A bool is 0 or 1, and what was never set is 0.
class AnimationParameters {
public:
    float Get(std::string_view name) const;
    /// True when that changed the value.
    bool Set(std::string_view name, float value);

private:
    struct Parameter {
        std::string name;
        float value;
    };

    std::vector<Parameter> parameters_;
};

/// Tests on an animator's parameters that must all hold: "Speed > 0; State = 2; IsOpen; !Close; facing left".
/// A figure faces left, right, up or down by the longer of "LookX" and "LookY", and no way while both are 0.
class ClipCondition {
public:
    static ClipCondition FromText(std::string_view text);

    /// A condition without tests never holds.
    bool Holds(const AnimationParameters& parameters) const;

private:
    enum class Kind { Equal, Unequal, Above, Below, FacingX, FacingY };

    struct Test {
        Kind kind;
        std::string parameter;
        float value; ///< For facing, the sign of the direction.

        bool Holds(const AnimationParameters& parameters) const;
    };

    static Test ReadTest(std::string_view text);

    std::vector<Test> tests_;
};

} // namespace Quorvane
