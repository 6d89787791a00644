#pragma once
// Names table-driven tests after the case's own name field.
#include <gtest/gtest.h>

#include <string>

namespace audiotest {

struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& param) const {
    return param.param.name;
  }
};

}  // namespace audiotest
