#pragma once
// One entry of a per-class layout list: the values it holds apply while the screen ratio lies strictly
// between minRatio and maxRatio.
#include <string>
#include <vector>

#include "common/ConstValue.h"

namespace tritile {

struct AdjustData {
    std::string adjustName;
    float minRatio = 0;
    float maxRatio = 1;

    bool Matches(float ratio) const { return minRatio < ratio && ratio < maxRatio; }

    // Authoring: one copy of `values` per ratio class, named after it and holding its range.
    template <class Data>
    static std::vector<Data> PerClass(const Data& values) {
        std::vector<Data> entries;
        for (std::size_t i = 0; i < ConstValue::ratioResolution.size(); ++i) {
            Data& entry = entries.emplace_back(values);
            entry.adjustName = ConstValue::nameRatioResolution[i];
            entry.minRatio = ConstValue::ratioResolution[i].min;
            entry.maxRatio = ConstValue::ratioResolution[i].max;
        }
        return entries;
    }
};

}  // namespace tritile
