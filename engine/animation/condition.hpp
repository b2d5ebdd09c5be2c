#pragma once

#include "engine/content/node.hpp"
#include "engine/core/list.hpp"

namespace engine::animation {

struct Parameter {
    float value = 0;
    int trigger = 0;  // of a pending trigger: its place among all that were set, from 1
};

// The index of a parameter's name, which is added if it is new.
int Declare(List<std::string>& parameters, const std::string& name);

// `Jump`, `not Grounded`, `Speed > 0.1`, `Side == 2`, joined by `and` and `or`. An empty one never holds.
class Condition {
public:
    Condition() = default;
    Condition(const content::Node& node, List<std::string>& parameters);

    explicit operator bool() const { return !alternatives_.empty(); }
    bool Holds(const std::vector<Parameter>& parameters) const { return Met(parameters) != nullptr; }
    // The pending trigger by which it holds; null when it does not hold, or holds without one.
    Parameter* Trigger(std::vector<Parameter>& parameters) const;

private:
    struct Test {
        int parameter;
        bool below, equal, above;  // the outcomes that pass
        float value;
    };
    using Tests = std::vector<Test>;
    const Tests* Met(const std::vector<Parameter>& parameters) const;

    std::vector<Tests> alternatives_;
};

}  // namespace engine::animation
