// A fresh headless backend for each test, so that records and scripts start empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = &InstallHeadlessBackend();
        platform->echo = std::getenv("TESSORAL_TEST_ECHO") != nullptr;
    }

    // The texts of every box shown so far.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : platform->boxes) texts.push_back(box.text);
        return texts;
    }

    HeadlessBackend* platform = nullptr;
};
