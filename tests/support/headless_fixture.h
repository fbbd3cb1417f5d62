// A fresh headless backend for each test, so that records and scripts start empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/message.h"
#include "platform/profile.h"

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = &InstallHeadlessBackend();
        platform->echo = std::getenv("TESSORAL_TEST_ECHO") != nullptr;
        InstallProfileStore(nullptr);  // nothing remembered from a test before
        MemoryProfile().Clear();
        // Nothing an earlier test left in the queue (the quit message of a
        // window it destroyed) may reach this test's loops.
        MSG left;
        while (PeekMessage(&left, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    // The texts of every box shown so far.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : platform->boxes) texts.push_back(box.text);
        return texts;
    }

    HeadlessBackend* platform = nullptr;
};
