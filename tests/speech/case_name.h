// Names parameterised test cases after the `name` field of their case struct.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace speech_test {

struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};

}  // namespace speech_test
